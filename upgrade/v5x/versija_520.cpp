// The purchase price of purchase lines indexed, a settings switch for one installation, the
// minimum quantities of products reset where nearly every product carries 1, the customer's
// acceptance sheet of service orders, and the old character keys of the converted documents
// dropped.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/old_keys_520.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// Where at least ten of every eleven products carry the minimum quantity 1, it is no minimum anybody
// set: every product's is put to 0. Counted exactly (all * 10 <= ones * 11), so 110 products of
// which 100 carry 1 are reset and 100 of which 80 are not.
void reset_minimum_quantities(Step& s) {
    db::ResultSet r = s.query("SELECT COUNT(*) AS visi, "
                              "ISNULL(SUM(CASE WHEN pre_min_kiekis = 1 THEN 1 ELSE 0 END), 0) AS vienetai FROM prekes");
    if (r.empty()) return;
    long long all = r.at(0, "visi").integer(), ones = r.at(0, "vienetai").integer();
    if (ones == 0 || all * 10 > ones * 11) return;
    s.exec("UPDATE prekes SET pre_min_kiekis = 0 WHERE pre_min_kiekis IS NULL OR pre_min_kiekis <> 0");
}

}  // namespace

void versija_520(Step& s) {
    s.begin("2017.06.13");
    s.add_index("pirkimai_d", "pird_pirk");
    if (s.installation_is("3170284")) s.exec("UPDATE para SET para_117 = 3");
    reset_minimum_quantities(s);
    tk::prideti_sab(s, "serv_dok", "serv_dok12", text::kServiceAcceptanceSheetOwn);
    // Nothing after this version reads them; a column that is not there is passed over.
    for (const v5::OldKeys& t : v5::kOldKeys520)
        for (const char* column : t.columns) s.drop_column(t.table, column, {.line = lines::kTrinamasLaukas});
}

}  // namespace upgrade
