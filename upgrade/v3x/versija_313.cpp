// The turnover-and-profit report with its menu right, a service VAT invoice with the services
// apart, and the customer's VAT-payer flag as supplier and as buyer.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_313(Step& s) {
    s.begin("2013.03.06");
    tk::prideti_sab(s, "at_pard12", "at_pard12", "Apyvarta ir pelnas");
    s.register_right("menu_pard_atask11", "Meniu->Pardavimai->Atask.->Apyvartos ir pelnas", "menu.pard.atask");
    tk::prideti_sab(s, "serv_dok", "serv_sf4", "PVM sąskaita faktūra (paslaugos atskirai)");
    // Both roles start as the one flag there was; only in the run that adds them.
    for (const char* column : {"kln_mokpvm_tiek", "kln_mokpvm_pirk"})
        s.add_column("klientai", column, "int", "(0)", {.table_test = false, .fill = "kln_mokpvm"});
}

}  // namespace upgrade
