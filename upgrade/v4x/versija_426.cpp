// The second shipped chart of accounts merged in (types and flags), the balance and profit
// reports, and the customers' debt flag.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_426(Step& s) {
    s.begin("2015.10.09");
    tk::prideti_sab(s, "prekes_dok", "pre_it_eaktas", text::kAssetIntoUseAct);
    v4::run_scripts(s, v4::kProduction425);
    // On every run: an account the shipped table lists gets its type and flags back, and one that
    // was deleted comes back; names, depth, parent and kind stay as the chart has them.
    tk::spl_copy1(s);
    tk::prideti_sab(s, "at_balansas", "at_bbalansas", "Bandomasis balansas");
    tk::prideti_sab(s, "at_balansas", "at_tbalansas", "Sutrumpintas balansas");
    tk::prideti_sab(s, "at_balansas", "at_pelno1", "Pelno (nuostolių) ataskaita");
    s.add_column("klientai", "kln_leisti_skola_pirk", "int", "(0)");
}

}  // namespace upgrade
