// The purchase and cost prices of packaging items, and of their FIFO layers, taken again from the
// latest purchase or else the latest stock-take; purchase and cost price functions.
#include <array>
#include <string>
#include <tuple>

#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// For each packaging item its latest purchase line at a positive purchase price or, when it has
// none, its latest stock-take line at one: the four prices of that line. Of lines of one date the
// first by its id; a document without a date counts as the oldest.
constexpr const char* kLatestPrices =
    "SELECT t.pre_id, t.pirk, t.pirkp, t.savik, t.savikp FROM ("
    "SELECT u.pre_id, u.pirk, u.pirkp, u.savik, u.savikp, ROW_NUMBER() OVER (PARTITION BY u.pre_id ORDER BY "
    "u.saltinis, CASE WHEN u.data IS NULL THEN 1 ELSE 0 END, u.data DESC, u.eil) AS nr FROM ("
    "SELECT 1 AS saltinis, d.pird_pre_id AS pre_id, h.pirh_data AS data, d.pird_id AS eil, d.pird_pirk AS pirk, "
    "d.pird_pirkp AS pirkp, d.pird_savik AS savik, d.pird_savikp AS savikp "
    "FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id WHERE d.pird_pirk > 0 "
    "UNION ALL "
    "SELECT 2, d.invd_pre_id, h.invh_data, d.invd_id, d.invd_pirk, d.invd_pirkp, d.invd_savik, d.invd_savikp "
    "FROM inventorizacija_d d JOIN inventorizacija_h h ON h.invh_id = d.invd_invh_id WHERE d.invd_pirk > 0"
    ") u WHERE u.pre_id IN (SELECT pre_id FROM prekes WHERE pre_tipas = 3)) t WHERE t.nr = 1";

// "a differs from b", nulls counting as values.
std::string differs(const std::string& a, const std::string& b) {
    return "(" + a + " <> " + b + " OR (" + a + " IS NULL AND " + b + " IS NOT NULL) OR (" + a + " IS NOT NULL AND " +
           b + " IS NULL))";
}

// One statement per table for every packaging item at once; rows that hold the prices already are
// not written again.
void packaging_costs(Step& s) {
    s.say("Tvarkoma taros savikaina");
    const char* const from[] = {"x.pirk", "x.pirkp", "x.savik", "x.savikp"};
    for (auto [table, key, columns] :
         {std::tuple{"prekes", "pre_id", std::array<const char*, 4>{"pre_pirk1", "pre_pirkp1", "pre_savik1", "pre_savikp1"}},
          std::tuple{"fifas", "fif_pre_id", std::array<const char*, 4>{"fif_pirk", "fif_pirkp", "fif_savik", "fif_savikp"}}}) {
        std::string set, changed;
        for (size_t i = 0; i < columns.size(); ++i) {
            std::string column = std::string(table) + "." + columns[i];
            set += std::string(i ? ", " : "") + columns[i] + " = " + from[i];
            changed += (i ? " OR " : "") + differs(column, from[i]);
        }
        s.exec("UPDATE " + std::string(table) + " SET " + set + " FROM " + table + " JOIN (" + kLatestPrices +
               ") x ON x.pre_id = " + table + "." + key + " WHERE " + changed);
    }
}

}  // namespace

void versija_474(Step& s) {
    s.begin("2016.10.07");  // the journal counter comes with the preamble
    packaging_costs(s);
    for (const char* script : {"\\sql\\f_lik_pirkp_474.sql", "\\sql\\f_savik_pask_474.sql", "\\sql\\f_savikp_pask_474.sql",
                               "\\sql\\f_pirk_pask_474.sql", "\\sql\\f_pirkp_pask_474.sql", "\\sql\\f_savik_vid_474.sql",
                               "\\sql\\f_savikp_vid_474.sql", "\\sql\\f_pirk_vid_474.sql", "\\sql\\f_pirkp_vid_474.sql",
                               "\\sql\\f_pirkg_mok_474.sql"})
        s.run_script(script);
}

}  // namespace upgrade
