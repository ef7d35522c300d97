// Posting-template lines get four computed-VAT flags and a line number, journal rows a line number:
// columns that the posting routines read and write.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_755(Step& s) {
    s.begin("2023.02.17");
    for (const char* column : {"aopd_mpvm1", "aopd_mpvm2", "aopd_mpvm3", "aopd_mpvm4"}) {
        s.add_column("autooperacijos_d", column, "int", "0", {.table_test = false});
        s.add_index("autooperacijos_d", column);
        s.exec("UPDATE autooperacijos_d SET " + db::quote_ident(column) + " = 0 WHERE " + db::quote_ident(column) +
               " IS NULL");
    }
    s.add_column("autooperacijos_d", "aopd_eilnr", "int", "0", {.table_test = false});
    s.add_index("autooperacijos_d", "aopd_eilnr");
    // The lines of each template numbered 1, 2, 3 ... in key order, on every run, in one statement;
    // lines whose template is gone are left as they are.
    s.exec("UPDATE d SET aopd_eilnr = n.nr FROM autooperacijos_d d JOIN (SELECT aopd_id, ROW_NUMBER() OVER "
           "(PARTITION BY aopd_aoph_id ORDER BY aopd_id) AS nr FROM autooperacijos_d WHERE aopd_aoph_id IN "
           "(SELECT aoph_id FROM autooperacijos_h)) n ON n.aopd_id = d.aopd_id");
    s.add_column("bzurnalas_d", "bzd_eilnr", "int", "0", {.table_test = false});
    s.add_index("bzurnalas_d", "bzd_eilnr");
    s.exec("UPDATE bzurnalas_d SET bzd_eilnr = 0 WHERE bzd_eilnr IS NULL");
    s.run_script("\\sql\\p_bzurnalas_755.sql");
}

}  // namespace upgrade
