// Rows of the demo firm that the steps of versions 2.60 to 2.68 convert: the old journal's entries
// of the advances, each advance's two rows linked to it, so that the rebuilt key of the advances
// has references to keep. Ids and entry numbers follow the firm's counters, which move past them.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_260_268(int) {
    return {
        {"bzurnalas",
         "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_kln_id, "
         "bz_dok_nr, bz_mav_id, bz_idata, bz_ivede)\n"
         "SELECT CAST(c.nr_reiksme + 2 * a.k - s.k AS varchar(10)), CAST(n.nr_reiksme + a.k AS varchar(10)), a.mav_data,\n"
         "    s.spl, CASE s.k WHEN 1 THEN a.mav_psuma_in ELSE 0 END, CASE s.k WHEN 0 THEN a.mav_psuma_in ELSE 0 END,\n"
         "    N'Avansas ' + RTRIM(a.mav_nr), a.mav_kln_id, a.mav_nr, a.mav_id, a.mav_idata, 'jolanta'\n"
         "FROM (SELECT m.*, ROW_NUMBER() OVER (ORDER BY m.mav_id) AS k FROM mok_avansas m) a\n"
         "CROSS JOIN (SELECT 1 AS k, '271' AS spl UNION ALL SELECT 0, '444') s\n"
         "CROSS JOIN nraktai c CROSS JOIN nraktai n WHERE c.nr_lentele = 'bzurnalas' AND n.nr_lentele = 'bz_nr'"},
        {"nraktai",
         "UPDATE nraktai SET nr_reiksme = nr_reiksme + CASE nr_lentele WHEN 'bzurnalas' THEN 2 ELSE 1 END * "
         "(SELECT COUNT(*) FROM mok_avansas) WHERE nr_lentele IN ('bzurnalas', 'bz_nr')"},
    };
}

}  // namespace base
