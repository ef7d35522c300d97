// Goods and tare items flagged when their packaging is accounted for; history triggers rebuilt.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_762(Step& s) {
    s.begin("2023.03.30");
    s.run_script("\\sql\\p_fifas1_762.sql");
    // The column, its index and the flags of goods and tare items go in together; a service keeps
    // null. An item with any of its six packaging materials is 1, the others 0. The flags are
    // written before the index is made: a write of a column that no index holds yet keeps each row
    // on its page, where one of an indexed column adds an entry to every index of the catalogue
    // (two dozen), and the index built afterwards is the same. Either statement failing ends the
    // unit with its own dialog, as before, and nothing of it is kept.
    s.unit([&] {
        if (!s.add_column("prekes", "pre_apskaityti_pak", "int", "0", {.table_test = false, .fill_nulls = false})) return;
        s.exec("UPDATE prekes SET pre_apskaityti_pak = CASE WHEN pre_pmedz_id IS NOT NULL OR pre_pmedz_id2 IS NOT NULL "
               "OR pre_pmedz_id3 IS NOT NULL OR pre_p2medz_id IS NOT NULL OR pre_p2medz_id2 IS NOT NULL "
               "OR pre_p2medz_id3 IS NOT NULL THEN 1 ELSE 0 END WHERE pre_tipas IN (1, 3)");
        s.exec("CREATE INDEX pre_apskaityti_pak ON prekes (pre_apskaityti_pak)");
    });
    s.rebuild_history_triggers();
}

}  // namespace upgrade
