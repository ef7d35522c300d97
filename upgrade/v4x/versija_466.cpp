// The functions of paid amounts, and the service invoices of 4.65 with their texts again.
#include "upgrade/v4x/service_invoices_465.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_466(Step& s) {
    s.begin("2016.08.17");
    for (const char* script : {"\\sql\\f_mok_kln_466.sql", "\\sql\\f_pard_mok_466.sql", "\\sql\\f_serv_mok_466.sql"})
        s.run_script(script);
    service_invoices_465(s);
}

}  // namespace upgrade
