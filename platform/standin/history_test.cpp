// The change-history trigger of the fixed scripts (compat.history_trigger) against a reference
// that reads every changed row as JSON: the reference cannot read a column by the wrong type or
// miss one the table gained, so the recording body must write what it writes, row for row and in
// the same order, for every form of value a history text takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/standin_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The reference, the contract written out row by row: each old and new row turned into JSON, each
// value's history text made from its JSON text, one row a changed column, rows in the order of
// their keys' texts.
constexpr const char* kReference = R"sql(
CREATE FUNCTION history_ref_text(form text, width integer, v text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE form
        WHEN 'char' THEN rpad(v, width)
        WHEN 'datetime' THEN compat.to_text(v::timestamp)
        WHEN 'date' THEN compat.to_text(v::date)
        WHEN 'money' THEN compat.to_text(v::numeric::compat.money)
        WHEN 'decimal' THEN compat.to_text(v::numeric)
        WHEN 'float' THEN compat.float_text(v::double precision, 0)
        ELSE v END
$$;
CREATE FUNCTION history_ref_rows() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    id_col text := lower(TG_ARGV[0]) || '_id';
    by_col text := lower(TG_ARGV[0]) || '_koregavo';
    one boolean := false;
    k record;
    p record;
    c record;
    was text;
    now_ text;
BEGIN
    SELECT form, width INTO k FROM compat.history_columns(TG_RELID) WHERE name = id_col;
    IF TG_OP = 'UPDATE' THEN
        one := (SELECT count(*) FROM deleted) = 1 AND (SELECT count(*) FROM inserted) = 1;
    END IF;
    FOR p IN EXECUTE CASE TG_OP
            WHEN 'DELETE' THEN 'SELECT to_jsonb(o) AS old, NULL::jsonb AS new, to_jsonb(o) AS r FROM deleted o ORDER BY to_jsonb(o) ->> $2'
            ELSE 'SELECT to_jsonb(o) AS old, to_jsonb(n) AS new, to_jsonb(n) AS r FROM deleted o JOIN inserted n '
                 'ON $1 OR to_jsonb(o) ->> $2 = to_jsonb(n) ->> $2 ORDER BY to_jsonb(n) ->> $2' END
            USING one, id_col LOOP
        FOR c IN SELECT * FROM compat.history_columns(TG_RELID) ORDER BY n LOOP
            was := history_ref_text(c.form, c.width, p.old ->> c.name);
            now_ := history_ref_text(c.form, c.width, p.new ->> c.name);
            IF (TG_OP = 'DELETE' AND was IS NOT NULL)
               OR (TG_OP = 'UPDATE' AND ((rtrim(was) COLLATE compat."Lithuanian_CI_AS" <> rtrim(now_) AND p.r ->> by_col IS NOT NULL)
                                         OR (now_ IS NULL AND was IS NOT NULL))) THEN
                INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
                VALUES (TG_TABLE_NAME, left(history_ref_text(k.form, k.width, p.r ->> id_col), 10), c.name, left(was, 150),
                        left(now_, 150), compat.getdate(), left(p.r ->> by_col, 10));
            END IF;
        END LOOP;
    END LOOP;
    RETURN NULL;
END
$$;
)sql";

struct Case {
    const char* what;
    const char* sql;  // T-SQL, or PostgreSQL's own where it starts with "pg:"
    bool records;     // whether the statement records anything: a comparison of nothing shows nothing
};

struct StandinHistory : ::testing::Test {
    testing_support::StandinDb db;

    void ok(const std::string& sql) { ASSERT_GT(db.conn().execute(sql), 0) << db.conn().last_error() << "\n in: " << sql; }
    void native(const std::string& sql) {
        ASSERT_GT(db.conn().execute_native(sql), 0) << db.conn().last_error() << "\n in: " << sql;
    }
    // What istorija holds, "table|key|column|old|new|login" a row in the order written (null as
    // "~"), emptied after.
    Lines history() {
        std::vector<db::ResultSet> out;
        EXPECT_GT(db.conn().execute_native("SELECT ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_koregavo, "
                                           "ist_rdata FROM istorija ORDER BY ist_id",
                                           {}, &out),
                  0)
            << db.conn().last_error();
        Lines lines;
        for (const db::Row& r : out.at(0).rows) {
            EXPECT_FALSE(r[6].is_null()) << "a history row without its time";
            std::string l;
            for (size_t k = 0; k < 6; ++k) l += (k ? "|" : "") + (r[k].is_null() ? std::string("~") : std::string(r[k].text()));
            lines.push_back(l);
        }
        native("DELETE FROM istorija");
        return lines;
    }
    // The triggers of `table` made by the fixed script, or running the reference instead.
    void triggers(const std::string& table, const std::string& prefix, bool reference) {
        native("SELECT compat.history_trigger('" + table + "', '" + prefix + "')");
        if (!reference) return;
        const std::string tr = "tr_" + prefix + "_istorija";
        native("DROP TRIGGER " + tr + " ON " + table + "; DROP TRIGGER " + tr + "_del ON " + table);
        native("CREATE TRIGGER " + tr + " AFTER UPDATE ON " + table +
               " REFERENCING OLD TABLE AS deleted NEW TABLE AS inserted FOR EACH STATEMENT EXECUTE FUNCTION "
               "history_ref_rows('" + prefix + "')");
        native("CREATE TRIGGER " + tr + "_del AFTER DELETE ON " + table +
               " REFERENCING OLD TABLE AS deleted FOR EACH STATEMENT EXECUTE FUNCTION history_ref_rows('" + prefix + "')");
    }
    // Runs the cases on `table` as `fresh` makes it, under the reference and then under the fixed
    // script's trigger: each case must record alike, and something where it says so (unless the
    // table was given more rows, `filler`). Returns what the fixed script's trigger recorded, case
    // by case.
    std::vector<Lines> compare(const std::vector<Case>& cases, const std::string& table, const std::string& prefix,
                               std::vector<std::string> fresh, const std::string& filler = {}) {
        if (!filler.empty()) fresh.push_back(filler);
        std::vector<Lines> got[2];
        for (bool reference : {true, false}) {
            native("DROP TABLE IF EXISTS " + table);
            for (const std::string& sql : fresh) run(sql);
            triggers(table, prefix, reference);
            history();
            for (const Case& c : cases) {
                run(c.sql);
                got[reference].push_back(history());
            }
        }
        for (size_t k = 0; k < cases.size(); ++k) {
            EXPECT_EQ(got[false][k], got[true][k]) << cases[k].what;
            if (filler.empty()) {
                EXPECT_EQ(!got[true][k].empty(), cases[k].records) << cases[k].what;
            }
        }
        return got[false];
    }
    void run(const std::string& sql) {
        if (sql.rfind("pg:", 0) == 0) native(sql.substr(3));
        else ok(sql);
    }
    void SetUp() override {
        ok("CREATE TABLE istorija (ist_id int IDENTITY (1, 1) NOT NULL, ist_lent varchar(35) NULL, "
           "ist_lent_id varchar(15) NULL, ist_pav varchar(35) NULL, ist_old varchar(150) NULL, "
           "ist_new varchar(150) NULL, ist_rdata datetime NULL, ist_koregavo char(10) NULL)");
        native(kReference);
    }
};

// Each form of value, in statements of one row and of several, through the columns a table has
// when the trigger fires; the rows are recorded by the key's text (10 before 9).
TEST_F(StandinHistory, RecordsWhatTheRowByRowReadingRecords) {
    const std::vector<Case> cases = {
        {"char, one row", "UPDATE hist_t SET ht_ch = 'ab' WHERE ht_id = 9", true},
        {"varchar of several rows, one changed in letter case only",
         "UPDATE hist_t SET ht_vc = CASE ht_id WHEN 9 THEN upper(ht_vc) ELSE ht_vc + ' x' END", true},
        {"whole numbers and bits", "UPDATE hist_t SET ht_int = ht_int + 1, ht_bit = 1 - ht_bit", true},
        {"datetime and date", "UPDATE hist_t SET ht_dt = '2024-02-29T23:59:59.997', ht_d = '2024-03-01'", true},
        {"money", "UPDATE hist_t SET ht_m = ht_m * 2 + 0.0001", true},
        {"a decimal whose value stays and whose scale changes", "pg:UPDATE hist_t SET ht_lais = 1.50", true},
        {"a decimal of the same text", "pg:UPDATE hist_t SET ht_lais = 1.50", false},
        {"float and real", "UPDATE hist_t SET ht_fl = ht_fl / 3, ht_re = 0.1", true},
        {"float of the same value", "UPDATE hist_t SET ht_fl = ht_fl * 1", false},
        {"values of no listed form", "UPDATE hist_t SET ht_uid = '6F9619FF-8B86-D011-B42D-00C04FC964FF', ht_tm = '10:00:01'", true},
        {"a long text alone", "UPDATE hist_t SET ht_txt = 'kitas'", false},
        {"a null becoming a value", "UPDATE hist_t SET ht_vc = 'naujas', ht_int = 7 WHERE ht_id = 11", false},
        {"a value becoming null, with and without a login", "UPDATE hist_t SET ht_m = NULL, ht_ch = NULL WHERE ht_id IN (9, 11)", true},
        {"a change by no login records only what became null",
         "UPDATE hist_t SET ht_koregavo = NULL, ht_int = 5, ht_vc = NULL WHERE ht_id = 10", true},
        {"a column added after the trigger was made", "ALTER TABLE hist_t ADD ht_naujas varchar(10) NULL", false},
        {"... from null", "UPDATE hist_t SET ht_naujas = 'a'", false},
        {"... changed", "UPDATE hist_t SET ht_naujas = 'b' + CAST(ht_id AS varchar(5))", true},
        {"a column dropped after", "ALTER TABLE hist_t DROP COLUMN ht_tm", false},
        {"... the rest still recorded", "UPDATE hist_t SET ht_int = 2 * ht_id, ht_ch = 'z'", true},
        {"a key changed in a one-row update pairs the row", "UPDATE hist_t SET ht_id = 12, ht_vc = 'k' WHERE ht_id = 9", true},
        {"keys changed in a larger update pair nothing", "UPDATE hist_t SET ht_id = ht_id + 100, ht_vc = 'z'", false},
        {"a delete of several rows", "DELETE FROM hist_t WHERE ht_id IN (110, 112)", true},
        {"a delete of the added rows", "DELETE FROM hist_t WHERE ht_id >= 10000", false},
        {"rows to go on with", "INSERT INTO hist_t (ht_id, ht_int, ht_vc, ht_koregavo) VALUES (1, 1, 'a', 'x'), (2, 2, 'b', 'y')", false},
        {"the key column dropped", "ALTER TABLE hist_t DROP COLUMN ht_id", false},
        {"... a larger update pairs nothing", "UPDATE hist_t SET ht_vc = 'q'", false},
        {"... a one-row update records without a key", "UPDATE hist_t SET ht_vc = 'r' WHERE ht_int = 2", true},
        {"... a one-row delete too", "DELETE FROM hist_t WHERE ht_int = 1", true},
    };
    const std::vector<std::string> fresh = {
        "CREATE TABLE hist_t (ht_id int NOT NULL, ht_ch char(6) NULL, ht_vc varchar(20) NULL, ht_int int NULL, "
        "ht_bit bit NULL, ht_dt datetime NULL, ht_d date NULL, ht_m money NULL, ht_fl float NULL, ht_re real NULL, "
        "ht_uid uniqueidentifier NULL, ht_tm time NULL, ht_txt text NULL, ht_koregavo char(10) NULL)",
        "pg:ALTER TABLE hist_t ADD ht_lais numeric",
        "INSERT INTO hist_t (ht_id, ht_ch, ht_vc, ht_int, ht_bit, ht_dt, ht_d, ht_m, ht_fl, ht_re, ht_uid, ht_tm, "
        "ht_txt, ht_koregavo) VALUES "
        "(9, 'abc', 'Devyni', 9, 0, '2024-01-05T10:30:10.123', '2024-01-05', 12.5, 1234567.891, 2.5, NULL, "
        "'09:15:00', 'tekstas', 'jonas'), "
        "(10, 'de', 'Dešimt ąž', -10, 1, '2023-12-31T00:00:00', '2023-12-31', 0.125, 1e-7, 0.5, "
        "'00000000-0000-0000-0000-000000000001', '23:59:59', NULL, 'ona'), "
        "(11, 'f', NULL, NULL, NULL, NULL, NULL, 3, 0, 1, NULL, NULL, NULL, NULL)",
        "pg:UPDATE hist_t SET ht_lais = 1.5"};
    const std::vector<Lines> got = compare(cases, "hist_t", "ht", fresh);
    // Written out for a few, so that what both write is seen to be right.
    EXPECT_EQ(got[0], Lines{"hist_t|9|ht_ch|abc   |ab    |jonas     "});
    EXPECT_EQ(got[1], (Lines{"hist_t|10|ht_vc|Dešimt ąž|Dešimt ąž x|ona       "}));
    EXPECT_EQ(got[5], (Lines{"hist_t|10|ht_lais|1.5|1.50|ona       ", "hist_t|9|ht_lais|1.5|1.50|jonas     "}));
    // A statement of a hundred rows or more is recorded another way, to the same rows; the added
    // rows (every third without a login) take keys that a key changed by 100 does not meet.
    compare(cases, "hist_t", "ht", fresh,
            "pg:INSERT INTO hist_t (ht_id, ht_ch, ht_vc, ht_int, ht_bit, ht_dt, ht_d, ht_m, ht_fl, ht_re, ht_tm, ht_txt, "
            "ht_koregavo, ht_lais) SELECT 10000 + 200 * k, 'f' || k, 'Eil ' || k, k, k % 2, timestamp '2024-01-01' + k * "
            "interval '1 hour 1.5 seconds', date '2024-01-01' + k, k * 1.25, k / 7.0, k / 3.0, time '08:00' + k * interval "
            "'1 minute', 'tekstas', CASE WHEN k % 3 > 0 THEN 'f' || k END, 1.5 FROM generate_series(0, 149) k");
}

// A table whose key is a text: rows pair by the key as written, so a key changed in letter case
// only by a larger update pairs nothing (the one key that stays pairs), and rows are recorded in
// the order of the keys' texts.
TEST_F(StandinHistory, TextKeysPairAsWritten) {
    const std::vector<Case> cases = {
        {"keys of several rows in letter case", "UPDATE hist_k SET hk_id = upper(hk_id), hk_pav = 'x'", true},
        {"several rows by their keys", "UPDATE hist_k SET hk_pav = hk_pav + '!'", true},
        {"a delete", "DELETE FROM hist_k", true},
    };
    const std::vector<std::string> fresh = {
        "CREATE TABLE hist_k (hk_id char(4) COLLATE Lithuanian_CI_AS NOT NULL, hk_pav varchar(10) NULL, "
        "hk_koregavo varchar(10) NULL)",
        "INSERT INTO hist_k VALUES ('b', 'B', 'x'), ('a', 'A', 'y'), ('B0', 'C', 'z')"};
    EXPECT_EQ(compare(cases, "hist_k", "hk", fresh)[0], Lines{"hist_k|B0  |hk_pav|C|x|z         "});
    compare(cases, "hist_k", "hk", fresh,
            "pg:INSERT INTO hist_k SELECT 'f' || k, 'P' || k, CASE WHEN k % 3 > 0 THEN 'f' || k END FROM generate_series(0, 149) k");
}

}  // namespace
