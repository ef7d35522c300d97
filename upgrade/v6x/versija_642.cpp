// The registrations of 6.41 again; the rights to merge sales and to change the customer of a
// consignment issue.
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_642(Step& s) {
    s.begin("2020.04.08");
    v6::registrations_641(s);
    s.register_right("pard_apj", "Pardavimai->Apjungimas", "pard");
    s.register_right("pardk_kkln", "Konsign.išdavimai->Keisti pirkėją", "pardk");
}

}  // namespace upgrade
