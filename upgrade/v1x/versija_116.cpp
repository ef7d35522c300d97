// The invoice with the logo on the consignment-issue screen.
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

// Adds one template row to sablonai, but only when the form and report pair has none yet, so a
// repeated run changes nothing.
void versija_116(Step& s) {
    s.begin();

    const db::Params pair{{"forma", "pardk_dok"}, {"rep", "pard_sf3"}};
    if (s.count("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep", pair) > 0)
        return;
    db::Params p = pair;
    p.emplace_back("pav", std::string(text::kInvoiceWithLogoConsignment));
    p.emplace_back("user", s.session().system_user);
    // ?pav is used twice: the note gets the same text as the title.
    s.exec("INSERT INTO sablonai (sab_pav, sab_pastaba, sab_text1, sab_ivede, sab_idata, sab_rep_forma, "
           "sab_rep_reportas) VALUES (?pav, ?pav, '', ?user, GETDATE(), ?forma, ?rep)",
           p);
}

}  // namespace upgrade
