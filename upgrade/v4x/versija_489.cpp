// The residual-value functions; every installation but three recomputes FIFO layers in full; the
// commercial offer and the origin of sold goods as templates.
#include "upgrade/v4x/steps.h"
#include "upgrade/v4x/templates_484.h"

namespace upgrade {

void versija_489(Step& s) {
    s.begin("2016.12.08");
    scripts_489(s);
    s.exec("UPDATE para SET para_143 = 1");
    if (s.installation_is("0009") || s.installation_is("15042") || s.installation_is("TS301246"))
        s.exec("UPDATE para SET para_143 = 0");
    templates_489(s);
}

}  // namespace upgrade
