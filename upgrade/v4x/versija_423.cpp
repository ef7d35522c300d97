// The picking lists once more, and the server objects of versions 3.99 to 4.20 again.
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_423(Step& s) {
    s.begin("2015.09.18");
    v4::picking_lists(s);
    v4::run_scripts(s, v4::kScripts399);
    s.run_script(v4::kJournalHistory415);
    v4::run_scripts(s, v4::kScripts418);
    v4::run_scripts(s, v4::kNumbering420);
}

}  // namespace upgrade
