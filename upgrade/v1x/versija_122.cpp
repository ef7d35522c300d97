// Line numbers on purchases, sales and transfers, given once, in the run that adds the column.
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

struct Lines {
    std::string_view table, column, key, header_table, header_key, link;
};

const Lines kKinds[] = {
    {"pirkimai_d", "pird_eilnr", "pird_id", "pirkimai_h", "pirh_id", "pird_pirh_id"},
    {"pardavimai_d", "pard_eilnr", "pard_id", "pardavimai_h", "parh_id", "pard_parh_id"},
    {"perkelimai_d", "perd_eilnr", "perd_id", "perkelimai_h", "perh_id", "perd_perh_id"},
};

}  // namespace

void versija_122(Step& s) {
    s.begin();
    for (const Lines& k : kKinds)
        s.unit([&] {
            // Nulls are not filled: a line whose document is gone keeps none. The numbering goes with
            // the addition, in one unit: the next run looks for the column alone.
            if (!s.add_column(k.table, k.column, "int", "0", {.fill_nulls = false})) return;
            // Each document's lines 1, 2, 3 ... in the order of their keys, the order in which the
            // server returns them when none is asked for; one statement for every document.
            auto q = [](std::string_view n) { return db::quote_ident(n); };
            s.exec("UPDATE d SET " + q(k.column) + " = n.eilnr FROM " + q(k.table) + " d JOIN (SELECT l." + q(k.key) +
                   " AS id, ROW_NUMBER() OVER (PARTITION BY l." + q(k.link) + " ORDER BY l." + q(k.key) +
                   ") AS eilnr FROM " + q(k.table) + " l JOIN " + q(k.header_table) + " h ON h." + q(k.header_key) +
                   " = l." + q(k.link) + ") n ON n.id = d." + q(k.key));
        });
    s.run_script("\\sql\\f_skolap_122.sql");
    s.run_script("\\sql\\f_skolat_122.sql");
}

}  // namespace upgrade
