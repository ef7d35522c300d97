// The issued-goods and client-debt functions again, and the stock value function.
#include "upgrade/v4x/issued_goods_467.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_468(Step& s) {
    s.begin("2016.08.26");
    issued_goods_467(s);
    s.run_script("\\sql\\f_lik_verte_468.sql");
}

}  // namespace upgrade
