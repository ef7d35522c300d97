// Rows of the demo firm that the steps of versions 5.40 to 5.69 work on: journal entries on the
// account of the employees' debts around the first day the pairing of 5.51 looks at (one of 2016
// that it leaves alone, one it pairs and one it cannot pair, dated before the one it pairs), and a
// free sale line without a list price, whose discount 5.57 leaves at 0.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_540(int) {
    return {
        // Entry k is numbered D540-k, as the firm's other entries of these years are (no numeral, so
        // the journal's number counter is not moved); its rows follow the journal's key counter.
        {"bzurnalas",
         "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_dar_id, "
         "bz_idata, bz_ivede)\n"
         "SELECT CAST(c.nr_reiksme + r.i AS varchar(10)), 'D540-' + CAST(r.k AS varchar(10)),\n"
         "    CAST(r.diena AS datetime), r.spl, r.debetas, r.kreditas, r.turinys, r.dar, CAST(r.diena AS datetime),\n"
         "    'jolanta'\n"
         "FROM (SELECT 1 AS i, 1 AS k, '20161231' AS diena, '241' AS spl, 20 AS debetas, 0 AS kreditas,\n"
         "             N'Avansas darbuotojui' AS turinys, '5' AS dar\n"
         "      UNION ALL SELECT 2, 1, '20161231', '271', 0, 20, N'Avansas darbuotojui', NULL\n"
         "      UNION ALL SELECT 3, 2, '20170301', '241', 50, 0, N'Avansas darbuotojui', '5'\n"
         "      UNION ALL SELECT 4, 2, '20170301', '271', 0, 50, N'Avansas darbuotojui', NULL\n"
         "      UNION ALL SELECT 5, 3, '20170201', '241', 5, 0, N'Darbuotojo skola', NULL\n"
         "      UNION ALL SELECT 6, 3, '20170201', '241', 10, 0, N'Darbuotojo skola', NULL\n"
         "      UNION ALL SELECT 7, 3, '20170201', '500', 0, 15, N'Darbuotojo skola', NULL) r\n"
         "CROSS JOIN nraktai c WHERE c.nr_lentele = 'bzurnalas'"},
        {"nraktai", "UPDATE nraktai SET nr_reiksme = nr_reiksme + 7 WHERE nr_lentele = 'bzurnalas'"},
        // Free delivery on the first confirmed sale.
        {"pardavimai_d",
         "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota, pard_kursas, pard_pard, "
         "pard_pardp, pard_pard_k, pard_pardp_k, pard_pvm, pard_spl_id, pard_idata, pard_ivede)\n"
         "SELECT '9540001', (SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1),\n"
         "    (SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 2), 2, 1, 1, 0, 0, 0, 0, 21, '500', '20050203', 'ona'"},
        {"nraktai", "UPDATE nraktai SET nr_reiksme = 9540100 WHERE nr_lentele = 'pardavimai_d' AND nr_reiksme < 9540100"},
    };
}

}  // namespace base
