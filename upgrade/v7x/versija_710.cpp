// The notify flag of client events, and the components of assembly productions that belong to no
// output line deleted with the FIFO of their goods recomputed.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_710(Step& s) {
    s.begin("2021.11.24");
    s.add_column("ivykiai", "ivyk_pranesti", "integer", "0", {.table_test = false, .index = true});

    s.say("Tvarko gamybos zaliavu faila");
    // Every component of an assembly that no output line owns, whatever its additional flag. The
    // goods among them are recomputed once each after all the rows are gone: a recompute from the
    // beginning ends the same whether it ran after each row or once after the last.
    constexpr const char* kOrphans = "FROM gamyba_z z JOIN gamyba_h h ON h.gamh_id = z.gamz_gamh_id "
                                     "WHERE z.gamz_gamp_id IS NULL AND h.gamh_suk1_isk2 = 1";
    const std::vector<db::Value> goods =
        v7::products_of(s, std::string("SELECT DISTINCT z.gamz_pre_id ") + kOrphans +
                               " AND z.gamz_tipas = 1 AND z.gamz_pre_id IS NOT NULL ORDER BY z.gamz_pre_id");
    if (s.count(std::string("SELECT COUNT(*) ") + kOrphans) == 0) return;
    // The rows and the recomputes of their goods one unit, so that a run stopped in between leaves
    // the rows for the next run to find again.
    s.unit([&] {
        s.exec("DELETE FROM gamyba_z WHERE gamz_id IN (SELECT z.gamz_id " + std::string(kOrphans) + ")");
        v7::recompute_fifo(s, goods);
    });
}

}  // namespace upgrade
