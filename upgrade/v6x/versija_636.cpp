// The VAT invoice register flag of five document headers; service lines without a rate take their
// service item's.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_636(Step& s) {
    s.begin("2019.12.17");
    // Every document there is belongs in the register.
    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_isaf"}, {"pardavimaig_h", "pargh_isaf"},
                                 {"servisas_h", "serh_isaf"}, {"pirkimai_h", "pirh_isaf"}, {"pirkimaig_h", "pirgh_isaf"}})
        s.add_column(table, column, "int", "(1)", {.table_test = false});
    s.say("Updeitina serviso ikainius");
    // On every run; a line whose rate is already its item's is not written again.
    s.exec("UPDATE d SET serd_ikainis = p.pre_ikainis FROM servisas_d d JOIN prekes p ON p.pre_id = d.serd_pre_id "
           "WHERE d.serd_ikainis = 0 AND p.pre_tipas = 2 AND (p.pre_ikainis <> 0 OR p.pre_ikainis IS NULL)");
}

}  // namespace upgrade
