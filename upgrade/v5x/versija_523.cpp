// The overdue-debt function, a customer's service invoice, the goods in stock of a consignment
// issue and the turnover and profit of the goods sold.
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_523(Step& s) {
    s.begin("2017.06.27");
    s.run_script("\\sql\\f_skolap_term_523.sql");
    v5::templates_523(s);
}

}  // namespace upgrade
