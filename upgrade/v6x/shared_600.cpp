#include "upgrade/v6x/shared_600.h"

#include <string>

#include "platform/db/connection.h"
#include "toolkit/expr/pav.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"

namespace upgrade::v6 {

namespace {

std::string q(std::string_view name) { return db::quote_ident(name); }

void prefixed_scripts(Step& s, std::initializer_list<const char*> prefixes, std::string_view kind,
                      std::string_view version) {
    for (const char* p : prefixes)
        s.run_script("\\sql\\tr_" + std::string(p) + std::string(kind) + std::string(version) + ".sql");
}

std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }

}  // namespace

void run_scripts(Step& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) s.run_script("\\sql\\" + std::string(n) + ".sql");
}

void line_trigger_scripts(Step& s, LineTriggerOrder order, std::string_view version) {
    if (order == LineTriggerOrder::ByLineDate)
        prefixed_scripts(s, {"nurd", "invd", "perd", "pird", "pirgd", "pard", "serd", "pargd", "gamz", "gamp"}, "_pre_id_",
                         version);
    else
        prefixed_scripts(s, {"invd", "nurd", "perd", "pard", "pargd", "pird", "pirgd", "gamz", "gamp", "serd"}, "_pre_id_",
                         version);
}

void header_date_trigger_scripts(Step& s, std::string_view version) {
    prefixed_scripts(s, {"nurh", "invh", "perh", "pirh", "pirgh", "parh", "pargh", "serh", "gamh"}, "_data_", version);
}

void header_product_trigger_scripts(Step& s, std::string_view version) {
    prefixed_scripts(s, {"invh", "nurh", "perh", "parh", "pargh", "pirh", "pirgh", "gamh", "serh"}, "_pre_id_", version);
}

db::Value day_of_run(Step& s) { return db::Value(s.session().clock().date); }

void average_prices(Step& s) {
    // Each function is asked once per product (the grouping keeps the server from asking again for
    // the comparison), and a product whose four prices are those already is not written again: it
    // would change nothing, and its change history has nothing to record. EXCEPT compares null with
    // null as equal.
    s.exec("UPDATE prekes SET pre_pirk1 = n.pirk, pre_pirkp1 = n.pirkp, pre_savik1 = n.savik, pre_savikp1 = n.savikp "
           "FROM prekes JOIN (SELECT pre_id AS id, dbo.f_pirk_vid(?d, pre_id, ' ') AS pirk, "
           "dbo.f_pirkp_vid(?d, pre_id, ' ') AS pirkp, dbo.f_savik_vid(?d, pre_id, ' ') AS savik, "
           "dbo.f_savikp_vid(?d, pre_id, ' ') AS savikp FROM prekes GROUP BY pre_id) n ON n.id = prekes.pre_id "
           "WHERE EXISTS (SELECT prekes.pre_pirk1, prekes.pre_pirkp1, prekes.pre_savik1, prekes.pre_savikp1 "
           "EXCEPT SELECT n.pirk, n.pirkp, n.savik, n.savikp)",
           {{"d", day_of_run(s)}});
}

void trim_bar_codes(Step& s) {
    // Trailing blanks are the padding of the character column; only the leading ones are written off,
    // and only the products that have them are written.
    s.exec("UPDATE prekes SET pre_barkodas_vnt = LTRIM(RTRIM(pre_barkodas_vnt)), "
           "pre_barkodas_pak = LTRIM(RTRIM(pre_barkodas_pak)) "
           "WHERE pre_barkodas_vnt LIKE ' %' OR pre_barkodas_pak LIKE ' %'");
}

void order_percentages(Step& s, const OrderPercentage& p, bool progress) {
    const std::string header = q(p.header), key = q(p.key), column = q(p.column);
    const std::string lines = " FROM " + q(p.lines) + " d WHERE d." + q(p.line_header) + " = ";
    // What is done over what is ordered, for the order `of`: a sum over no lines is null, so an order
    // without lines gets null; a sum of ordered quantities of 0 gives null instead of failing.
    auto percentage = [&](const std::string& of) {
        return "(SELECT SUM(ISNULL(" + std::string(p.done) + ", 0))" + lines + of + ") / NULLIF((SELECT ISNULL(SUM(d." +
               q(p.ordered) + "), 0.001)" + lines + of + "), 0) * 100";
    };
    // Every order's percentage from one read of the lines, summed per order: until the key
    // conversion the lines have no index on their order, so a sum per order would read all of
    // them once per order. An order without lines finds no sums and gets null, as above.
    const std::string all = "(SELECT h." + key + " AS id, g.done / NULLIF(g.ordered, 0) * 100 AS proc FROM " + header +
                            " h LEFT JOIN (SELECT d." + q(p.line_header) + " AS id, SUM(ISNULL(" + std::string(p.done) +
                            ", 0)) AS done, ISNULL(SUM(d." + q(p.ordered) + "), 0.001) AS ordered FROM " + q(p.lines) +
                            " d GROUP BY d." + q(p.line_header) + ") g ON g.id = h." + key + ") p";
    // What numeric(8,2) takes once the server has rounded it to the cent.
    const std::string fits = "(p.proc IS NULL OR ABS(p.proc) < 999999.995)";
    const std::string one_order = "UPDATE " + header + " SET " + column + " = " + percentage("?id") + " WHERE " + key + " = ?id";

    auto order_by_order = [&](const db::ResultSet& orders) {
        const std::string total = std::to_string(orders.size());
        for (size_t i = 0; i < orders.size(); ++i) {
            if (progress) s.progress({{0, total}, {43, std::to_string(i + 1)}});
            s.exec(one_order, {{"id", orders.at(i, "id")}});
        }
    };
    // An order whose percentage is what the column would take already is left alone (on a second
    // run every order): the value compared is the one the column stores, rounded to the cent.
    const std::string stored = "CASE WHEN " + fits + " THEN CAST(p.proc AS numeric(8,2)) END";
    if (s.exec_unchecked("UPDATE " + header + " SET " + column + " = p.proc FROM " + all + " WHERE p.id = " + header + "." +
                         key + " AND " + fits + " AND " + differs(header + "." + column, stored))) {
        order_by_order(s.query("SELECT " + key + " AS id FROM " + header + " ORDER BY " + key));
    } else {
        if (progress) {
            const std::string total = std::to_string(s.count("SELECT COUNT(*) FROM " + header));
            s.progress({{0, total}, {43, total}});
        }
        order_by_order(s.query("SELECT p.id FROM " + all + " WHERE NOT " + fits + " ORDER BY p.id"));
    }
    if (progress) s.end_progress();
}

void repair_employee_pairing(Step& s) {
    s.say("tvarko avansinius mokejimus surisimus");
    // The setting is a prefix of the account as it stands, bound, so that no character of it is a
    // wildcard; a blank one selects every entry since 2018.
    const std::string prefix(tk::trim(text_of(s.setting("para_darbuotojai"))));
    db::ResultSet entries = s.query(
        "SELECT DISTINCT d.bzd_bzh_id, h.bzh_data FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id "
        "WHERE LEFT(d.bzd_spl_id, LEN(?p)) = ?p AND h.bzh_data >= '20180101' ORDER BY h.bzh_data, d.bzd_bzh_id",
        {{"p", prefix}});
    for (size_t i = 0; i < entries.size(); ++i) {
        const db::Value entry = entries.at(i, "bzd_bzh_id");
        bool paired = true;
        // The pairing clears the entry's links before it writes them: one unit, so that a run stopped
        // in between never leaves an entry without the links it had or half of its new ones.
        s.unit([&] { paired = journal::bz_surisimas1(s.session(), entry.integer()); });
        if (!paired)
            s.say("Nesutvarkytas BZ_NR: " + text_of(entries.at(i, "bzh_data")) + " " +
                  std::string(tk::trim(text_of(tk::pav(s.session(), "bz_nr", entry)))));
    }
}

bool with_new_column(Step& s, std::string_view table, std::string_view column, const std::function<void()>& body) {
    if (tk::laukas(s.session(), table, column)) return false;
    s.unit(body);
    return true;
}

}  // namespace upgrade::v6
