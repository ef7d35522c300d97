// The price-list columns and the journal procedure of 5.64 once more; the net price of promotion
// lines derived from their gross price by the product's VAT rate; the titles of two purchase-report
// rights given back.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_565(Step& s) {
    s.begin("2018.11.12");
    v5::price_list_columns(s);
    // A line whose net price equals its gross one was entered without taking VAT out. Lines of
    // products at 0 % stay as they are, so a second run changes nothing.
    s.exec("UPDATE akcijos_d SET akcd_kaina = akcd_kainap / (1 + dbo.f_pre_pvm(akcd_pre_id) / 100) "
           "WHERE akcd_kaina = akcd_kainap");
    // On every run, whatever they were given meanwhile.
    for (const auto& [id, title] : {std::pair{"menu_pirk_atask4", "Pirktos prekes per perioda"},
                                    std::pair{"menu_pirk_atask5", "Uzsakytos prekes is tiek"}})
        s.exec("UPDATE teisiu_formos SET teif_pav = ?pav, teif_tgr_id = ?grp WHERE teif_id = ?id",
               {{"pav", title}, {"grp", "menu.pirk.atask"}, {"id", id}});
}

}  // namespace upgrade
