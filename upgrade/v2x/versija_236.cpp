// The sales waybill and the deposit-packaging report; advance, payment and rights functions
// refreshed; sales, sale returns and purchases flagged where a cash-register receipt points to them.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

struct PosFlag {
    const char *table, *column, *key, *receipt_link;
};

// The flag goes in with its index once; only then is it worked out from the receipts (a second
// run leaves the values the host has set since). On installation 0009 retail sales count as
// through the cash register also without a receipt.
void flag_from_receipts(Step& s, const PosFlag& f, bool retail_rule) {
    if (!s.add_column(f.table, f.column, "int", "0")) return;
    s.add_index(f.table, f.column);
    using db::quote_ident;
    std::string retail = retail_rule ? " OR parh_kln_id = 'Mazmena'" : "";
    s.exec("UPDATE " + quote_ident(f.table) + " SET " + quote_ident(f.column) +
           " = CASE WHEN EXISTS (SELECT 1 FROM pos_h WHERE " + quote_ident(f.receipt_link) + " = " + quote_ident(f.key) +
           ")" + retail + " THEN 1 ELSE 0 END");
}

}  // namespace

void versija_236(Step& s) {
    s.begin("2011.10.08");
    tk::prideti_sab(s, "pard_dok", "pard_sf22", "Važtaraštis (I variantas)");
    for (const char* script : {"\\sql\\f_pardg_avans_236.sql", "\\sql\\f_pirk_avans_236.sql", "\\sql\\f_pirkg_avans_236.sql",
                               "\\sql\\f_pard_avans_236.sql", "\\sql\\f_pard_mok_236.sql", "\\sql\\f_pirk_mok_236.sql",
                               "\\sql\\f_teises_236.sql"})
        s.run_script(script);
    // Each flag with its index and values is one unit: the next run looks for the column alone.
    s.unit([&] {
        flag_from_receipts(s, {"pardavimai_h", "parh_perpos", "parh_id", "posh_parh_id"}, s.installation_is("0009"));
    });
    s.unit([&] { flag_from_receipts(s, {"pardavimaig_h", "pargh_perpos", "pargh_id", "posh_pargh_id"}, false); });
    s.unit([&] { flag_from_receipts(s, {"pirkimai_h", "pirh_perpos", "pirh_id", "posh_pirh_id"}, false); });
    tk::prideti_sab(s, "at_pre_tara", "at_pre_tara1", "Taros apyvarta per laikotarpį");
}

}  // namespace upgrade
