// Year-end corrections: the differences between the balances of the old single-table journal and of
// the two-level journal up to a date, booked as correction rows.
#include <optional>
#include <string>
#include <vector>

#include "upgrade/journal/journal.h"
#include "upgrade/journal/posting.h"

namespace journal {

using namespace detail;

void bz_likuciai_tmp(tk::Session& s, const db::Date& cutoff) {
    constexpr const char* kMarker = "Likuciai";
    const db::Date next = cutoff.plus_days(1);
    // Every combination of account, client, employee, own bank account and cash register of either
    // journal with its four totals; a missing value groups on its own. A blank value (an own bank
    // account of 0) is a missing one: the correction row carries it as missing, so the difference is
    // settled where it arose and a later run finds nothing left to book.
    std::optional<db::ResultSet> r = query(
        s,
        "SELECT u.spl, u.kln, u.dar, u.rekb, u.eka, SUM(u.od) AS od, SUM(u.ok) AS ok, SUM(u.nd) AS nd, SUM(u.nk) AS nk FROM ("
        "SELECT NULLIF(bz_spl_id, '') AS spl, NULLIF(bz_kln_id, '') AS kln, NULLIF(bz_dar_id, '') AS dar, "
        "NULLIF(bz_rekb_id, 0) AS rekb, NULLIF(bz_eka_id, '') AS eka, "
        "ISNULL(bz_debetas, 0) AS od, ISNULL(bz_kreditas, 0) AS ok, 0 AS nd, 0 AS nk FROM bzurnalas WHERE bz_data < ?next "
        "UNION ALL SELECT NULLIF(d.bzd_spl_id, ''), NULLIF(d.bzd_kln_id, ''), NULLIF(d.bzd_dar_id, ''), "
        "NULLIF(d.bzd_rekb_id, 0), NULLIF(d.bzd_eka_id, ''), 0, 0, "
        "ISNULL(d.bzd_debetas, 0), ISNULL(d.bzd_kreditas, 0) FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id "
        "WHERE h.bzh_data < ?next) u GROUP BY u.spl, u.kln, u.dar, u.rekb, u.eka ORDER BY u.spl, u.kln, u.dar, u.rekb, u.eka",
        {{"next", next}});
    s.say("");
    if (!r) return;
    Rows rows;
    rows.columns = {"bzd_spl_id", "bzd_turinys", "bzd_debetas", "bzd_kreditas", "bzd_idata", "bzd_ivede", "bzd_sys2015",
                    "bzd_kln_id", "bzd_dar_id", "bzd_rekb_id", "bzd_eka_id"};
    rows.server_time = {"bzd_idata"};
    auto value = [](const db::Value& v) { return blank(v) ? db::Value() : v; };
    std::string total = std::to_string(r->size());
    size_t count = 0;
    for (size_t i = 0; i < r->size(); ++i) {
        std::vector<ui::ProgressField> progress{{0, total}, {15, std::to_string(i + 1)}, {35, s.clock().str()}};
        Decimal od = dec_of(col(*r, "od", i)), ok = dec_of(col(*r, "ok", i));
        Decimal nd = dec_of(col(*r, "nd", i)), nk = dec_of(col(*r, "nk", i));
        if (od != nd || ok != nk) {
            ++count;
            progress.push_back({60, std::to_string(count)});
            progress.push_back({80, cutoff.str()});
            std::string tag = s.unique_id();
            rows.values.push_back({value(col(*r, "spl", i)), "Likuciu korekcija", od - nd, ok - nk, db::Value(),
                                   s.system_user, tag, value(col(*r, "kln", i)), value(col(*r, "dar", i)),
                                   value(col(*r, "rekb", i)), value(col(*r, "eka", i))});
            rows.tags.push_back(tag);
        }
        s.console.progress(progress);
    }
    s.console.end_progress();
    if (rows.values.empty()) return;
    std::optional<db::ResultSet> e = query(s, "SELECT TOP 1 bzh_id FROM bzurnalas_h WHERE bzh_data = ?d AND bzh_ivede = ?m",
                                           {{"d", cutoff}, {"m", kMarker}});
    if (!e) return;
    int64_t entry = int_of(col(*e, "bzh_id"));
    if (e->empty()) {
        std::string tag = s.unique_id();
        std::optional<db::ResultSet> made = query(
            s,
            "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_ivede, bzh_idata, bzh_sys2015) "
            "SELECT ISNULL(MAX(bzh_nr), 0) + 1, ?d, ?m, GETDATE(), ?tag FROM bzurnalas_h\n"
            "SELECT MAX(bzh_id) AS bzh_id FROM bzurnalas_h WHERE bzh_ivede = ?m AND bzh_sys2015 = ?tag",
            {{"d", cutoff}, {"m", kMarker}, {"tag", tag}});
        if (!made || made->empty() || col(*made, "bzh_id").is_null()) return;
        entry = int_of(col(*made, "bzh_id"));
    }
    insert_rows(s, entry, rows);
    p_bzh_suma(s, entry, 0, false);
}

}  // namespace journal
