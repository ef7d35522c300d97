// The report of the output of service workers by their coefficients.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_149(Step& s) {
    s.begin();
    tk::prideti_sab(s, "at_serv_dar", "at_serv_dar1", "Serviso darbuotojų išdirbis pagal koeficientus");
}

}  // namespace upgrade
