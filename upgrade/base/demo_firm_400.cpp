// Rows of the demo firm that the chart-of-accounts flags of version 4.12 and the shipped charts of
// 4.12 and 4.26 work on: accounts of type 1 whose codes fall on either side of the flag rules
// (shorter than four characters for the balance sheet, than three for profit and loss), one of a
// class neither rule marks, and accounts that the shipped charts list with other flags or names.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_400(int) {
    return {
        {"splanas",
         "INSERT INTO splanas (spl_id, spl_pav, spl_gylis, spl_spl_id, spl_splr_id, spl_tipas) VALUES\n"
         "('1', N'Ilgalaikis turtas', 1, NULL, 1, 1),\n"
         "('12', N'Materialusis turtas', 2, '1', 1, 1),\n"
         "('120', N'Žemė', 3, '12', 1, 1),\n"
         "('1201', N'Žemės įsigijimo savikaina', 4, '120', 1, 1),\n"
         "('3', N'Nuosavas kapitalas', 1, NULL, 3, 1),\n"
         "('24', N'Per vienus metus gautinos sumos', 2, '2', 2, 1),\n"
         "('52', N'Kitos veiklos pajamos', 2, '5', 5, 1),\n"
         "('61', N'Pardavimo sąnaudos', 2, '6', 6, 1),\n"
         "('612', N'Reklamos sąnaudos', 3, '61', 6, 1),\n"
         "('7', N'Nebalansinės sąskaitos', 1, NULL, NULL, 1)"},
    };
}

}  // namespace base
