// The search texts of every service item rebuilt.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_347(Step& s) {
    s.begin("2014.03.07");
    s.say("sutvarko paslaugu paieskos lauką");
    db::ResultSet items = s.query("SELECT pre_id FROM prekes WHERE pre_tipas = 2");
    for (const db::Row& row : items.rows) tk::update_pre_paieska(s, row[0]);
}

}  // namespace upgrade
