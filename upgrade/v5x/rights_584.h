/*
 * Hands a fixed list of report menu rights to the step one by one, in list order, all with the
 * same last argument, menu.pard.atask.
 */
#pragma once
// The seven rights of the sales reports that step 5.84 registers and step 5.85 registers again.
#include "upgrade/step/step.h"

namespace upgrade {

// Checks nothing itself before registering, so a second step that calls this repeats the same
// calls with the same arguments; how a right already present is treated rests with register_right.
inline void sales_report_rights_584(Step& s) {
    struct Right {
        const char* id;
        const char* title;
    };
    // Each entry spells out Right because the loop deduces its element type from the braced list;
    // bare inner braces would not compile.
    for (const Right& r : {Right{"menu_pard_atask11", "Meniu->Pardavimai->Atask.->Apyvartos ir pelnas"},
                           Right{"menu_pard_atask12", "Meniu->Pardavimai->Atask.->Importuotos ir parduotos prekės"},
                           Right{"menu_pard_atask13", "Meniu->Pardavimai->Atask.->Blogi pardavimų grąžinimai"},
                           Right{"menu_pard_atask14", "Meniu->Pardavimai->Atask.->Klientai pagal filtrus"},
                           Right{"menu_pard_atask15", "Meniu->Pardavimai->Atask.->Parduotos ir neatiduotos prekės"},
                           Right{"menu_pard_atask16", "Meniu->Pardavimai->Atask.->Parduotos prekės su akcija "},
                           Right{"menu_pard_atask17", "Meniu->Pardavimai->Atask.->Pardavimų sąrašas pagal filtrus "}})
        s.register_right(r.id, r.title, "menu.pard.atask");
}

}  // namespace upgrade
