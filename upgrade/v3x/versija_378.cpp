// The procedure behind the storage-place lists again, and the list of items kept in a storage place.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_378(Step& s) {
    s.begin("2014.12.11");
    s.run_script("\\sql\\p_pre_viet_378.sql");
    tk::prideti_sab(s, "vie_pre", "vie_pre1", text::kStoragePlaceItems);
}

}  // namespace upgrade
