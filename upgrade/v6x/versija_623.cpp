// Sale lines take their header's date, the products' recosting marker moved back to the earlier of
// the two dates; the transfers from 2019.10.15 on are recosted as the installation's FIFO mode says.
#include <map>
#include <set>
#include <string>

#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// A sale line dated otherwise than its header moves its product's marker back to the earlier of the
// two dates (a marker that is null, or already earlier, stays), then takes the header's date. For all
// such lines at once: a product of several lines takes the earliest of their dates, as one line after
// another would leave it. A line or header without a date is not one of them.
void sale_line_dates(Step& s) {
    const std::string differing = " FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id "
                                  "WHERE d.pard_data <> h.parh_data";
    s.exec("UPDATE prekes SET pre_judejo_nuo = m.nuo FROM (SELECT d.pard_pre_id AS pre_id, MIN(CASE WHEN d.pard_data < "
           "h.parh_data THEN d.pard_data ELSE h.parh_data END) AS nuo" +
           differing + " GROUP BY d.pard_pre_id) m WHERE m.pre_id = prekes.pre_id AND prekes.pre_judejo_nuo > m.nuo");
    s.say("Tvarko perd_data<>perh_data");
    s.exec("UPDATE d SET pard_data = h.parh_data" + differing);
}

int kind_of(const db::Value& v) { return v.is_null() ? -1 : int(v.integer()); }

// The FIFO data of every transfer line dated from 2019.10.15 on. With FIFO mode 1 a goods line's
// product is recomputed in full; a product of several lines once, from the earliest of their dates,
// which leaves what a recompute from each of them does. The per-movement procedure takes every
// packaging line, and with mode 0 every goods line too, leaving and entering.
void transfers(Step& s) {
    db::ResultSet lines = s.query(
        "SELECT d.perd_id, d.perd_pre_id, d.perd_tipas, d.perd_perkelta, h.perh_data, h.perh_san1_id, h.perh_san2_id, "
        "p.pre_pirk1, p.pre_pirkp1, p.pre_savik1, p.pre_savikp1 FROM perkelimai_d d "
        "JOIN perkelimai_h h ON h.perh_id = d.perd_perh_id LEFT JOIN prekes p ON p.pre_id = d.perd_pre_id "
        "WHERE h.perh_data >= '20191015' ORDER BY h.perh_data, d.perd_id");
    s.say("Tvarko perkelimu likucius");
    const db::Value mode = s.setting("para_143");
    const bool full = !mode.is_null() && mode.integer() == 1, per_movement = !mode.is_null() && mode.integer() == 0;
    std::map<std::string, db::Value> earliest;
    if (full)
        for (size_t i = 0; i < lines.size(); ++i) {
            if (kind_of(lines.at(i, "perd_tipas")) != 1) continue;
            const db::Value& date = lines.at(i, "perh_data");
            auto [it, added] = earliest.emplace(lines.at(i, "perd_pre_id").text(), date);
            if (!added && date.text() < it->second.text()) it->second = date;
        }
    std::set<std::string> recomputed;
    const db::Value today = v6::day_of_run(s);
    for (size_t i = 0; i < lines.size(); ++i) {
        const db::Value& product = lines.at(i, "perd_pre_id");
        const int kind = kind_of(lines.at(i, "perd_tipas"));
        if (full && kind == 1 && recomputed.insert(product.text()).second)
            s.exec("EXEC p_fifas1 ?pre, ?nuo, ?iki, ?mode",
                   {{"pre", product}, {"nuo", earliest[product.text()]}, {"iki", today}, {"mode", mode}});
        if (kind == 2 || !(per_movement || kind == 3)) continue;
        for (auto [movement, warehouse] : {std::pair{"SST", "perh_san1_id"}, {"SSG", "perh_san2_id"}})
            s.exec("EXEC p_fifas_mini ?pre, ?data, ?kas, ?id, ?san, ?kiekis, ?pirk, ?pirkp, ?savik, ?savikp",
                   {{"pre", product},
                    {"data", lines.at(i, "perh_data")},
                    {"kas", movement},
                    {"id", lines.at(i, "perd_id")},
                    {"san", lines.at(i, warehouse)},
                    {"kiekis", lines.at(i, "perd_perkelta")},
                    {"pirk", lines.at(i, "pre_pirk1")},
                    {"pirkp", lines.at(i, "pre_pirkp1")},
                    {"savik", lines.at(i, "pre_savik1")},
                    {"savikp", lines.at(i, "pre_savikp1")}});
    }
}

}  // namespace

void versija_623(Step& s) {
    s.begin("2019.10.18");
    v6::run_scripts(s, {"p_fifas_mini_622"});
    sale_line_dates(s);
    transfers(s);
}

}  // namespace upgrade
