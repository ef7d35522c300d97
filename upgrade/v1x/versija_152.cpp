// The EU flag of customers and the cost rate of services, service-order lines and production
// material rows, which starts as the current cost of the service.
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// In the run that adds the rate, services take their current cost where it is known.
void cost_rate(Step& s, std::string_view table, std::string_view column, std::string_view kind,
               std::string_view cost) {
    if (!s.add_column(table, column, "numeric(12,4)", "(0.0000)")) return;
    std::string t(table), c(column), k(kind), v(cost);
    s.exec("UPDATE " + t + " SET " + c + " = " + v + " WHERE " + k + " = 2 AND " + v + " IS NOT NULL");
}

}  // namespace

void versija_152(Step& s) {
    s.begin("2010.09.27");
    s.add_column("klientai", "kln_es", "int", "(1)");
    s.add_index("klientai", "kln_es");
    // Each rate with its costs is one unit: the next run looks for the column alone.
    s.unit([&] { cost_rate(s, "prekes", "pre_ikainis", "pre_tipas", "pre_savik1"); });
    s.unit([&] { cost_rate(s, "servisas_d", "serd_ikainis", "serd_tipas", "serd_savik"); });
    s.unit([&] { cost_rate(s, "gamyba_z", "gamz_ikainis", "gamz_tipas", "gamz_savik"); });
}

}  // namespace upgrade
