/*
 * Sets both side columns from aopd_hiddet alone, one UPDATE per template id: a row with 1 gets
 * sides 1 and 2, a row with 2 gets 2 and 1.
 */
#include "upgrade/v2x/posting_sides.h"

#include <string>

namespace upgrade {

void set_standard_sides(Step& s, const std::vector<std::string_view>& templates) {
    for (std::string_view id : templates)
        s.exec("UPDATE autooperacijos_d SET "
               "aopd_teig_debkre = CASE aopd_hiddet WHEN 1 THEN 1 ELSE 2 END, "
               "aopd_neig_debkre = CASE aopd_hiddet WHEN 1 THEN 2 ELSE 1 END "
               "WHERE aopd_aoph_id = ?id AND aopd_hiddet IN (1, 2)",
               {{"id", std::string(id)}});
}

}  // namespace upgrade
