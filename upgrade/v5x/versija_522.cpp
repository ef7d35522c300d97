// Address labels with recipient and sender, and a second promotion sticker.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_522(Step& s) {
    s.begin("2017.06.21");
    tk::prideti_sab(s, "kln_dok", "lipdukas_kln1_52x40_2x", "Klientų adresų lipdukai 52x40 su siuntėju");
    tk::prideti_sab(s, "akcijos", "lipdukas_29x62", "Akcijos prekių lipdukai 29x62 su brūkšniniu kodu");
}

}  // namespace upgrade
