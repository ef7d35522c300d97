/*
 * Sends SQL through the session, turns result codes into a yes/no failure answer, and opens and
 * closes named cursors. Session::sqlexec gives a code, and aa shows the session's last error when
 * that code is not positive, so aa must follow its statement before another one replaces that
 * error. The bulk senders pack many values into one text and, unless told to stop at a failure,
 * repeat a failed batch item by item through exec. Mind the two senses: a positive code is
 * success, while true from aa or exec is failure.
 */
#include "toolkit/check.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/db/connection.h"
#include "toolkit/text.h"

namespace tk {

// The vector is spelled out because a bare {} would fit the string_view overload as well.
bool aa(Session& s, int result_code) { return aa(s, result_code, std::vector<std::string>{}); }

bool aa(Session& s, int result_code, std::string_view secret) {
    return aa(s, result_code, std::vector<std::string>{std::string(secret)});
}

bool aa(Session& s, int result_code, const std::vector<std::string>& secrets) {
    if (result_code > 0) return false;
    // A copy, so masking changes only the dialog's text.
    std::string error = s.last_error();
    // An empty secret would match at every position and the loop would never end, so it is
    // skipped. The search resumes after the three asterisks, so a secret made of asterisks is not
    // found again in its own mask.
    for (const std::string& secret : secrets)
        if (!secret.empty())
            for (size_t p = error.find(secret); p != std::string::npos; p = error.find(secret, p + 3))
                error.replace(p, secret.size(), "***");
    std::string text(kSqlErrorLead);
    text += '\r';
    text += error;
    s.console.flush();
    s.dialogs.sqlklaida(text);
    return true;
}

bool exec(Session& s, std::string_view statement, const db::Params& params, std::string_view cursor) {
    return aa(s, s.sqlexec(statement, params, cursor));
}

// Drops the bool of the full form: here a failure shows only as its dialog.
void exec_each(Session& s, std::string_view statement, std::string_view name, const std::vector<db::Value>& values,
               const db::Params& params, std::string_view cursor) {
    exec_each(s, statement, name, values, EachOptions{.params = params, .cursor = cursor});
}

// Joins up to 50 copies of the statement, one to a line, each with its own parameter name: 120
// values go as batches of 50, 50 and 20. An empty list sends nothing and gives false.
bool exec_each(Session& s, std::string_view statement, std::string_view name, const std::vector<db::Value>& values,
               const EachOptions& o) {
    // So many that a batch's text stays short enough for the driver and the server to keep.
    constexpr size_t kPerBatch = 50;
    const std::string marker = "?" + std::string(name);
    bool any_failed = false;
    for (size_t from = 0; from < values.size(); from += kPerBatch) {
        size_t to = std::min(values.size(), from + kPerBatch);
        if (o.before_batch) o.before_batch(from, to);
        std::string batch;
        db::Params bound = o.params;
        for (size_t i = from; i < to; ++i) {
            // The statement with its marker (not a longer name that begins like it) renamed.
            std::string own = std::string(name) + "_" + std::to_string(i - from);
            size_t pos = 0;
            // With name "id", the third copy of "a = ?id AND b = ?id2" becomes "a = ?id_2 AND b =
            // ?id2": the marker inside ?id2 is followed by a letter, digit or underscore, so it is
            // copied unchanged.
            for (size_t at; (at = statement.find(marker, pos)) != std::string_view::npos; pos = at + marker.size()) {
                size_t end = at + marker.size();
                bool whole = end >= statement.size() ||
                             !(std::isalnum(static_cast<unsigned char>(statement[end])) || statement[end] == '_');
                batch.append(statement.substr(pos, at - pos)).append(whole ? "?" + own : marker);
            }
            batch.append(statement.substr(pos)).append("\n");
            bound.emplace_back(own, values[i]);
        }
        if (o.stop_at_failure) {
            // A batch stops at its first failing statement, whose text the dialog shows, as that
            // statement sent alone would.
            bool failed = exec(s, batch, bound, o.cursor);
            s.close(o.cursor);
            if (failed) return true;
            continue;
        }
        // The batch goes through sqlexec directly, so its failure shows no dialog; the single
        // resends below report instead. A batch of one is not sent here, as the loop below sends
        // the same statement.
        bool done = to - from > 1 && s.sqlexec(batch, bound, o.cursor) > 0;
        s.close(o.cursor);
        if (done) continue;
        for (size_t i = from; i < to; ++i) {
            db::Params one = o.params;
            one.emplace_back(std::string(name), values[i]);
            // exec stands left of ||, so it still runs after an earlier failure.
            any_failed = exec(s, statement, one, o.cursor) || any_failed;
            s.close(o.cursor);
        }
    }
    return any_failed;
}

// Leaving out identifier quotes, two rows and one column give "UPDATE t SET a = CASE id WHEN ?k0
// THEN ?v0_0 WHEN ?k1 THEN ?v1_0 ELSE a END WHERE id IN (?k0, ?k1)". A row with fewer values than
// columns makes at() throw.
size_t update_rows(Session& s, std::string_view table, std::string_view key, const std::vector<std::string>& columns,
                   const std::vector<KeyedRow>& rows, size_t per_statement) {
    constexpr std::string_view kCursor = "c_update_rows";
    const std::string t = db::quote_ident(table), k = db::quote_ident(key);
    // One statement for rows [from, to): each column takes its row's value by the key.
    auto statement = [&](size_t from, size_t to, db::Params& p) {
        std::string sql = "UPDATE " + t + " SET ";
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c) sql += ", ";
            const std::string col = db::quote_ident(columns[c]);
            // One row needs no CASE: the WHERE clause already picks it, and its values are named
            // by column alone.
            if (to - from == 1) {
                sql += col + " = ?v" + std::to_string(c);
                p.emplace_back("v" + std::to_string(c), rows[from].values.at(c));
                continue;
            }
            sql += col + " = CASE " + k;
            for (size_t r = from; r < to; ++r) {
                std::string v = "v" + std::to_string(r - from) + "_" + std::to_string(c);
                sql += " WHEN ?k" + std::to_string(r - from) + " THEN ?" + v;
                p.emplace_back(v, rows[r].values.at(c));
            }
            sql += " ELSE " + col + " END";
        }
        sql += " WHERE " + k + " IN (";
        for (size_t r = from; r < to; ++r) {
            if (r > from) sql += ", ";
            sql += "?k" + std::to_string(r - from);
            // Each key is bound once, though every column's CASE and the IN list refer to it.
            p.emplace_back("k" + std::to_string(r - from), rows[r].key);
        }
        return sql + ")";
    };
    size_t failed = 0;
    // A step of 0 would keep the loop on the same row for ever.
    per_statement = std::max<size_t>(per_statement, 1);
    for (size_t from = 0; from < rows.size(); from += per_statement) {
        size_t to = std::min(rows.size(), from + per_statement);
        db::Params p;
        std::string sql = statement(from, to, p);
        // A single row is final, so exec may show its dialog at once; a larger group fails
        // silently and is retried row by row below.
        bool ok = to - from == 1 ? !exec(s, sql, p, kCursor) : s.sqlexec(sql, p, kCursor) > 0;
        use0(s, kCursor);
        if (ok) continue;
        if (to - from == 1) {
            ++failed;
            continue;
        }
        for (size_t r = from; r < to; ++r) {
            db::Params one;
            std::string sql1 = statement(r, r + 1, one);
            if (exec(s, sql1, one, kCursor)) ++failed;
            use0(s, kCursor);
        }
    }
    return failed;
}

void use0(Session& s, std::string_view name) { s.close(name); }

// Takes only the first row, one entry per column name. The cursor is closed after a failure too.
void read_para(Session& s, std::string_view cursor) {
    s.para.clear();
    if (!exec(s, "SELECT * FROM para", {}, cursor))
        if (const db::ResultSet* r = s.rows(cursor); r && !r->empty())
            for (size_t c = 0; c < r->columns.size(); ++c) s.para[r->columns[c].name] = r->rows[0][c];
    use0(s, cursor);
}

// The alias is the trimmed name without folder and last extension, so "data\klientai.dbf" is
// looked up as "klientai", while the file is opened by the whole trimmed name.
Use1 use1(Session& s, std::string_view name) {
    std::string_view n = trim(name);
    size_t slash = n.find_last_of("\\/");
    std::string alias(slash == std::string_view::npos ? n : n.substr(slash + 1));
    if (size_t dot = alias.rfind('.'); dot != std::string::npos) alias.resize(dot);
    if (Cursor* c = s.cursor(alias)) {
        s.select(alias);
        return {true, c->tag};
    }
    // put comes after open, so a table that cannot be opened leaves the current cursor as it was.
    Cursor c;
    c.data = dbf::Table::open(s.local_table_path(n), s.env.open_shared ? dbf::Open::Shared : dbf::Open::Exclusive,
                              std::chrono::seconds(s.env.lock_retry_seconds));
    s.put(alias, std::move(c));
    return {false, ""};
}

bool sqlklaida(Session& s, std::string_view text) { return s.dialogs.sqlklaida(text); }
bool taip(Session& s, std::string_view text) { return s.dialogs.taip(text); }
bool taipb(Session& s, std::string_view text) { return s.dialogs.taipb(text); }
bool taipne(Session& s, std::string_view text, int mode) { return s.dialogs.taipne(text, mode); }

}  // namespace tk
