// The change history of the whole database, which the history triggers of later versions write,
// and the goods lists and price tag of the inventory, goods report and repricing screens.
#include "toolkit/templates.h"
#include "upgrade/v1x/texts_17x.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_267(Step& s) {
    s.begin("2012.05.05");
    // No key and no index: the triggers only append, and the clean-ups scan by date or by text.
    s.create_table("istorija",
                   "CREATE TABLE istorija ("
                   "ist_id int IDENTITY (1, 1) NOT NULL, "
                   "ist_lent varchar(35) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                   "ist_lent_id varchar(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                   "ist_pav varchar(35) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                   "ist_old varchar(150) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                   "ist_new varchar(150) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                   "ist_rdata datetime NULL, "
                   "ist_koregavo char(10) NULL"
                   ") ON [PRIMARY]");
    s.run_script("tr.sql");
    tk::prideti_sab(s, "inv_dok", "inv_saras2", "Prekių sąrašas su barkodais");
    tk::prideti_sab(s, "at_pre1", "at_pre1_saras1", "Prekių sąrašas su barkodais");
    tk::prideti_sab(s, "at_pre3", "predok_k2", text::kPriceLabel7x35);
}

}  // namespace upgrade
