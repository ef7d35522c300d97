// A sales report as a spreadsheet and a product label of 40 by 25.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_775(Step& s) {
    s.begin("2023.08.24");
    tk::prideti_sab(s, "at_pard17", "xls_pard17b", "Pardavimų ataskaita (Excel)");
    tk::prideti_sab(s, "prekes_dok", "predok_k16", text::kProductLabel40x25);
}

}  // namespace upgrade
