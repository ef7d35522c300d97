// The first invoice-with-logo template; the grants of the older form id go.
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_113(Step& s) {
    s.begin();

    const db::Params pair{{"forma", "pard_dok"}, {"rep", "pard_sf3"}};
    if (s.count("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep", pair) == 0) {
        s.say("pridedamas  sablonas PARD_SF3");
        db::Params p = pair;
        p.emplace_back("pav", std::string(text::kInvoiceWithLogo));
        // The new template and the removal of the old form's grants go together: the template is
        // what the next run looks for.
        s.unit([&] {
            s.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES (?pav, ?forma, ?rep)", p);
            s.exec("DELETE FROM reportai_user WHERE repu_forma = ?forma", {{"forma", "pard_sf"}});
        });
    }
}

}  // namespace upgrade
