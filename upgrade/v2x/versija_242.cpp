// Service waybill, advance invoice and invoice with discount with its payment request; FIFO procedures again.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_242(Step& s) {
    s.begin("2011.12.05");
    tk::prideti_sab(s, "serv_dok", "serv_sf18", "Vidinis važtaraštis be prekių kodų (18)");
    tk::prideti_sab(s, "serv_dok", "serv_sf21", "Išankstinio apmokėjimo sąskaita (21)");
    tk::prideti_sab(s, "serv_dok", "serv_sf23", "PVM sąskaita faktūra su nuolaida (23)");
    s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'serv_sf23'",
           {{"t", std::string(text::kPayWithinTenDays)}});
    s.run_script("\\sql\\p_fifas1_241.sql");
    s.run_script("\\sql\\p_fifas1_1_241.sql");
}

}  // namespace upgrade
