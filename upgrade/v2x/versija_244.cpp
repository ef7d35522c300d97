// Reports of goods ordered, the minimum quantity ordered from a supplier, lists of groups, and
// vehicle numbers of 20 characters on service orders.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_244(Step& s) {
    s.begin("2011.12.15");
    tk::prideti_sab(s, "at_pirk3", "at_pirk3", "Užsakytos prekės iš tiekėjų");
    tk::prideti_sab(s, "at_pard9", "at_pard9", "Pirkėjų užsakytos prekės");
    s.add_column("prekes", "pre_min_kiekis_tiek", "numeric(14,3)", "0");
    s.register_right("menu_pirk_atask5", "Meniu->Pirkimai->Atask.->Užsakytos prekes iš tiek.", "menu.pirk.atask");
    s.register_right("menu_pard_atask7", "Meniu->Pardavimai->Atask.->Užsakytos pirkėjų prekės", "menu.pard.atask");
    tk::prideti_sab(s, "pgr", "pgr1", "Prekių grupių sąrašas");
    tk::prideti_sab(s, "pgr", "pgr2", "Prekių grupių sąrašas su antkainiais");
    tk::prideti_sab(s, "kgr", "kgr1", "Klientų grupių sąrašas");
    // One unit: the next run looks at the width alone, and would not make the index again.
    s.unit([&] {
        if (tk::plotis_c(s, "servisas_h", "serh_vnr") == db::Value(20)) return;
        if (tk::lentele(s, "servisas_h")) s.drop_by_name("servisas_h", "serh_vnr", Found::Index, {.line = Line::none()});
        bool tried = false;
        {
            tk::Tolerated the_index_comes_back(s);
            tried = s.change_width("servisas_h", "serh_vnr", 20, "char(20) COLLATE Lithuanian_CI_AS NULL",
                                   {.probe = WidthProbe::Chars});
        }
        if (tried) s.add_index("servisas_h", "serh_vnr");
    });
}

}  // namespace upgrade
