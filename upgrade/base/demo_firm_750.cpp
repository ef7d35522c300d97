// Rows of the demo firm that the ordered quantities in base units of versions 7.83 and 7.85 work
// on: a customer-order line of 3 packages of 12 units and a supplier-order line of 4 packages of 6
// (the firm's other lines are ordered in units).
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_750(int) {
    return {
        {"uzsakymaip_d",
         "UPDATE uzsakymaip_d SET uzspd_pakuote = 1, uzspd_uzsakyta = 3, uzspd_pakuoteje = 12 "
         "WHERE uzspd_id = (SELECT MIN(uzspd_id) FROM uzsakymaip_d WHERE uzspd_tipas = 1)"},
        {"uzsakymait_d",
         "UPDATE uzsakymait_d SET uzstd_pakuote = 1, uzstd_uzsakyta = 4, uzstd_pakuoteje = 6 "
         "WHERE uzstd_id = (SELECT MIN(uzstd_id) FROM uzsakymait_d)"},
    };
}

}  // namespace base
