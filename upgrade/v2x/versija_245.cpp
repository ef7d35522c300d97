// The FIFO of the products whose sale layers lost their sale line is recomputed, and the system
// menu's commands and FIFO recompute get their rights.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_245(Step& s) {
    s.begin("2011.12.15");
    tk::fifo_perskaiciavimas1(s);
    s.register_right("menu_sis_kom", "Meniu->Sistema->Komandos", "menu.sis");
    s.register_right("menu_sis_fif", "Meniu->Sistema->FIFO perskaič.", "menu.sis");
}

}  // namespace upgrade
