/*
 * Ties one session to a database laid with the base schema and gives tests short ways to act on
 * it. Setup statements and the checks' queries go straight to the connection, not through the
 * session, so they leave its cursors and recorded dialogs alone; only `install` works through the
 * session.
 */
#include "toolkit/fixers/fixers_fixture.h"

#include "toolkit/run_sql.h"
#include "upgrade/base/base_schema.h"

namespace fixers_test {

FixersDb::FixersDb()
    : db("base", [](db::Connection& c) { base::lay(c, {}); }), s(&db.conn(), rec, rec) {
    s.system_user = "tester";
    s.update_dir = std::filesystem::path(OXA_UPDATE_FOLDER);
    // A fixed time, so that whatever reads the session's clock gets the same answer on every run.
    s.clock = [] { return db::DateTime{{2026, 3, 20}, 10, 0, 0, 0}; };
}

void FixersDb::run(const std::string& tsql, const db::Params& params) {
    // The test's statements reach the database beside the session; the fixers that watch what it
    // sends are told of them as of the program's own.
    for (const auto& [name, watch] : s.watches) watch->sent(tsql);
    if (params.empty()) {
        db.run_script(tsql);
        return;
    }
    ASSERT_GT(db.conn().execute(tsql, params), 0) << db.conn().last_error() << "\n" << tsql;
}

db::ResultSet FixersDb::rows(const std::string& sql, const db::Params& params) {
    std::vector<db::ResultSet> out;
    // EXPECT, since ASSERT cannot leave a function that returns a value: a failed query marks the
    // test and goes on.
    EXPECT_GT(db.conn().execute(sql, params, &out), 0) << db.conn().last_error() << "\n" << sql;
    return out.empty() ? db::ResultSet{} : out[0];
}

std::string FixersDb::one(const std::string& sql, const db::Params& params) {
    db::ResultSet r = rows(sql, params);
    if (r.empty()) return "";
    const db::Value& v = r.rows[0][0];
    return v.is_null() ? "null" : v.text();
}

std::string FixersDb::joined(const std::string& sql, const db::Params& params) {
    db::ResultSet r = rows(sql, params);
    std::string out;
    // A first row of 5 and null gives "5;null;"; no row gives "".
    if (!r.empty())
        for (const db::Value& v : r.rows[0]) out += (v.is_null() ? "null" : v.text()) + ";";
    return out;
}

void FixersDb::install(const std::string& script) {
    tk::ScriptResult r = tk::run_sql(s, "\\sql\\" + script);
    ASSERT_TRUE(r.ok) << script << ": " << (rec.dialogs().empty() ? "" : rec.dialogs().back().text);
}

size_t FixersDb::sql_errors() const {
    size_t n = 0;
    // The comparison adds 1 for a matching caption, 0 otherwise.
    for (const ui::Dialog& d : rec.dialogs()) n += d.caption == "SQL klaida";
    return n;
}

}  // namespace fixers_test
