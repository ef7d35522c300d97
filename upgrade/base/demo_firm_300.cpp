// Rows of the demo firm that the steps of versions 3.00 to 3.17 convert: sales-order lines entered
// before lines had a kind (null and 0), and customers whose VAT-payer flag was never set. They
// change rows the firm already holds, chosen by key only.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_300_317(int) {
    return {
        {"uzsakymaip_d", "UPDATE uzsakymaip_d SET uzspd_tipas = NULL WHERE RIGHT(RTRIM(uzspd_id), 1) IN ('1', '6')"},
        {"uzsakymaip_d", "UPDATE uzsakymaip_d SET uzspd_tipas = 0 WHERE RIGHT(RTRIM(uzspd_id), 1) IN ('2', '7')"},
        {"klientai", "UPDATE klientai SET kln_mokpvm = NULL WHERE RIGHT(RTRIM(kln_id), 1) = '3'"},
    };
}

}  // namespace base
