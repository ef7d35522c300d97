// Rows of the demo firm that the income account of version 7.29 works on: a goods line and a
// service line without an account on an unconfirmed sale. The goods line gets the income account;
// the service line keeps none.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_710(int) {
    return {
        {"pardavimai_d",
         "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota, pard_isduota, "
         "pard_pakuote, pard_pakuoteje, pard_kursas, pard_pard, pard_pardp, pard_pard_k, pard_pardp_k, pard_pvm, "
         "pard_spl_id, pard_idata, pard_ivede) "
         "SELECT 'D710L' + CONVERT(varchar(1), p.pre_tipas), h.parh_id, p.pre_id, p.pre_tipas, 1, 0, 0, 1, 1, 10.00, "
         "12.10, 10.00, 12.10, 21, NULL, h.parh_data, 'jolanta' "
         "FROM pardavimai_h h CROSS JOIN prekes p "
         "WHERE h.parh_id = (SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 0) "
         "AND p.pre_id IN (SELECT MIN(pre_id) FROM prekes WHERE pre_tipas IN (1, 2) GROUP BY pre_tipas)"},
    };
}

}  // namespace base
