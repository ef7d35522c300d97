// Price-level functions refreshed; the transfer waybill at sale prices and the invoice of a seller
// under a business patent; no VAT rate on lines whose gross price is their net price; the personal
// code and patent number of the firm's holder.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_255(Step& s) {
    s.begin("2012.02.27");
    for (const char* script : {"p_fifas1_1_254.sql", "f_pardp_abc_255.sql", "f_pard_abc_255.sql"}) s.run_script(script);
    tk::prideti_sab(s, "perk_dok", "perk_dok2", "Vidinis važtaraštis pardavimo kainomis");
    // On every run, lines written since included; a null price equals nothing and keeps its rate.
    s.exec("UPDATE pardavimai_d SET pard_pvm = 0 WHERE pard_pardp = pard_pard");
    s.exec("UPDATE servisas_d SET serd_pvm = 0 WHERE serd_pardp = serd_pard");
    s.exec("UPDATE pirkimai_d SET pird_pvm = 0 WHERE pird_pirkp = pird_pirk");
    s.exec("UPDATE uzsakymait_d SET uzstd_pvm = 0 WHERE uzstd_pirkp = uzstd_pirk");
    s.exec("UPDATE uzsakymaip_d SET uzspd_pvm = 0 WHERE uzspd_pardp = uzspd_pard");
    tk::prideti_sab(s, "pard_dok", "pard_sfkep", "Sąskaita faktūra (verslo liudijimas)");
    const ColumnOptions blank{.table_test = false, .fill = "''"};
    s.add_column("rekvizitai", "rek_ak", "char(25)", "' '", blank);
    s.add_column("rekvizitai", "rek_patento_nr", "char(30)", "' '", blank);
}

}  // namespace upgrade
