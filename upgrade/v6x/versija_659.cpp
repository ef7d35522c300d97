// The four average prices.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_659(Step& s) {
    s.begin("2020.11.23");
    for (const char* f : {"f_pirkp_vid", "f_pirk_vid", "f_savik_vid", "f_savikp_vid"})
        s.run_script(std::string("\\sql\\") + f + "_659.sql");
}

}  // namespace upgrade
