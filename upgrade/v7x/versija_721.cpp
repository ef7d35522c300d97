// The import id of payments 25 characters wide, and the issued-goods procedure.
#include "toolkit/probes.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_721(Step& s) {
    s.begin("2022.03.25");
    // On every run the index goes, the column is altered and the index comes again. The three are
    // one unit: a failing alteration (a value longer than 25) leaves the column and its index as
    // they were, and a run stopped in between does all three again.
    s.unit([&] {
        s.drop_by_name("mokejimai_h", "mokh_importo_id", Found::Index, {.line = lines::kTrinamasIndeksas});
        if (tk::laukas(s, "mokejimai_h", "mokh_importo_id") && tk::lentele(s, "mokejimai_h")) {
            s.say(on_table(text::kAddColumn, "mokh_importo_id", "mokejimai_h"));
            s.exec("ALTER TABLE mokejimai_h ALTER COLUMN mokh_importo_id char(25)");
        }
        s.add_index("mokejimai_h", "mokh_importo_id");
    });
    s.run_script("\\sql\\p_isduotos_prekes_721.sql");
}

}  // namespace upgrade
