// The four average prices again.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_672(Step& s) {
    s.begin("2021.03.17");
    for (const char* f : {"f_pirkp_vid", "f_pirk_vid", "f_savik_vid", "f_savikp_vid"})
        s.run_script(std::string("\\sql\\") + f + "_672.sql");
}

}  // namespace upgrade
