// Price labels of 35 x 45, the FIFO recompute from the file of 3.61 again, and the 30 x 62 sticker
// once more for the firms that skipped 3.61 (a firm that has it keeps its one row).
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_362(Step& s) {
    s.begin("2014.08.28");
    for (const char* form : {"at_pre3", "at_pre1"}) tk::prideti_sab(s, form, "predok_k10", "Kainų etiketės 35x45");
    s.run_script("\\sql\\p_fifas1_361.sql");
    tk::prideti_sab(s, "at_pre1", "lipdukas_30x62", text::kPriceSticker30x62);
}

}  // namespace upgrade
