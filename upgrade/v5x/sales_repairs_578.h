#pragma once
// What step 5.78 does and step 5.79 does again: the reservations of unconfirmed documents rebuilt,
// the photo path of 80 characters, and the net price of 21 % VAT sales lines whose net and gross
// prices disagree.
#include <set>
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "upgrade/step/step.h"

namespace upgrade {

inline void photo_path_578(Step& s) {
    s.change_width("prekes", "pre_foto", 80, "char(80) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
}

// Every sales line at 21 % whose net price times 1.21 does not give its gross price (both to the
// cent) takes the net price that the price mode derives from the gross one, and its header's totals
// are summed again from all of its lines, unrounded; the amount to pay is the gross total where the
// customer pays VAT, else the net one. Confirmed documents and those of any date alike. Lines whose
// prices agree are not read, so a repaired line is not found again. The lines are written together
// and the headers after them, which leaves what one line and its header after another would.
inline void vat21_repair_578(Step& s) {
    db::Value mode_setting = s.setting("para_6");
    int mode = mode_setting.is_null() ? 1 : int(mode_setting.integer());
    // 0 counts as mode 1; a mode the settings do not define is taken as 1 as well, rather than give
    // the lines a net price of 0.
    if (mode < 1 || mode > 4) mode = 1;
    db::ResultSet lines = s.query(
        "SELECT d.pard_id, d.pard_parh_id, d.pard_pardp FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = "
        "d.pard_parh_id WHERE d.pard_pvm = 21 AND ROUND(d.pard_pard * 1.21, 2) <> ROUND(d.pard_pardp, 2) ORDER BY d.pard_id");
    if (lines.empty()) return;
    std::vector<tk::KeyedRow> rows;
    std::vector<db::Value> headers;
    std::set<std::string> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
        const db::Value gross = lines.at(i, "pard_pardp");
        db::Decimal net = tk::apvalintikp(gross.decimal(), db::Decimal(21), 0, mode);
        rows.push_back({lines.at(i, "pard_id"), {db::Value(net)}});
        const db::Value header = lines.at(i, "pard_parh_id");
        if (seen.insert(header.text()).second) headers.push_back(header);
    }
    tk::update_rows(s, "pardavimai_d", "pard_id", {"pard_pard"}, rows);

    const std::string totals =
        "UPDATE pardavimai_h SET parh_par_pard = t.net, parh_par_pardp = t.gross, parh_par_pard_k = t.net_k, "
        "parh_par_pardp_k = t.gross_k, parh_moketi = CASE WHEN pardavimai_h.parh_kln_mokpvm = 1 THEN t.gross ELSE t.net END "
        "FROM (SELECT pard_parh_id AS id, SUM(pard_parduota * pard_kursas * pard_pard) AS net, "
        "SUM(pard_parduota * pard_kursas * pard_pardp) AS gross, SUM(pard_parduota * pard_pard_k) AS net_k, "
        "SUM(pard_parduota * pard_pardp_k) AS gross_k FROM pardavimai_d GROUP BY pard_parh_id) t "
        "WHERE t.id = pardavimai_h.parh_id AND pardavimai_h.parh_id IN (";
    constexpr size_t kPerStatement = 500;
    for (size_t from = 0; from < headers.size(); from += kPerStatement) {
        const size_t to = std::min(headers.size(), from + kPerStatement);
        std::string sql = totals;
        db::Params p;
        for (size_t h = from; h < to; ++h) {
            sql += (h > from ? ", ?h" : "?h") + std::to_string(h - from);
            p.emplace_back("h" + std::to_string(h - from), headers[h]);
        }
        // A header whose totals the server refuses shows its dialog alone.
        if (!s.exec_unchecked(sql + ")", p)) continue;
        for (size_t h = from; h < to; ++h) s.exec(totals + "?h)", {{"h", headers[h]}});
    }
}

inline void sales_repairs_578(Step& s) {
    tk::tvarkyti_likp1(s);
    photo_path_578(s);
    vat21_repair_578(s);
}

}  // namespace upgrade
