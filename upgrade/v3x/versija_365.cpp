// The rights to add goods from a purchase on the sale and service entry screens.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_365(Step& s) {
    s.begin("2014.09.04");
    s.register_right("pard_iv_5+", "Pardavimo įvedime, pridėti prekes iš pirkimo (5+)", "pard.iv");
    s.register_right("serv_iv_3+", "Serviso įvedime, pridėti prekę iš pirkimo (3+)", "serv.iv");
}

}  // namespace upgrade
