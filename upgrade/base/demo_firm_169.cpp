// Rows of the demo firm that the steps of versions 1.69 to 1.99 convert: invoice and payment
// numbers that are not plain numerals (leading zeros and blanks, zero, null, letters), a cash
// payment without a number, payments of the operations that the advance operations take over, and
// settings left null. They change rows the firm already holds, chosen by key only.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_169_199(int) {
    return {
        {"pardavimai_h",
         "UPDATE pardavimai_h SET parh_sf_nr = CASE CAST(parh_id AS int) % 25\n"
         "    WHEN 2 THEN '00' + RTRIM(parh_sf_nr)\n"
         "    WHEN 3 THEN ' ' + RTRIM(parh_sf_nr)\n"
         "    WHEN 7 THEN '0'\n"
         "    WHEN 9 THEN '000'\n"
         "    WHEN 10 THEN NULL\n"
         "    WHEN 11 THEN 'PR-' + RTRIM(parh_sf_nr)\n"
         "    ELSE parh_sf_nr END\n"
         "WHERE CAST(parh_id AS int) % 25 IN (2, 3, 7, 9, 10, 11) AND parh_sf_nr <> ''"},
        // Of the numbered cash receipts, the first gets a leading zero, the second the number 0
        // and the last none.
        {"mokejimai_h",
         "UPDATE mokejimai_h SET mokh_nr = '0' + RTRIM(mokh_nr) WHERE CAST(mokh_id AS int) = (SELECT "
         "MIN(CAST(mokh_id AS int)) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_pajamos > 0 AND mokh_nr <> '')"},
        {"mokejimai_h",
         "UPDATE mokejimai_h SET mokh_nr = '0' WHERE CAST(mokh_id AS int) = (SELECT MIN(CAST(mokh_id AS int)) "
         "FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_pajamos > 0 AND mokh_nr NOT LIKE '0%')"},
        {"mokejimai_h",
         "UPDATE mokejimai_h SET mokh_nr = '' WHERE CAST(mokh_id AS int) = (SELECT MAX(CAST(mokh_id AS int)) "
         "FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_pajamos > 0)"},
        {"mokejimai_h", "UPDATE mokejimai_h SET mokh_moko_id = 16 WHERE CAST(mokh_id AS int) % 20 = 11"},
        {"mokejimai_h", "UPDATE mokejimai_h SET mokh_moko_id = 15 WHERE CAST(mokh_id AS int) % 20 = 13"},
        {"para", "UPDATE para SET para_43 = NULL, para_56 = NULL"},
    };
}

}  // namespace base
