// The client of a journal posting moves from the entry to its rows: the entry's column is set aside
// as bzh_kln_id_old, the rows get bzd_kln_id and are filled once from their entries, and the entries
// that the conversion split by client are merged again where a one-row entry has exactly one
// counterpart of the same amount on the same day. The balance view of the journal.
#include <string>

#include "toolkit/probes.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kClientKey = "FK_bzurnalas_h_klientai_bzh_kln_id";

void set_entry_client_aside(Step& s) {
    if (!tk::laukas(s, "bzurnalas_h", "bzh_kln_id")) return;
    // The rename is the guard: a run that stops before it does the rest again.
    s.say("trinamas laukas bzh_kln_id");
    if (std::string name = tk::df(s, "bzurnalas_h", "bzh_kln_id"); !name.empty())
        s.exec("ALTER TABLE bzurnalas_h DROP CONSTRAINT " + db::quote_ident(name));
    s.drop_by_name("bzurnalas_h", kClientKey);
    s.drop_by_name("bzurnalas_h", "bzh_kln_id", Found::Index, {.line = Line::none()});
    s.exec("EXEC sp_rename 'bzurnalas_h.bzh_kln_id', 'bzh_kln_id_old', 'COLUMN'");
}

// Merges one-row, one-sided entries into their only counterpart of the day: an entry of another
// number with one row whose other side holds the same amount. The candidates are the entries alone
// under their number on their date, taken before any merge. All merges are one unit; false when
// one failed, and then none of them stays.
bool merge_split_entries(Step& s) {
    db::ResultSet candidates = s.query(
        "SELECT MIN(bzh_id) AS bzh_id FROM bzurnalas_h GROUP BY bzh_nr, bzh_data HAVING COUNT(*) = 1 AND "
        "(MIN(bzh_kreditas) = 0 OR MIN(bzh_debetas) = 0) ORDER BY MIN(bzh_id)");
    if (candidates.empty()) return true;
    s.say("apjungia BZ irasus su skirtingais klientais, tom paciom sumom");
    return s.unit([&] {
        for (const db::Row& c : candidates.rows) {
            if (s.unit_failed()) return;
            const db::Params e{{"e", c[0]}};
            // The candidate as it stands now: an earlier merge may have given it a row.
            db::ResultSet now = s.query(
                "SELECT h.bzh_nr, h.bzh_data, h.bzh_debetas, h.bzh_kreditas, (SELECT COUNT(*) FROM bzurnalas_d d "
                "WHERE d.bzd_bzh_id = h.bzh_id) AS eil FROM bzurnalas_h h WHERE h.bzh_id = ?e",
                e);
            if (now.empty() || now.rows[0][4].integer() != 1) continue;
            const db::Decimal debit = now.rows[0][2].decimal(), credit = now.rows[0][3].decimal();
            const bool credit_side = credit.sign() > 0 && debit.is_zero();
            if (!credit_side && !(debit.sign() > 0 && credit.is_zero())) continue;
            db::ResultSet partners = s.query(
                std::string("SELECT TOP 2 p.bzh_id FROM bzurnalas_h p WHERE p.bzh_data = ?d AND p.bzh_nr <> ?nr AND p.") +
                    (credit_side ? "bzh_debetas" : "bzh_kreditas") +
                    " = ?a AND (SELECT COUNT(*) FROM bzurnalas_d d WHERE d.bzd_bzh_id = p.bzh_id) = 1",
                {{"d", now.rows[0][1]}, {"nr", now.rows[0][0]}, {"a", credit_side ? credit : debit}});
            if (partners.size() != 1) continue;
            const db::Params m{{"e", c[0]}, {"p", partners.rows[0][0]}};
            s.exec("UPDATE bzurnalas_d SET bzd_bzh_id = ?p WHERE bzd_bzh_id = ?e", m);
            s.exec("DELETE FROM bzurnalas_h WHERE bzh_id = ?e", m);
            s.exec("EXEC p_bzh_suma ?p, 0", m);
        }
    });
}

}  // namespace

void versija_537(Step& s) {
    s.begin("2017.11.30");
    set_entry_client_aside(s);
    s.add_column("bzurnalas_d", ColumnDef{"bzd_kln_id", "char(10)"});
    s.add_index("bzurnalas_d", "bzd_kln_id");
    s.add_foreign_key("bzurnalas_d", "bzd_kln_id", "klientai", "kln_id");
    s.run_script("\\sql\\v_bzurnal_537.sql");
    s.rebuild_history_triggers();
    if (s.count("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_kln_id IS NOT NULL") >= 3) return;
    // The copy of the clients and the merge are one unit: the copy is what the test above takes for
    // a finished step, so a run stopped after it and before the merge would never merge. A merge
    // that fails takes the copy back with it, and the next run copies and merges once more. Without
    // the copy nothing is merged: a row moved to another entry would then take that entry's client.
    bool merged = true;
    s.unit([&] {
        s.exec("UPDATE d SET bzd_kln_id = h.bzh_kln_id_old FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id");
        if (!s.unit_failed()) merged = merge_split_entries(s);
    });
    if (!merged) s.leave_due("the merge of split journal entries failed");
}

}  // namespace upgrade
