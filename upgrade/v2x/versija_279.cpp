// The cent text of currencies of five characters.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_279(Step& s) {
    s.begin("2012.08.08");
    // Altered on every run, with no probe: the same width again is no change.
    s.exec("ALTER TABLE valiuta ALTER COLUMN val_ct char(5) COLLATE Lithuanian_CI_AS");
}

}  // namespace upgrade
