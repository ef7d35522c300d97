// Rows of the demo firm that the ordered quantities in base units of versions 7.83 and 7.85 work
// on: a customer order with a line of 3 packages of 12 units and one of 5 units, and a supplier order
// with a line of 4 packages of 6 (the firm's other lines are ordered in units). Orders of their own,
// so that the rows other steps work on stay as they are.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_750(int) {
    const std::string warehouse = "(SELECT MIN(san_id) FROM sandeliai)";
    return {
        {"uzsakymaip_h",
         "INSERT INTO uzsakymaip_h (uzsph_id, uzsph_nr, uzsph_data, uzsph_san_id, uzsph_kln_id, uzsph_patvirtinta, "
         "uzsph_idata, uzsph_ivede) VALUES ('D750P1', 'U-750-1', '20230110', " + warehouse +
             ", (SELECT MIN(kln_id) FROM klientai WHERE kln_pirkejas = 1), 0, '2023-01-10T09:00:00', 'jolanta')"},
        {"uzsakymaip_d",
         "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_pre_id, uzspd_tipas, uzspd_uzsakyta, uzspd_pakuote, "
         "uzspd_pakuoteje, uzspd_pard, uzspd_pardp, uzspd_kursas, uzspd_idata, uzspd_ivede) VALUES "
         "('D750L1', 'D750P1', '3', 1, 3, 1, 12, 10, 12.1, 1, '2023-01-10T09:00:00', 'jolanta'), "
         "('D750L2', 'D750P1', '4', 1, 5, 0, 0, 10, 12.1, 1, '2023-01-10T09:00:00', 'jolanta')"},
        {"uzsakymait_h",
         "INSERT INTO uzsakymait_h (uzsth_id, uzsth_nr, uzsth_san_id, uzsth_kln_id, uzsth_data, uzsth_patvirtinta, "
         "uzsth_idata, uzsth_ivede) VALUES ('D750T1', 'T-750-1', " + warehouse +
             ", (SELECT MIN(kln_id) FROM klientai), '20230111', 0, '2023-01-11T09:00:00', 'jolanta')"},
        {"uzsakymait_d",
         "INSERT INTO uzsakymait_d (uzstd_id, uzstd_uzsth_id, uzstd_pre_id, uzstd_tipas, uzstd_uzsakyta, uzstd_pakuote, "
         "uzstd_pakuoteje, uzstd_pirk, uzstd_pirkp, uzstd_idata, uzstd_ivede) VALUES "
         "('D750M1', 'D750T1', '3', 1, 4, 1, 6, 8, 9.68, '2023-01-11T09:00:00', 'jolanta')"},
    };
}

}  // namespace base
