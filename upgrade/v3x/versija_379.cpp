// The storage-place procedure and the storage-place item list once more (the script of 3.78).
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_379(Step& s) {
    s.begin("2014.12.18");
    s.run_script("\\sql\\p_pre_viet_378.sql");
    tk::prideti_sab(s, "vie_pre", "vie_pre1", text::kStoragePlaceItems);
}

}  // namespace upgrade
