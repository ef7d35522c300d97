// A purchase-return list, the completion certificate without prices and its stored text again,
// notes on the headers of purchase and sale returns and of both order kinds, and the orders with
// their goods' weights.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_393(Step& s) {
    s.begin("2015.03.24");
    tk::prideti_sab(s, "pirkimaig", "pirkg1", "Pirkimų grąžinimų sąrašas");
    tk::prideti_sab(s, "serv_dok", "serv_dok8", "Atliktų darbų priėmimo aktas be kainų");
    write_template_text(s, "sab_text1", "serv_dok", "serv_dok2", text::kCompletionStatement);
    for (auto [table, column] : {std::pair{"pirkimaig_h", "pirgh_pastaba"}, std::pair{"pardavimaig_h", "pargh_pastaba"},
                                 std::pair{"uzsakymait_h", "uzsth_pastaba"}, std::pair{"uzsakymaip_h", "uzsph_pastaba"}})
        s.add_column(table, column, "text", {}, {.table_test = false});
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok4", "Užsakymas tiekėjui su prekių svoriais");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_dok4", "Pirkėjo užsakymas su prekių svoriais");
}

}  // namespace upgrade
