// Empty goods rows in the inventory and write-off entry forms; line numbers of write-off lines.
#include <vector>

#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<RightDef> kEmptyRowRights = {
    {"inv_iv_1+", "inv.iv", "Inventorizacijos įvedime, pridėti prekę tuščias įrašas (2+)"},
    {"nur_iv_1+", "nur.iv", "Nurašymo įvedime, pridėti prekę tuščias įrašas (2+)"},
};

}  // namespace

void versija_270(Step& s) {
    s.begin("2012.05.30");
    register_rights(s, kEmptyRowRights);
    // The existing lines are numbered only in the run that adds the column: numbers the users have
    // changed since are theirs. Each document's lines count from 1 in key order; a line whose
    // document is gone keeps null.
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("nurasymai_d", "nurd_eilnr", "int", "0", {.fill_nulls = false}))
            s.exec("UPDATE d SET nurd_eilnr = n.eilnr FROM nurasymai_d d JOIN ("
                   "SELECT l.nurd_id, ROW_NUMBER() OVER (PARTITION BY l.nurd_nurh_id ORDER BY l.nurd_id) AS eilnr "
                   "FROM nurasymai_d l JOIN nurasymai_h h ON h.nurh_id = l.nurd_nurh_id) n ON n.nurd_id = d.nurd_id");
    });
}

}  // namespace upgrade
