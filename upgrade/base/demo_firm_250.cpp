// Rows of the demo firm that the steps of versions 2.50 to 2.59 convert: supplier-order lines whose
// gross price is their net price but which still carry a VAT rate. They change rows the firm
// already holds, chosen by key only.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_250_259(int) {
    // Sale lines get their gross price again from the net one and the rate in step 1.50; the
    // purchase prices of supplier-order lines stay as they were entered.
    return {
        // One entered at one price for both, its rate kept.
        {"uzsakymait_d",
         "UPDATE uzsakymait_d SET uzstd_pirkp = uzstd_pirk WHERE uzstd_id = (SELECT MIN(uzstd_id) FROM uzsakymait_d "
         "WHERE uzstd_pvm <> 0)"},
        // One given free of charge: both prices 0, the rate kept.
        {"uzsakymait_d",
         "UPDATE uzsakymait_d SET uzstd_pirk = 0, uzstd_pirkp = 0 WHERE uzstd_id = (SELECT MAX(uzstd_id) FROM "
         "uzsakymait_d WHERE uzstd_pvm <> 0)"},
    };
}

}  // namespace base
