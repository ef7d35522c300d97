// The journal-number function and the FIFO procedure again, and two reports made for one customer.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_546(Step& s) {
    s.begin("2018.02.23");
    s.run_script("\\sql\\f_perkelta_545.sql");
    s.run_script("\\sql\\p_fifas1_545.sql");
    tk::prideti_sab(s, "at_pirk11", "at_pirk11ow", "Importo ataskaita (vienam klientui)");
    tk::prideti_sab(s, "at_pard13", "at_pard132ow", "Pardavimai pagal muitinės kodus (vienam klientui)");
}

}  // namespace upgrade
