// The <prefix>_poz flags, the FIFO procedures again, and an invoice with its payment-term note.
#include "toolkit/templates.h"
#include "upgrade/v2x/poz_flags.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_241(Step& s) {
    s.begin("2011.11.29");
    for (auto [table, column] : {std::pair{"pirkimai_h", "pirh_poz"}, {"useriai", "user_poz"}, {"pardavimai_h", "parh_poz"},
                                 {"pirkimaig_h", "pirgh_poz"}, {"pardavimaig_h", "pargh_poz"}, {"perkelimai_h", "perh_poz"},
                                 {"servisas_h", "serh_poz"}, {"nurasymai_h", "nurh_poz"}, {"inventorizacija_h", "invh_poz"},
                                 {"fifas", "fif_poz"}, {"gamyba_h", "gamh_poz"}})
        add_poz_flag(s, table, column);
    s.run_script("\\sql\\p_fifas1_241.sql");
    s.run_script("\\sql\\p_fifas1_1_241.sql");
    tk::prideti_sab(s, "pard_dok", "pard_sf24", "PVM sąskaita faktūra (24)");
    // Written on every run; the due date comes from the sale when the invoice is printed.
    s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf24'",
           {{"t", std::string("Prašome apmokėti iki <*dtoc(m.parh_apmoketi_iki)*>; pavėlavus mokėti, už kiekvieną "
                              "uždelstą dieną gali būti skaičiuojami 0,02 % delspinigiai nuo nesumokėtos sumos.")}});
}

}  // namespace upgrade
