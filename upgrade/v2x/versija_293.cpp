// The picking sheet of service orders, and an ordering number of storage places.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_293(Step& s) {
    s.begin("2012.12.05");
    tk::prideti_sab(s, "serv_dok", "serv_alapas1", "Serviso užsakymo prekių surinkimo lapas");
    tk::prideti_sab(s, "servit_dok", "serv_alapas1", "IT serviso užsakymo prekių surinkimo lapas");
    s.add_column("vietos_h", "vieh_eiliskumas", "int", "0");
    s.add_index("vietos_h", "vieh_eiliskumas");
}

}  // namespace upgrade
