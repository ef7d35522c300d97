#pragma once
// The issued-goods and client-debt functions that steps 4.67 and 4.68 both run.
#include "upgrade/step/step.h"

namespace upgrade {

inline void issued_goods_467(Step& s) {
    for (const char* script : {"\\sql\\f_isd_467.sql", "\\sql\\f_isd_savik_467.sql", "\\sql\\f_skola_kln_467.sql"})
        s.run_script(script);
}

}  // namespace upgrade
