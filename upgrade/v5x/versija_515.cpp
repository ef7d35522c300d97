// Bar codes and flags of promotions, the kind of promotion price a sale line got, a promotion
// sticker and the promotion colour function.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// The kind of a line's promotion price, from its link and its sale's card flag: 0 no promotion, 1
// a promotion, 2 a promotion on a sale with a customer card. A linked line whose sale has neither
// flag (or no sale) keeps null.
constexpr const char* kPromotionKind =
    "UPDATE pardavimai_d SET pard_akc_tipas = CASE WHEN pard_akcd_id IS NULL OR pard_akcd_id = '0' THEN 0 "
    "ELSE (SELECT CASE h.parh_su_kortele WHEN 0 THEN 1 WHEN 1 THEN 2 END FROM pardavimai_h h "
    "WHERE h.parh_id = pardavimai_d.pard_parh_id) END";

}  // namespace

void versija_515(Step& s) {
    s.begin("2017.05.03");
    s.add_column("akcijos_d", "akcd_barkodas", "char(13)", "''");
    s.add_index("akcijos_d", "akcd_barkodas");
    s.add_column("akcijos_d", "akcd_print", "int", "0", {.table_test = false});
    s.add_index("akcijos_d", "akcd_print");
    s.add_column("akcijos_h", "akch_subarkodu", "int", "0", {.table_test = false});
    s.add_index("akcijos_h", "akch_subarkodu");
    // The kinds belong to the run that adds the column, one unit with it.
    s.unit([&] {
        if (s.add_column("pardavimai_d", "pard_akc_tipas", "int", "0", {.table_test = false, .fill_nulls = false}))
            s.exec(kPromotionKind);
        s.add_index("pardavimai_d", "pard_akc_tipas");
    });
    tk::prideti_sab(s, "akcijos", "lipdukas_525x297", "Akcijos prekių lipdukai 52,5x29,7 su brūkšniniu kodu");
    s.run_script("\\sql\\f_pre_akc_spalva_515.sql");
}

}  // namespace upgrade
