/*
 * Lays a small firm over an already upgraded database and gives each test a session on it. The
 * template runs lay(), which empties the posting tables, writes the accounts and then the firm's
 * batches, and stops with an exception at the first failing statement. The fixture opens its
 * database from that template and fixes the session's user, clock and unique ids, so that results
 * repeat. Tests write through run() and add_template(), read back through rows() and the helpers
 * on top of it, and find what the user would have seen in the recording `rec`.
 */
#include "upgrade/journal/journal_fixture.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/standin/tool/cluster.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"

namespace journal_test {

namespace {

// The chain's own firm carries documents, journal entries and posting templates of its own: the
// tables a test posts to start empty, their identities from 1 again, so that each test sees only
// the rows it lays. What refers to them goes with them (PostgreSQL's TRUNCATE ... CASCADE).
constexpr const char* kEmptied =
    "TRUNCATE TABLE bzurnalas_d, bzurnalas_h, bzurnalas, pardavimai_d, pardavimai_h, pardavimaig_d, pardavimaig_h, "
    "servisas_d, servisas_h, pirkimai_d, pirkimai_h, pirkimaig_d, pirkimaig_h, mokejimai_d, mokejimai_h, mok_avansas, "
    "pos_h, autooperacijos_d, autooperacijos_h, periodai RESTART IDENTITY CASCADE";

// The firm of the tests, laid over the chain's: its settings, and accounts, clients, an employee, a
// cash register, a bank account and objects under the test's own keys (those the chain's firm also
// has take the test's names, kAccounts below), with one closed and one open period. The chain's own
// employees keep no account, so that the entries on an employee's account are the tests' alone.
constexpr const char* kFirm = R"(
UPDATE para SET para_6 = 2, para_11 = 21, para_104 = 3, para_141 = 0, para_51 = 0, para_kasa = '271', para_gryni = '275',
    para_bankai = '273', para_darbuotojai = '276', para_eka = '272', para_sudengimas = '277', para_skolap = '241',
    para_skolat = '443'
GO
DELETE FROM klientai WHERE kln_id IN ('K1', 'K2', 'T1')
INSERT INTO klientai (kln_id, kln_pav, kln_kln_id) VALUES ('K1', 'UAB Pirkėjas', NULL), ('K2', 'Filialas', 'K1'),
    ('T1', 'UAB Tiekėjas', NULL)
GO
DELETE FROM darbuotojai WHERE dar_id = 'D1'
INSERT INTO darbuotojai (dar_id, dar_pav, dar_spl_id) VALUES ('D1', 'Jonas', '276')
UPDATE darbuotojai SET dar_spl_id = NULL WHERE dar_id <> 'D1'
GO
IF NOT EXISTS (SELECT 1 FROM rek_bankai WHERE rekb_id = 4)
    INSERT INTO rek_bankai (rekb_id, rekb_saskaita, rekb_spl_id) VALUES (4, 'LT017300010000000004', '273')
GO
DELETE FROM eka WHERE eka_id = '1'
INSERT INTO eka (eka_id, eka_pav, eka_spl_id, eka_spl_id_kortele) VALUES ('1', 'Kasa 1', '272', '2721')
GO
DELETE FROM objektai WHERE obj_id IN ('O1', 'O2')
INSERT INTO objektai (obj_id, obj_pav) VALUES ('O1', 'Parduotuvė'), ('O2', 'Sandėlis')
GO
INSERT INTO periodai (per_nuo, per_iki, per_uzdarytas) VALUES ('20190101', '20191231', 1), ('20200101', '20301231', 0)
GO
)";

// Zero counts as a failure as well as a negative result. It throws instead of using a test
// expectation because lay() also runs outside a test body.
void must(db::Connection& conn, int result, const std::string& what) {
    if (result <= 0) throw std::runtime_error("journal template: " + conn.last_error() + "\n--- " + what);
}

// The accounts of the tests, by code and name.
constexpr std::pair<const char*, const char*> kAccounts[] = {
    {"241", "Pirkėjų skolos"}, {"2411", "Pirkėjų skolos užsienyje"}, {"443", "Skolos tiekėjams"}, {"500", "Pardavimai"},
    {"5001", "Paslaugų pardavimai"}, {"4492", "Mokėtinas PVM"}, {"2441", "Gautinas PVM"}, {"201", "Prekės"},
    {"6000", "Savikaina"}, {"271", "Kasa"}, {"273", "Bankas"}, {"275", "Grynieji"}, {"276", "Darbuotojų skolos"},
    {"272", "EKA kasa"}, {"2721", "EKA kortelės"}, {"277", "Užskaitos"}, {"444", "Gauti avansai"},
    {"2021", "Sumokėti avansai"}};

}  // namespace

// The order matters: the tables are emptied first, and the accounts exist before kFirm, whose
// settings, employee, bank account and cash register name them.
void lay(db::Connection& conn) {
    // Sent natively because RESTART IDENTITY and CASCADE are PostgreSQL syntax, while the other
    // statements here are T-SQL.
    must(conn, conn.execute_native(kEmptied), kEmptied);
    for (const auto& [id, name] : kAccounts) {
        // An account the chain already has, say 241, is only renamed, so its row and whatever
        // refers to it stay; a missing one is inserted.
        const std::string sql = "IF EXISTS (SELECT 1 FROM splanas WHERE spl_id = ?id) UPDATE splanas SET spl_pav = ?pav "
                                "WHERE spl_id = ?id ELSE INSERT INTO splanas (spl_id, spl_pav) VALUES (?id, ?pav)";
        must(conn, conn.execute(sql, {{"id", id}, {"pav", name}}), sql);
    }
    // GO separates batches and is no statement itself, so the text is split first; an error then
    // quotes just the batch that failed.
    for (const auto& batch : standin::cluster::split_batches(kFirm)) must(conn, conn.execute(batch), batch);
}

testing_support::StandinDb::Template journal_template() {
    return {"journal_chain", lay,
            std::make_shared<const testing_support::StandinDb::Template>(upgrade::testing::template_before("9.99"))};
}

// `s` keeps to the connection and the recording, so `db` and `rec` must stay declared before it in
// the class.
JournalDb::JournalDb() : db(journal_template()), s(&db.conn(), rec, rec) {
    s.system_user = "tester";
    // The fixed moment lies inside the open period that kFirm lays.
    s.clock = [] { return db::DateTime{{2026, 3, 20}, 10, 0, 0, 0}; };
    // The counter is shared by pointer, so copies of the function continue one sequence; each
    // fixture starts again from 0.
    auto n = std::make_shared<int>(0);
    s.unique_id = [n] {
        std::string t = std::to_string(++*n);
        // Pads to eight digits: the first id is _T00000001, the tenth _T00000010. The subtraction
        // holds only while the number has at most eight digits.
        return "_T" + std::string(8 - t.size(), '0') + t;
    };
}

void JournalDb::run(const std::string& tsql) { db.run_script(tsql); }

// A failed query marks the test as failed but does not stop it, and the caller goes on with what
// came back, possibly an empty set. Only the first result set is returned.
db::ResultSet JournalDb::rows(const std::string& sql) {
    std::vector<db::ResultSet> out;
    EXPECT_GT(db.conn().execute(sql, {}, &out), 0) << db.conn().last_error() << "\n" << sql;
    return out.empty() ? db::ResultSet{} : out[0];
}

std::string JournalDb::one(const std::string& sql) {
    db::ResultSet r = rows(sql);
    if (r.empty()) return "";
    const db::Value& v = r.rows[0][0];
    return v.is_null() ? "null" : std::string(tk::rtrim(v.text()));
}

// The header goes in before the lines, which carry its id. Arguments are pasted into the SQL text,
// so a quote inside one must already be doubled.
void JournalDb::add_template(const std::string& id, const std::string& kind, const std::vector<std::string>& lines,
                             int sumuoti, int nesumuoti_sf) {
    run("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_sumuoti, aoph_nesumuoti_sf) VALUES ('" + id + "', '" +
        kind + "', 'Test', " + std::to_string(sumuoti) + ", " + std::to_string(nesumuoti_sf) + ")");
    // Each entry supplies the 22 values after the id, with its strings quoted.
    for (const std::string& l : lines)
        run("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_eilnr, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, "
            "aopd_suma2, aopd_suma3, aopd_suma4, aopd_pvm1, aopd_pvm2, aopd_pvm3, aopd_pvm4, aopd_mpvm1, aopd_mpvm2, "
            "aopd_mpvm3, aopd_mpvm4, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_numeris, "
            "aopd_numeris_pav) VALUES ('" + id + "', " + l + ")");
}

std::vector<std::string> JournalDb::journal(const std::string& where) {
    db::ResultSet r = rows(
        "SELECT bzd_spl_id, bzd_debetas, bzd_kreditas, bzd_tipas, bzd_dok_nr, bzd_dengiamas_dok_nr, bzd_turinys, bzd_eilnr "
        "FROM bzurnalas_d WHERE " + where + " ORDER BY bzd_id");
    std::vector<std::string> out;
    for (const db::Row& row : r.rows) {
        auto t = [](const db::Value& v) { return v.is_null() ? std::string("null") : std::string(tk::rtrim(v.text())); };
        // A row with a non-zero debit, even a negative one, prints as D with that amount and its
        // credit is not shown; any other row prints as K, including one with both sides zero.
        bool debit = !row[1].decimal().is_zero();
        out.push_back(t(row[0]) + (debit ? " D " : " K ") + (debit ? row[1] : row[2]).decimal().round(2).str() + " " +
                      t(row[3]) + " " + t(row[4]) + "|" + t(row[5]) + "|" + t(row[6]) + "|" + t(row[7]));
    }
    return out;
}

std::vector<std::string> JournalDb::dialogs() const {
    std::vector<std::string> out;
    for (const ui::Recording::Event& e : rec.events())
        if (e.kind == ui::Recording::Kind::Dialog || e.kind == ui::Recording::Kind::Message) out.push_back(e.text);
    return out;
}

// Recognises SQL errors by the exact caption and counts those since the fixture was built.
size_t JournalDb::sql_errors() const {
    size_t n = 0;
    for (const ui::Dialog& d : rec.dialogs()) n += d.caption == "SQL klaida";
    return n;
}

// COUNT(*) always yields a row, so -1 means the query failed, while 0 means no rows. The argument
// follows FROM directly and may carry a WHERE clause.
int64_t JournalDb::count(const std::string& table) {
    db::ResultSet r = rows("SELECT COUNT(*) FROM " + table);
    return r.empty() ? -1 : r.rows[0][0].integer();
}

}  // namespace journal_test
