// The posting template of transfers between bank accounts, the period of depreciation documents
// and the purchase list as a spreadsheet.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// A line of the template: header (1) or line (2) amounts, the document's account, amounts 1 and
// 2, the number rule and the sides of a positive and a negative amount; text rule 1 on both.
struct TransferLine {
    int hiddet, numeris, teig, neig;
};
constexpr TransferLine kLines[] = {{1, 1, 1, 2}, {2, 2, 2, 1}};

}  // namespace

void versija_411(Step& s) {
    s.begin("2015.07.02");
    // The lines go in only with their header: a header that cannot be made (an id taken by a
    // template of another kind) would otherwise give that template two more lines on every run.
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = 'ban_ban' AND aoph_id = 'ban_ban'") == 0)
        s.unit([&] {
            s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, "
                   "aoph_sumuoti, aoph_nesumuoti_sf) VALUES ('ban_ban', 'ban_ban', ?pav, 1, 1, 0, 0)",
                   {{"pav", std::string("Bankas -> Bankas")}});
            for (const TransferLine& l : kLines)
                s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, "
                       "aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
                       "VALUES ('ban_ban', ?hiddet, 1, 1, 1, ?numeris, ?teig, ?neig, 1, ' ')",
                       {{"hiddet", l.hiddet}, {"numeris", l.numeris}, {"teig", l.teig}, {"neig", l.neig}});
        });
    for (const char* column : {"amoh_periodas_metai", "amoh_periodas_menuo"})
        s.add_column("amortizacija_h", column, "int", "(0)", {.index = true});
    tk::prideti_sab(s, "pirkimai", "xls_pirk3", "Pirkimų dokumentų sąrašas (Excel)");
}

}  // namespace upgrade
