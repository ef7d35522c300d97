// Each cash register's own account for card payments, first its cash account, and the cost-price
// function of inventory issues from its script.
#include "toolkit/probes.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_396(Step& s) {
    s.begin("2015.04.15");
    // Copied only in the run that adds the column: a register made later gets its card account
    // from whoever makes it.
    s.add_column("eka", "eka_spl_id_kortele", "char(15)", {}, {.fill = "eka_spl_id"});
    s.add_index("eka", "eka_spl_id_kortele");
    // Tried on every run until it holds: a cash account missing from the chart of accounts fails it.
    s.add_foreign_key("eka", "eka_spl_id_kortele", "splanas", "spl_id");
    s.run_script("sql\\f_invent_out_savik_396.sql");
}

}  // namespace upgrade
