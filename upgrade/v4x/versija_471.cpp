// The advance operations of 4.70 again, price tags, the entered-by index of sales, the journal counter
// brought up to the old journal, and the list of slow-moving goods.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/advance_operations_470.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_471(Step& s) {
    s.begin("2016.09.27");
    advance_operations_470(s);
    layouts::register_all(s, {{"at_pre1", "predok_k5", "Kainos etiketė 7x3.5 cm su nuolaida"},
                              {"at_pre1", "predok_k6", "Kainos etiketė 7x3.5 cm su kaina A"}});
    s.add_index("pardavimai_h", "parh_ivede");
    s.reset_journal_counter();
    tk::prideti_sab(s, "at_pre6", "xls_at_pre60", text::kSlowMovingGoods);
}

}  // namespace upgrade
