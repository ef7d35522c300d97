// The certificate of the car repair work of a service order, made for one customer firm.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_543(Step& s) {
    s.begin("2018.01.25");
    v5::owned_template(s, "serv_dok", "serv_sf36", "Automobilio remonto darbų pažyma", v5::kOwnerD);
}

}  // namespace upgrade
