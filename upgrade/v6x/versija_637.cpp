// The FIFO procedures; the products of consignment issues and "TK" purchases recosted from the
// start, in full where the FIFO mode says so; the FIFO rows of service items go.
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// A product not marked yet to be recosted from the start.
constexpr std::string_view kNotMarked = "(pre_judejo_nuo IS NULL OR pre_judejo_nuo <> '19000101')";

// Every product marked to be recosted from the start, those of other steps or the host too, once.
void recompute_marked(Step& s, const db::Value& mode) {
    s.say(" Isduotoms prekems perskaiciuoja fifo");
    s.say("");
    db::ResultSet products = s.query("SELECT pre_id FROM prekes WHERE pre_judejo_nuo = '19000101' ORDER BY pre_id");
    const std::string total = std::to_string(products.size());
    std::vector<db::Value> ids;
    for (size_t i = 0; i < products.size(); ++i) ids.push_back(products.at(i, "pre_id"));
    // A recompute from the beginning may run twice: the products go to the server many at a time.
    tk::exec_each(s.session(), "EXEC p_fifas1 ?pre, ?nuo, ?iki, ?mode", "pre", ids,
                  {.params = {{"nuo", db::Value(db::Date{1900, 1, 1})}, {"iki", v6::day_of_run(s)}, {"mode", mode}},
                   .before_batch = [&](size_t, size_t to) { s.progress({{0, total}, {43, std::to_string(to)}}); }});
    s.end_progress();
}

}  // namespace

void versija_637(Step& s) {
    s.begin("2020.01.02");
    v6::run_scripts(s, {"p_fifas1_637", "p_fifas_mini_637"});
    // On every run. A product marked already is not written again: it would change nothing, and
    // its change history has nothing to record.
    s.exec("UPDATE prekes SET pre_judejo_nuo = '19000101' WHERE " + std::string(kNotMarked) +
           " AND pre_id IN (SELECT d.pard_pre_id FROM pardavimai_d d "
           "JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE h.parh_tipas = 'KK')");
    s.exec("UPDATE prekes SET pre_judejo_nuo = '19000101' WHERE " + std::string(kNotMarked) +
           " AND pre_id IN (SELECT d.pird_pre_id FROM pirkimai_d d "
           "JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id WHERE h.pirh_tipas = 'TK')");
    const db::Value mode = s.setting("para_143");
    if (!mode.is_null() && mode.integer() == 1) recompute_marked(s, mode);
    s.say("trina paslaugas is fifo");
    s.delete_service_items_from_fifo(true);
}

}  // namespace upgrade
