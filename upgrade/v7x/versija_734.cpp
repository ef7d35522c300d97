// The total functions of the lettered orders, service orders and the sale documents, and the
// invoice without VAT in two forms.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_734(Step& s) {
    s.begin("2022.09.30");
    for (const char* f : {"f_suma_uzsake_734", "f_suma_servk_734", "f_suma_serv_734", "f_suma_pard_734",
                          "f_suma_pardg_734", "f_suma_uzsakp_734", "f_suma_uzsakpk_734", "f_suma_pardk_734"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok1b", "Sąskaita faktūra be PVM (xls)");
    tk::prideti_sab(s, "pard_dok", "pard_sf89", "Sąskaita faktūra be PVM");
}

}  // namespace upgrade
