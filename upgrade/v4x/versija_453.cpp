// The analytic report of the chart of accounts under a second title, and a second profit and loss
// statement.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_453(Step& s) {
    s.begin("2016.04.28");
    // Another title than 4.52's: a second template of the same form and report.
    layouts::register_all(s, {{"at_spl_analitine", "xls_spl_analitine1", "Sąskaitų plano analitinė ataskaita (2) (Excel)"},
                              {"at_balansas", "at_pelno3", "Pelno (nuostolių) ataskaita (2)"}});
}

}  // namespace upgrade
