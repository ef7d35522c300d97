// The null-price fix on the catalogue and the per-warehouse rows, the search key of a product, and
// the writing of many rows' values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/fixers_fixture.h"

namespace {

using fixers_test::FixersDb;

class TkFixersKainaNull : public FixersDb {
protected:
    void SetUp() override {
        // Step 1.50 widens the prices to six decimals, once the base schema's indexes on them are gone.
        // T2 has no VAT rate.
        std::string widen = "DROP INDEX prekes.IX_PRE_KAINA_A\nGO\nDROP INDEX prekes.IX_PRE_KAINA_AP\nGO\n"
                            "DROP INDEX likuciai.IX_lik_kaina_a\nGO\nDROP INDEX likuciai.IX_lik_kaina_ap\nGO\n";
        for (const char* level : {"a", "ap", "b", "bp", "c", "cp"})
            for (const char* t : {"prekes pre", "likuciai lik"}) {
                std::string table(t);
                size_t sp = table.find(' ');
                widen += "ALTER TABLE " + table.substr(0, sp) + " ALTER COLUMN " + table.substr(sp + 1) + "_kaina_" +
                         level + " numeric(14,6) NULL\nGO\n";
            }
        run(widen +
            "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS1', 'Bandymų')\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('T1', 'Prekė', 1, 21)\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('T2', 'Be PVM', 1, NULL)\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES ('T1', 'TS1')\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES ('T2', 'TS1')\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES (NULL, 'TS1')");
    }
    // Level A takes the given prices, B twice and C three times them, in every row.
    void prices(const char* net, const char* gross) {
        db::Decimal n = db::Decimal::of(net), g = db::Decimal::of(gross);
        db::Params p{{"n", n}, {"g", g}, {"n2", n * db::Decimal(2)}, {"g2", g * db::Decimal(2)},
                     {"n3", n * db::Decimal(3)}, {"g3", g * db::Decimal(3)}};
        run("UPDATE prekes SET pre_kaina_a = ?n, pre_kaina_ap = ?g, pre_kaina_b = ?n2, pre_kaina_bp = ?g2, "
            "pre_kaina_c = ?n3, pre_kaina_cp = ?g3, pre_kaina_s = NULL, pre_kaina_p = 10.005 "
            "WHERE pre_id IN ('T1', 'T2')",
            p);
        run("UPDATE likuciai SET lik_kaina_a = ?n, lik_kaina_ap = ?g, lik_kaina_b = ?n2, lik_kaina_bp = ?g2, "
            "lik_kaina_c = ?n3, lik_kaina_cp = ?g3, lik_kaina_s = NULL, lik_kaina_sp = NULL",
            p);
    }
    // A trigger in the server's own form, made past the session (which is told of nothing).
    void native_trigger(const std::string& table, const std::string& body) {
        ASSERT_GT(db.conn().execute_native("CREATE FUNCTION t_" + table + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN " +
                                           body + " END $$"),
                  0) << db.conn().last_error();
        ASSERT_GT(db.conn().execute_native("CREATE TRIGGER t_" + table + " AFTER INSERT ON " + table +
                                           " FOR EACH STATEMENT EXECUTE FUNCTION t_" + table + "()"),
                  0) << db.conn().last_error();
    }
    // The statements one run of the fix sends.
    long long sent_by_fix() {
        long long sent = s.ss->round_trips();
        tk::kaina_null(s);
        return s.ss->round_trips() - sent;
    }
    // The net and gross prices of levels A, B and C of one row: "net gross | net gross | net gross".
    std::string levels(const std::string& table, const std::string& where) {
        std::string pre = table == "prekes" ? "pre" : "lik";
        std::string cols;
        for (const char* level : {"a", "b", "c"})
            cols += std::string(cols.empty() ? "" : ", ") + pre + "_kaina_" + level + ", " + pre + "_kaina_" + level + "p";
        db::ResultSet r = rows("SELECT " + cols + " FROM " + table + " WHERE " + where);
        if (r.empty()) return "";
        std::string out;
        for (size_t i = 0; i < 6; ++i) out += (i == 0 ? "" : i % 2 ? " " : " | ") + r.rows[0][i].text();
        return out;
    }
};

TEST_F(TkFixersKainaNull, RederivesLevelsABAndCByTheModeOnCatalogueAndRows) {
    constexpr const char* kUnchanged = "10.000000 0.000000 | 20.000000 0.000000 | 30.000000 0.000000";
    struct Case {
        db::Value mode;
        const char *net, *gross, *expected;
        // The product without a VAT rate: what needs no rate (the rounding of the master price) is
        // done, the twin derived through the rate keeps its value.
        const char* no_vat;
    };
    const Case cases[] = {
        // Net rounded half away from zero, then gross.
        {int64_t(2), "10.005", "0",
         "10.010000 12.112100 | 20.010000 24.212100 | 30.020000 36.324200",
         "10.010000 0.000000 | 20.010000 0.000000 | 30.020000 0.000000"},
        // Gross rounded, then net.
        {int64_t(3), "0", "12.345", "10.206612 12.350000 | 20.404959 24.690000 | 30.611570 37.040000",
         "0.000000 12.350000 | 0.000000 24.690000 | 0.000000 37.040000"},
        {int64_t(4), "0", "12.345", "10.206612 12.350000 | 20.404959 24.690000 | 30.611570 37.040000",
         "0.000000 12.350000 | 0.000000 24.690000 | 0.000000 37.040000"},
        {int64_t(1), "10", "0", "10.000000 12.100000 | 20.000000 24.200000 | 30.000000 36.300000", kUnchanged},
        {int64_t(0), "10", "0", "10.000000 12.100000 | 20.000000 24.200000 | 30.000000 36.300000",
         kUnchanged},  // 0 as 1
        // The twin already fits the master as it was before rounding: it is derived again from the
        // rounded master.
        {int64_t(2), "10.005", "12.10605",
         "10.010000 12.112100 | 20.010000 24.212100 | 30.020000 36.324200",
         "10.010000 12.106050 | 20.010000 24.212100 | 30.020000 36.318150"},
        {int64_t(3), "10.202479", "12.345", "10.206612 12.350000 | 20.404959 24.690000 | 30.611570 37.040000",
         "10.202479 12.350000 | 20.404958 24.690000 | 30.607437 37.040000"},
        // Only nulls cleared.
        {int64_t(5), "10", "0", kUnchanged, kUnchanged},
        {db::Value(), "10", "0", kUnchanged, kUnchanged},
    };
    for (const Case& c : cases) {
        prices(c.net, c.gross);
        // What the rows held before: kept where no VAT rate is known.
        std::string before = levels("likuciai", "lik_pre_id IS NULL");
        s.para["para_6"] = c.mode;
        tk::kaina_null(s);
        std::string mode = c.mode.is_null() ? "null" : c.mode.text();
        EXPECT_EQ(levels("prekes", "pre_id = 'T1'"), c.expected) << "mode " << mode;
        EXPECT_EQ(levels("likuciai", "lik_pre_id = 'T1'"), c.expected) << "mode " << mode;
        // A row without its product keeps its prices; only its nulls are cleared.
        EXPECT_EQ(levels("likuciai", "lik_pre_id IS NULL"), before) << "mode " << mode;
        EXPECT_EQ(levels("prekes", "pre_id = 'T2'"), c.no_vat) << "mode " << mode;
        EXPECT_EQ(levels("likuciai", "lik_pre_id = 'T2'"), c.no_vat) << "mode " << mode;
        EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_kaina_s IS NULL OR lik_kaina_sp IS NULL"), "0");
        EXPECT_EQ(one("SELECT pre_kaina_s FROM prekes WHERE pre_id = 'T1'"), "0.0000");
        // Levels P and S are never re-derived.
        EXPECT_EQ(one("SELECT pre_kaina_p FROM prekes WHERE pre_id = 'T1'"), "10.0050");
    }
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersKainaNull, AConsistentRowIsNotWrittenAgainNorReadWhileNothingCouldHaveChangedIt) {
    // A table whose trigger writes a price, as a table of another package might have.
    run("CREATE TABLE zurnalas (z_id int NULL)");
    native_trigger("zurnalas", "UPDATE prekes SET pre_kaina_ap = 0 WHERE pre_id = 'T1'; RETURN NULL;");
    run("CREATE VIEW v_kainos AS SELECT pre_id, pre_pav, pre_tipas, pre_kaina_ap FROM prekes");
    prices("10.005", "0");
    s.para["para_6"] = int64_t(2);
    tk::kaina_null(s);
    auto version = [&] {
        std::vector<db::ResultSet> out;
        db.conn().execute_native("SELECT xmin::text FROM prekes WHERE pre_id = 'T1'", {}, &out);
        return out.at(0).rows.at(0).at(0).text();
    };
    std::string before = version();
    // One read of each table tells that nothing is to be written, so no update is sent; the
    // catalogue read after it tells which tables a statement may write without reaching these two.
    EXPECT_EQ(sent_by_fix(), 3);
    EXPECT_EQ(version(), before);
    // Until a statement may have changed them, a run would find the same: it sends nothing.
    EXPECT_EQ(sent_by_fix(), 0);
    EXPECT_FALSE(tk::exec(s, "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS2', 'Kitas')"));
    EXPECT_FALSE(tk::exec(s, "SELECT pre_kaina_a FROM prekes"));
    EXPECT_EQ(sent_by_fix(), 0);
    const std::string fixed = "10.010000 12.112100 | 20.010000 24.212100 | 30.020000 36.324200";
    struct Change {
        const char* what;
        std::string sql;
    } changes[] = {
        {"a price", "UPDATE prekes SET pre_kaina_ap = 0 WHERE pre_id = 'T1'"},
        {"through a trigger", "INSERT INTO zurnalas (z_id) VALUES (1)"},
        {"a procedure run", "EXEC dbo.nera"},
    };
    for (const Change& c : changes) {
        tk::exec(s, c.sql);
        EXPECT_GT(sent_by_fix(), 0) << c.what;  // read again, and fixed where something changed
        EXPECT_EQ(levels("prekes", "pre_id = 'T1'"), fixed) << c.what;
        sent_by_fix();
        EXPECT_EQ(sent_by_fix(), 0) << c.what;
    }
    // A view's name is taken: a table made under it fails, and a row written through it is a change.
    EXPECT_TRUE(tk::exec(s, "CREATE TABLE v_kainos (x int)"));
    tk::exec(s, "UPDATE v_kainos SET pre_kaina_ap = 0 WHERE pre_id = 'T1'");
    EXPECT_GT(sent_by_fix(), 0);
    EXPECT_EQ(levels("prekes", "pre_id = 'T1'"), fixed);
    // Another price mode is another fix.
    s.para["para_6"] = int64_t(3);
    EXPECT_GT(sent_by_fix(), 0);
    // A fix whose statement failed is run whole again the next time.
    s.para["para_6"] = int64_t(1);
    rec.reset();
    tk::exec(s, "UPDATE prekes SET pre_kaina_a = 99999999 WHERE pre_id = 'T1'");
    tk::kaina_null(s);
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_GT(sent_by_fix(), 2);
    EXPECT_EQ(sql_errors(), 2u);
}

TEST_F(TkFixersKainaNull, AnotherColumnOfATableWithOnlyItsHistoryTriggersChangesNothingItReads) {
    run("CREATE TABLE istorija (ist_id int IDENTITY (1, 1) NOT NULL, ist_lent varchar(35) NULL, ist_lent_id varchar(15) NULL, "
        "ist_pav varchar(35) NULL, ist_old varchar(150) NULL, ist_new varchar(150) NULL, ist_rdata datetime NULL, "
        "ist_koregavo char(10) NULL)");
    run("DO $$ BEGIN PERFORM compat.history_trigger('prekes', 'pre'); END $$");
    prices("10.01", "12.1121");  // in place for price mode 2 but for the null prices
    s.para["para_6"] = int64_t(2);
    tk::kaina_null(s);
    const long long reread = 3;  // both tables, and the catalogue once nothing was to be written
    EXPECT_EQ(sent_by_fix(), reread);
    EXPECT_EQ(sent_by_fix(), 0);
    // Recorded in the history, which is all the history trigger writes.
    EXPECT_FALSE(tk::exec(s, "UPDATE prekes SET pre_pav = 'Kita', pre_koregavo = 'X' WHERE pre_id = 'T1'"));
    EXPECT_FALSE(tk::exec(s, "UPDATE likuciai SET lik_san_id = 'TS1' WHERE lik_pre_id = 'T1'"));
    EXPECT_EQ(one("SELECT count(*) FROM istorija WHERE ist_pav = 'pre_pav'"), "1");
    EXPECT_EQ(sent_by_fix(), 0);
    tk::exec(s, "UPDATE prekes SET pre_kaina_ap = 0, pre_koregavo = 'X' WHERE pre_id = 'T1'");
    EXPECT_GT(sent_by_fix(), 0);  // read again, and the price derived again
    EXPECT_EQ(levels("prekes", "pre_id = 'T1'"), "10.010000 12.112100 | 20.020000 24.224200 | 30.030000 36.336300");
    EXPECT_EQ(sent_by_fix(), reread);
    // A key that refers to another column of the catalogue and follows its updates: the update goes
    // on to the referring table, whatever that one's triggers then do.
    run("CREATE TABLE kodai (k_pav char(80) NULL)");
    tk::exec(s, "ALTER TABLE prekes ADD CONSTRAINT UQ_prekes_pav UNIQUE (pre_pav)");
    tk::exec(s, "ALTER TABLE kodai ADD CONSTRAINT FK_kodai_prekes FOREIGN KEY (k_pav) REFERENCES prekes (pre_pav) "
                "ON UPDATE CASCADE");
    EXPECT_EQ(sent_by_fix(), reread);
    tk::exec(s, "UPDATE prekes SET pre_pav = 'Trečia' WHERE pre_id = 'T1'");
    EXPECT_EQ(sent_by_fix(), reread);
    // A history log with a trigger of its own: a history trigger may then write anything.
    tk::exec(s, "ALTER TABLE kodai DROP CONSTRAINT FK_kodai_prekes");
    native_trigger("istorija", "RETURN NULL;");
    tk::exec(s, "UPDATE prekes SET pre_pav = 'Ketvirta' WHERE pre_id = 'T1'");
    EXPECT_EQ(sent_by_fix(), reread);
    tk::exec(s, "UPDATE prekes SET pre_pav = 'Penkta' WHERE pre_id = 'T1'");
    EXPECT_EQ(sent_by_fix(), reread);
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersKainaNull, WithoutAHistoryLogAHistoryTriggersTableIsWrittenWithoutConsequence) {
    // Before the log exists a history trigger's write fails, and the statement that set it off.
    run("DO $$ BEGIN PERFORM compat.history_trigger('sandeliai', 'san'); END $$");
    prices("10.01", "12.1121");
    s.para["para_6"] = int64_t(2);
    tk::kaina_null(s);
    const long long reread = 3;
    EXPECT_EQ(sent_by_fix(), reread);
    EXPECT_TRUE(tk::exec(s, "UPDATE sandeliai SET san_pav = 'Kitas' WHERE san_id = 'TS1'"));
    tk::exec(s, "DO $$ BEGIN PERFORM compat.history_trigger('sandeliai', 'san'); END $$");
    EXPECT_EQ(sent_by_fix(), 0);
    // Made as a table, the log takes what they write and nothing else.
    tk::exec(s, "CREATE TABLE istorija (ist_id int IDENTITY (1, 1) NOT NULL, ist_lent varchar(35) NULL, "
                "ist_lent_id varchar(15) NULL, ist_pav varchar(35) NULL, ist_old varchar(150) NULL, "
                "ist_new varchar(150) NULL, ist_rdata datetime NULL, ist_koregavo char(10) NULL)");
    EXPECT_FALSE(tk::exec(s, "UPDATE sandeliai SET san_pav = 'Trečias', san_koregavo = 'X' WHERE san_id = 'TS1'"));
    EXPECT_EQ(one("SELECT count(*) FROM istorija WHERE ist_pav = 'san_pav'"), "1");
    EXPECT_EQ(sent_by_fix(), 0);
    // Dropped, the log is missing again; a view of its name would take the history triggers' rows
    // into the tables it shows.
    tk::exec(s, "DROP TABLE istorija");
    EXPECT_EQ(sent_by_fix(), 0);
    tk::exec(s, "CREATE VIEW istorija AS SELECT pre_id AS ist_lent FROM prekes");
    EXPECT_EQ(sent_by_fix(), reread);
    EXPECT_EQ(sql_errors(), 1u);
}

TEST_F(TkFixersKainaNull, AFailingStatementShowsItsDialogAndTheOthersAreStillSent) {
    prices("10", "0");
    // Level A's gross twin of T1 does not fit the column.
    run("UPDATE prekes SET pre_kaina_a = 99999999 WHERE pre_id = 'T1'");
    s.para["para_6"] = int64_t(1);
    tk::kaina_null(s);
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_EQ(levels("prekes", "pre_id = 'T1'"), "99999999.000000 0.000000 | 20.000000 24.200000 | 30.000000 36.300000");
    EXPECT_EQ(levels("likuciai", "lik_pre_id = 'T1'"), "10.000000 12.100000 | 20.000000 24.200000 | 30.000000 36.300000");
}

class TkFixersPaieska : public FixersDb {
protected:
    void SetUp() override {
        // Step 1.48 adds the description, step 1.60 the search key.
        run("ALTER TABLE prekes ADD pre_aprasymas char(254) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')\nGO\n"
            "ALTER TABLE prekes ADD pre_paieska char(899) COLLATE Lithuanian_CI_AS NULL\nGO\n"
            "INSERT INTO prekes (pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas) "
            "VALUES ('T1', 'AB-1', ' ', 'Oil 5W/30', '')\nGO\n"
            "INSERT INTO prekes (pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas) "
            "VALUES ('T2', '-', 'G.7', '  ', 'Su aprašymu. 2')");
        s.para["para_87"] = "* -/.*    ";
    }
    void add_copies() {
        // Step 5.73 adds the stripped copies of the codes.
        run("ALTER TABLE prekes ADD pre_code_p char(25) COLLATE Lithuanian_CI_AS NULL\nGO\n"
            "ALTER TABLE prekes ADD pre_gamkodas_p char(25) COLLATE Lithuanian_CI_AS NULL");
    }
    std::string key(const char* id) {
        return joined("SELECT RTRIM(pre_paieska), RTRIM(pre_code_p), RTRIM(pre_gamkodas_p) FROM prekes "
                      "WHERE pre_id = ?id",
                      {{"id", std::string(id)}});
    }
};

TEST_F(TkFixersPaieska, BuildsTheKeyFromStrippedTexts) {
    add_copies();
    EXPECT_TRUE(tk::update_pre_paieska(s, "T1"));
    EXPECT_TRUE(tk::update_pre_paieska(s, "T2"));
    EXPECT_EQ(key("T1"), "AB1||Oil5W30||;AB1;;");
    // A code of removable characters still adds its separator; a blank name adds nothing.
    EXPECT_EQ(key("T2"), "||G7||Suaprašymu2;;G7;");
    EXPECT_EQ(s.current(), "c_pre_u999");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersPaieska, BeforeTheCopiesExistTheUpdateFailsAndWritesNothing) {
    EXPECT_TRUE(tk::update_pre_paieska(s, "T1"));
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_EQ(one("SELECT pre_paieska FROM prekes WHERE pre_id = 'T1'"), "null");
}

TEST_F(TkFixersPaieska, AnUnknownOrBlankIdWritesNothing) {
    add_copies();
    for (const char* id : {"NERA", "", " "}) EXPECT_TRUE(tk::update_pre_paieska(s, std::string(id)));
    EXPECT_EQ(one("SELECT COUNT(*) FROM prekes WHERE pre_paieska IS NOT NULL"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

}  // namespace

namespace {

// Many rows' values in few statements: a statement that the server refuses is sent again row by
// row, so that only the row it refuses shows its dialog and the others are written.
class TkUpdateRows : public FixersDb {};

TEST_F(TkUpdateRows, OnlyTheRowThatFailsShowsItsDialog) {
    std::vector<tk::KeyedRow> written;
    for (int i = 1; i <= 7; ++i) {
        const std::string id = "U" + std::to_string(i);
        run("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES (?id, 'Sena', 1)", {{"id", id}});
        // The fifth name is wider than the column.
        written.push_back({db::Value(id), {db::Value(i == 5 ? std::string(200, 'x') : "Nauja " + std::to_string(i)),
                                           db::Value(db::Decimal(i))}});
    }
    EXPECT_EQ(tk::update_rows(s, "prekes", "pre_id", {"pre_pav", "pre_kaina_a"}, written, 3), 1u);
    EXPECT_EQ(sql_errors(), 1u);
    db::ResultSet r = rows("SELECT RTRIM(pre_pav), pre_kaina_a FROM prekes WHERE pre_id LIKE 'U_' ORDER BY pre_id");
    std::string all;
    for (const auto& row : r.rows) all += row[0].text() + "=" + row[1].decimal().normalized().str() + ";";
    EXPECT_EQ(all, "Nauja 1=1;Nauja 2=2;Nauja 3=3;Nauja 4=4;Sena=0;Nauja 6=6;Nauja 7=7;");
    // Rows whose key names none write nothing and fail nothing.
    EXPECT_EQ(tk::update_rows(s, "prekes", "pre_id", {"pre_pav"}, {{db::Value("NERA"), {db::Value("X")}}}), 0u);
    EXPECT_EQ(sql_errors(), 1u);
}

}  // namespace
