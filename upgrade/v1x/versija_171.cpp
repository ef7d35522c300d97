// Contract flags and contract numbers of sales, purchases and service orders with their counters,
// and the counter procedures.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_171(Step& s) {
    s.begin("2010.11.25");

    struct Doc {
        const char *table, *prefix, *counter;
    };
    for (const Doc& d : {Doc{"pardavimai_h", "parh", "pardavimai_sut_nr"}, Doc{"pirkimai_h", "pirh", "pirkimai_sut_nr"},
                         Doc{"servisas_h", "serh", "servisas_sut_nr"}}) {
        s.add_column(d.table, std::string(d.prefix) + "_sut_poz", "int", "0");
        s.add_column(d.table, std::string(d.prefix) + "_sut_nr", "char(50)", "''");
        s.add_counter(d.counter);
    }

    s.run_script("\\sql\\p_nraktai_171.sql");
    s.run_script("\\sql\\p_nraktai2_171.sql");
}

}  // namespace upgrade
