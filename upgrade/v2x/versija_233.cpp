// Indexes on the debts of the document headers; the setting para_106 switched on.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_233(Step& s) {
    s.begin("2011.09.29");
    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_skola"}, std::pair{"pardavimaig_h", "pargh_skola"},
                                 std::pair{"servisas_h", "serh_skola"}, std::pair{"pirkimai_h", "pirh_skola"},
                                 std::pair{"pirkimaig_h", "pirgh_skola"}})
        s.add_index(table, column);
    if (!s.installation_is("0009")) s.exec("UPDATE para SET para_106 = 1");
}

}  // namespace upgrade
