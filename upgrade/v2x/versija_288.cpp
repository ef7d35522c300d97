// The payment number, client turnover and speed functions once more, from the same files.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_288(Step& s) {
    s.begin("2012.11.02");
    for (const char* script : {"\\sql\\f_mok_nr_287.sql", "\\sql\\f_apyvarta_kln_287.sql", "\\sql\\f_greitis1_287.sql"})
        s.run_script(script);
}

}  // namespace upgrade
