// Rows of the demo firm that the advance date repair of versions 5.17 to 5.19 works on: an advance
// of a customer entered the day before the sale it belongs to. (The firm's other advances give the
// rest: one dated as its sale, one whose purchase is of another day, one linked to a sale and a
// purchase of different days.)
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_500(int) {
    return {
        {"mok_avansas",
         "INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, mav_parh_id, mav_suma, "
         "mav_psuma_in, mav_psuma_out, mav_spl_id, mav_idata, mav_ivede) "
         "SELECT 'D500V1', 'D500V1', DATEADD(day, -1, parh_data), parh_kln_id, 'AVP', parh_id, 0, 30.00, 0, '444', "
         "DATEADD(day, -1, parh_data), 'jolanta' FROM pardavimai_h "
         "WHERE parh_id = (SELECT MAX(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1)"},
    };
}

}  // namespace base
