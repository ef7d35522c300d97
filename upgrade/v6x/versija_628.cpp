// The static average prices of goods and returnable packaging from their incoming movements; bar
// codes without leading blanks; the production cost procedures and the posted-number function.
#include <string>

#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// Each goods or packaging product takes the quantity-weighted prices of its purchases, inventory
// surpluses and production outputs (those of a quantity), to four decimals; one without them, or
// whose quantities add up to 0, takes 0 in all four. All products in one statement; when the server
// refuses it, product by product, so that only the products that fail show their dialog.
void static_prices(Step& s) {
    auto price = [](const char* column, const char* sum) {
        return std::string(column) + " = CASE WHEN ISNULL(m.q, 0) <> 0 THEN ROUND(m." + sum + " / m.q, 4) ELSE 0 END";
    };
    const std::string update =
        "UPDATE prekes SET " + price("pre_pirk1", "p1") + ", " + price("pre_pirkp1", "p2") + ", " +
        price("pre_savik1", "p3") + ", " + price("pre_savikp1", "p4") +
        " FROM prekes LEFT JOIN (SELECT v_pre_id, ISNULL(SUM(v_pirk * v_kiekis), 0) AS p1, "
        "ISNULL(SUM(v_pirkp * v_kiekis), 0) AS p2, ISNULL(SUM(v_savik * v_kiekis), 0) AS p3, "
        "ISNULL(SUM(v_savikp * v_kiekis), 0) AS p4, ISNULL(SUM(v_kiekis), 0) AS q FROM v_prekiu_judejimas "
        "WHERE v_kas IN ('TS', 'IS') OR (v_kas = 'GS' AND v_kiekis <> 0) GROUP BY v_pre_id) m "
        "ON m.v_pre_id = prekes.pre_id WHERE prekes.pre_tipas IN (1, 3)";
    if (!s.exec_unchecked(update)) {
        const std::string total = std::to_string(s.count("SELECT COUNT(*) FROM prekes WHERE pre_tipas IN (1, 3)"));
        s.progress({{0, total}, {43, total}});
    } else {
        db::ResultSet products = s.query("SELECT pre_id FROM prekes WHERE pre_tipas IN (1, 3) ORDER BY pre_id");
        const std::string total = std::to_string(products.size());
        for (size_t i = 0; i < products.size(); ++i) {
            s.progress({{0, total}, {43, std::to_string(i + 1)}});
            s.exec(update + " AND prekes.pre_id = ?id", {{"id", products.at(i, "pre_id")}});
        }
    }
    s.end_progress();
}

}  // namespace

void versija_628(Step& s) {
    s.begin("2019.10.31");
    v6::run_scripts(s, {"v_prekiu_judejimas_625"});
    s.say("Nustato prekes statine PIRK VID kaina");
    s.say("");
    static_prices(s);
    v6::trim_bar_codes(s);
    v6::run_scripts(s, {"p_gamyba_savik_sukompl_627", "p_gamyba_savik_iskompl_627", "f_perkelta_627"});
}

}  // namespace upgrade
