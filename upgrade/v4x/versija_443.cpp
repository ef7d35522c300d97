// The turnover of an account and one journal entry as spreadsheets.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_443(Step& s) {
    s.begin("2016.02.23");
    layouts::register_all(s, {{"at_spl_info", "xls_spl_info1", "Sąskaitos apyvarta (Excel)"},
                              {"bzurnalas", "xls_bz_irasas", "Žurnalo įrašas (Excel)"}});
}

}  // namespace upgrade
