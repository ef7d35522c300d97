// The registers of the four kinds of service orders, the invoice of installation works with its
// caption, and the purchase and cost-price functions made again.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_329(Step& s) {
    s.begin("2013.08.14");
    using namespace layouts;
    register_all(s, {kInstallationRegister, kAddressLabels, kPriceList2});
    s.add_column("sablonai", "sab_preview", "int", "0");
    register_all(s, {kReturnCredit, kRentalRegister, kCarRepairRegister, kItRepairRegister, kInstallationInvoice});
    s.exec("UPDATE sablonai SET sab_text0 = ?caption WHERE sab_rep_forma = ?form AND sab_rep_reportas = ?report",
           {{"caption", "Už atliktus montavimo darbus"},
            {"form", kInstallationInvoice.form},
            {"report", kInstallationInvoice.report}});
    for (const char* script : {"\\sql\\f_pirk_pask_329.sql", "\\sql\\f_pirkp_pask_329.sql",
                               "\\sql\\f_savik_pask_329.sql", "\\sql\\f_savikp_pask_329.sql"})
        s.run_script(script);
}

}  // namespace upgrade
