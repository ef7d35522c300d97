// Row tags and cost objects of service-order headers and lines.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_562(Step& s) {
    s.begin("2018.10.23");
    v5::service_order_columns(s);
}

}  // namespace upgrade
