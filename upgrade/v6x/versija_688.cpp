// The stock fixer; suppliers' debts; a customer's debt in the books and a received balance.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_688(Step& s) {
    s.begin("2021.07.20");
    tk::tvarkyti_likuciai(s);
    tk::prideti_sab(s, "at_tskolos", "at_tskolos8", "Skolos tiekėjams (8)");
    s.run_script("\\sql\\f_kln_buh_skola_688.sql");
    s.run_script("\\sql\\f_gautas_lik_688.sql");
}

}  // namespace upgrade
