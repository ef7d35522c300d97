// Whether the note of a document is printed, on the headers of eight kinds of documents; the
// documents there are print it.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_549(Step& s) {
    s.begin("2018.05.25");
    for (const auto& [table, column] :
         {std::pair{"pardavimai_h", "parh_spausdinti_pastaba"}, std::pair{"pardavimaig_h", "pargh_spausdinti_pastaba"},
          std::pair{"pirkimaig_h", "pirgh_spausdinti_pastaba"}, std::pair{"pirkimai_h", "pirh_spausdinti_pastaba"},
          std::pair{"servisas_h", "serh_spausdinti_pastaba"}, std::pair{"uzsakymait_h", "uzsth_spausdinti_pastaba"},
          std::pair{"uzsakymaip_h", "uzsph_spausdinti_pastaba"}, std::pair{"uzsakymaig_h", "uzsgh_spausdinti_pastaba"}})
        s.add_column(table, column, "int", "(1)");
}

}  // namespace upgrade
