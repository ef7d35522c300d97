// The invoice with payment terms written again, the right to enter an employee's login and the
// report of the work of service workers.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/template_texts.h"

namespace upgrade {

void versija_144(Step& s) {
    s.begin();
    register_invoice_with_terms(s);
    s.register_right("dar_iv_login", "Darbuot->Ivesti->Login", "dar");
    tk::prideti_sab(s, "at_serv_dar", "at_serv_dar", "Serviso darbuotojų atlikti darbai");
}

}  // namespace upgrade
