// The IT service label again, the write-offs report and stock balances with the purchase date.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_449(Step& s) {
    s.begin("2016.04.05");
    layouts::register_all(s, {{"servit_dok", "lipdukas2_51x39", text::kItServiceLabel51x39},
                              {"at_nur", "at_nur1", "Nurašymų ataskaita"},
                              {"at_pre_lik1", "at_pre_lik7a", "Prekių likučiai su pirkimo data"}});
}

}  // namespace upgrade
