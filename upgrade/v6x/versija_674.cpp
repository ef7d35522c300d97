// The four service-order documents of 6.73 again.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_674(Step& s) {
    s.begin("2021.03.24");
    v647::service_order_documents(s);
}

}  // namespace upgrade
