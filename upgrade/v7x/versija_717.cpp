// The reservation, customer book-debt and customer-order scripts, and two spreadsheets: suppliers'
// debts per supplier and goods sold.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_717(Step& s) {
    s.begin("2022.01.25");
    v7::scripts_and_templates_717(s);
}

}  // namespace upgrade
