// The cost function of service orders made again; a pro-forma invoice with discounts and a goods
// list with mark-ups.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_331(Step& s) {
    s.begin("2013.09.13");
    s.run_script("\\sql\\f_serv_pask_331.sql");
    layouts::register_all(s, {layouts::kProForma3, layouts::kGoodsMarkup});
}

}  // namespace upgrade
