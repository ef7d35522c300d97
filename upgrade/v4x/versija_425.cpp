// Production output lines get a norm and four scratch columns, consumption lines two of them, and
// two obsolete output columns go; then the production server objects again.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

struct Scratch {
    const char *table, *column;
};
constexpr Scratch kScratch[] = {{"gamyba_p", "gamp_gamz_id_tmp"},
                                {"gamyba_z", "gamz_gamp_id_tmp"},
                                {"gamyba_p", "gamp_id_tmp"},
                                {"gamyba_z", "gamz_id_tmp"}};

}  // namespace

void versija_425(Step& s) {
    s.begin("2015.09.25");
    s.add_column("gamyba_p", "gamp_norma", "numeric (14,5)", "(0.00000)");
    // Scratch columns of the key conversion to come; each index on its own guard.
    for (const Scratch& c : kScratch) {
        s.add_column(c.table, c.column, "char(10)", "");
        s.add_index(c.table, c.column);
    }
    // Their values are not kept: nothing reads them any more.
    for (const char* column : {"gamp_papildoma", "gamp_koef_z1"}) s.drop_column("gamyba_p", column);
    tk::prideti_sab(s, "pard_dok", "pard_sf51a", "PVM sąskaita faktūra anglų kalba (2)");
    tk::prideti_sab(s, "prekes_dok", "pre_it_eaktas", text::kAssetIntoUseAct);
    v4::run_scripts(s, v4::kProduction425);
}

}  // namespace upgrade
