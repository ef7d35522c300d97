// SQL Server behaviour that the steps rely on, sent as T-SQL through the connection to a fresh
// stand-in database.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/standin/tool/cluster.h"
#include "testing/standin_fixture.h"

namespace {

// Sends T-SQL through the database connection and checks that results, catalogue rows and error
// texts are those of SQL Server. The fixture holds the database under test; its helpers send a
// batch, report the driver's error together with the SQL, and turn the last result set into row
// texts that compare with plain strings. Some tests build their own tables step by step, one
// parameterised test runs a table of set-up, batch and expected answer, and the schema probes
// share tables made before each test. PostgreSQL's own catalogue and statistics are read with
// native statements where T-SQL can't show the effect.
class Standin : public ::testing::Test {
protected:
    testing_support::StandinDb db;

    // A return code above zero counts as success throughout these tests. The check is an EXPECT,
    // so a failed statement is reported with its text and the test goes on; later failures in the
    // same test may only follow from the first.
    void ok(std::string_view sql, const db::Params& p = {}) {
        int rc = db.conn().execute(sql, p);
        EXPECT_GT(rc, 0) << db.conn().last_error() << "\n in: " << sql;
    }
    // The driver's error text of a statement that must fail.
    std::string fails(std::string_view sql, const db::Params& p = {}) {
        int rc = db.conn().execute(sql, p);
        EXPECT_LE(rc, 0) << "succeeded: " << sql;
        // The text belongs to the statement just run, so it is taken here, before the caller sends
        // anything else on the connection.
        return db.conn().last_error();
    }
    // Gives only the last result set of the batch, so a batch may do its changes first and select
    // at its end. With no result set it gives an empty one, whose size is 0 just as for a query
    // that found no rows; tests that care about the number of sets call execute themselves.
    db::ResultSet q(std::string_view sql, const db::Params& p = {}) {
        std::vector<db::ResultSet> r;
        int rc = db.conn().execute(sql, p, &r);
        EXPECT_GT(rc, 0) << db.conn().last_error() << "\n in: " << sql;
        return r.empty() ? db::ResultSet{} : r.back();
    }
    // Rows as "a|b" texts.
    std::vector<std::string> lines(std::string_view sql, const db::Params& p = {}) {
        std::vector<std::string> out;
        for (auto& row : q(sql, p).rows) {
            std::string s;
            // A null is written as the word NULL and an empty text as nothing, which keeps the two
            // apart: a row of 4, '' and 'K7' reads "4||K7", a row of 2, null and 'K7' reads
            // "2|NULL|K7".
            for (size_t i = 0; i < row.size(); ++i) s += (i ? "|" : "") + (row[i].is_null() ? "NULL" : row[i].text());
            out.push_back(s);
        }
        return out;
    }
    // Reads the first row and ignores the others, so a query that may give several needs an ORDER
    // BY or lines(). "<no row>" tells an empty result from a row that holds a null or an empty
    // text.
    std::string one(std::string_view sql, const db::Params& p = {}) {
        auto l = lines(sql, p);
        return l.empty() ? "<no row>" : l[0];
    }
};

using V = std::vector<std::string>;

TEST_F(Standin, AddedColumnWithDefaultLeavesExistingRowsNullUnlessNotNull) {
    ok("CREATE TABLE prekes (pre_id int NOT NULL, pre_pav char(20) NULL)");
    ok("INSERT INTO prekes (pre_id) VALUES (1)");
    // The row with pre_id 1 exists already. A nullable column's default serves later inserts only,
    // so that row stays null, while the NOT NULL column below has to fill it and writes 7.
    ok("ALTER TABLE prekes ADD pre_svoris numeric(12,3) NULL DEFAULT 0.000");
    ok("ALTER TABLE prekes ADD pre_kiek int NOT NULL DEFAULT 7");
    ok("INSERT INTO prekes (pre_id) VALUES (2)");
    EXPECT_EQ(lines("SELECT pre_id, pre_svoris, pre_kiek FROM prekes ORDER BY pre_id"),
              (V{"1|NULL|7", "2|0.000|7"}));
    // The separate fill that a nullable column with a default needs: without it the row that was
    // there before the addition would go on counting as null.
    ok("UPDATE prekes SET pre_svoris = 0 WHERE pre_svoris IS NULL");
    EXPECT_EQ(one("SELECT COUNT(*) FROM prekes WHERE pre_svoris IS NULL"), "0");
}

// Columns of types that check their values (datetime, smalldatetime, tinyint, bit) added null
// without a default leave the rows where they are, and end as a column added as it is written
// would: of its own type (which checks values from then on), in its place, with its dependency on
// the type. A default or NOT NULL keeps the ordinary addition, which checks the default.
TEST_F(Standin, CheckedTypeColumnsAddedNullKeepTheTableAndCheckLaterValues) {
    ok("CREATE TABLE big (id int NOT NULL PRIMARY KEY, a varchar(20) NULL)");
    ok("CREATE INDEX big_a ON big (a)");
    ok("INSERT INTO big (id, a) VALUES (1, 'x')");
    ok("INSERT INTO big (id, a) VALUES (2, 'y')");
    // pg_relation_filenode gives the number of the file that stores the table. PostgreSQL assigns
    // a new one when it rewrites the table, so an unchanged number shows that the rows were left
    // in place, which no query on the rows themselves could tell.
    auto file = [&] {
        std::vector<db::ResultSet> r;
        db.conn().execute_native("SELECT pg_relation_filenode('big')", {}, &r);
        return r.empty() || r.back().rows.empty() ? std::string("?") : r.back().rows[0][0].text();
    };
    std::string before = file();
    // Five columns in one statement: four of checked types and a plain int. `s` is written without
    // NULL or NOT NULL and must come out nullable like the others, which the IS_NULLABLE column of
    // the query below confirms.
    ok("ALTER TABLE big ADD d datetime NULL, s smalldatetime, t tinyint NULL, b bit NULL, k int NULL");
    EXPECT_EQ(file(), before);
    // The file number is not compared after this statement, because a column with a default or NOT
    // NULL may rewrite the table. What counts from here on is the outcome: type, place,
    // nullability and values.
    ok("ALTER TABLE big ADD e datetime NULL DEFAULT ('2001-02-03'), n bit NOT NULL DEFAULT 1");
    // Ordering by ORDINAL_POSITION checks the place of each column. The default is reduced to 0 or
    // 1, so the test asks whether there is one without depending on how its text is stored.
    EXPECT_EQ(lines("SELECT COLUMN_NAME, DATA_TYPE, IS_NULLABLE, CASE WHEN COLUMN_DEFAULT IS NULL THEN 0 ELSE 1 END "
                    "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'big' ORDER BY ORDINAL_POSITION"),
              (V{"id|int|NO|0", "a|varchar|YES|0", "d|datetime|YES|0", "s|smalldatetime|YES|0", "t|tinyint|YES|0",
                 "b|bit|YES|0", "k|int|YES|0", "e|datetime|YES|1", "n|bit|NO|1"}));
    std::vector<db::ResultSet> r;
    // Columns 3 to 6 are d, s, t and b, after id and a. For each, the query joins the name, the
    // full type and the number of normal dependencies on that type. The number has to be exactly
    // 1: with 0 the server would not know that the column needs the type, and 2 would mean it was
    // recorded twice.
    db.conn().execute_native("SELECT string_agg(a.attname || ':' || format_type(a.atttypid, a.atttypmod) || ':' || "
                             "(SELECT count(*) FROM pg_depend p WHERE p.objid = a.attrelid AND p.objsubid = a.attnum "
                             "AND p.refobjid = a.atttypid AND p.deptype = 'n'), ' ' ORDER BY a.attnum) "
                             "FROM pg_attribute a WHERE a.attrelid = 'big'::regclass AND a.attnum BETWEEN 3 AND 6",
                             {}, &r);
    ASSERT_FALSE(r.empty() || r.back().rows.empty());
    EXPECT_EQ(r.back().rows[0][0].text(),
              "d:compat.datetime:1 s:compat.smalldatetime:1 t:compat.tinyint:1 b:compat.\"bit\":1");
    // The old rows take the default of the NOT NULL column n but not that of the nullable column
    // e, so the last two fields read NULL and 1 although both columns were added with a default by
    // the same statement.
    EXPECT_EQ(lines("SELECT id, d, s, t, b, k, e, n FROM big ORDER BY id"),
              (V{"1|NULL|NULL|NULL|NULL|NULL|NULL|1", "2|NULL|NULL|NULL|NULL|NULL|NULL|1"}));
    // Each of the four updates puts a value outside its type's range, such as 256 where tinyint
    // ends at 255. They prove that the added columns check their values, although the addition
    // itself had no value to check.
    fails("UPDATE big SET d = '1700-01-01' WHERE id = 1");
    fails("UPDATE big SET s = '2100-01-01' WHERE id = 1");
    fails("UPDATE big SET t = 256 WHERE id = 1");
    fails("UPDATE big SET b = 2 WHERE id = 1");
    // The values at the edge of each range must still be accepted: the first day of datetime, the
    // last day of smalldatetime, 255 and 1.
    ok("UPDATE big SET d = '1753-01-01', s = '2079-06-06', t = 255, b = 1 WHERE id = 1");
    EXPECT_EQ(one("SELECT t, b FROM big WHERE id = 1"), "255|1");
    // A default outside the type's range still fails the addition, and nothing of it is made.
    fails("ALTER TABLE big ADD f datetime NOT NULL DEFAULT ('1700-01-01'), g bit NULL");
    // Nine columns are the two of CREATE TABLE, the five added without defaults and the two added
    // with them. A tenth would mean that g was added although f in the same statement failed.
    EXPECT_EQ(one("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'big'"), "9");
    // In a transaction rolled back the column is gone again, the table as it was.
    ok("BEGIN TRANSACTION ALTER TABLE big ADD h datetime NULL ROLLBACK");
    EXPECT_EQ(one("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'big'"), "9");
    ok("ALTER TABLE big ADD h datetime NULL");
    // The name h can be added again after the rollback. Its value carries milliseconds, and .123
    // is one of the fractions that SQL Server's datetime holds exactly, so the equality below
    // finds the row.
    ok("INSERT INTO big (id, h) VALUES (3, '2020-05-06 07:08:09.123')");
    EXPECT_EQ(one("SELECT COUNT(*) FROM big WHERE h = '2020-05-06 07:08:09.123'"), "1");
}

TEST_F(Standin, IdentityColumnAddedToATableWithRowsNumbersThem) {
    ok("CREATE TABLE h (h_id char(10) NOT NULL)");
    ok("INSERT INTO h (h_id) VALUES ('A') INSERT INTO h (h_id) VALUES ('B') INSERT INTO h (h_id) VALUES ('C')");
    ok("ALTER TABLE h ADD h_id_new int IDENTITY (1, 1) NOT NULL");
    EXPECT_EQ(lines("SELECT h_id_new FROM h ORDER BY h_id_new"), (V{"1", "2", "3"}));
    ok("INSERT INTO h VALUES ('D')");  // the identity column takes no value
    // Asked in a batch of its own, so the last identity must be kept for the session and not just
    // for the batch that inserted. The three old rows took 1 to 3, hence 4.
    EXPECT_EQ(one("SELECT SCOPE_IDENTITY()"), "4");
    EXPECT_EQ(one("SELECT @@IDENTITY"), "4");
}

// Numbering the rows in key order is part of the addition: it fires no trigger of the table (SQL
// Server's ADD fires none), the identity goes on after the highest number, and a rollback or a
// failing addition leaves the table as it was.
TEST_F(Standin, IdentityAddedInKeyOrderFiresNoTriggerAndIsOneStatement) {
    ok("CREATE TABLE t (k int NOT NULL CONSTRAINT pk_t PRIMARY KEY, v int NULL) CREATE TABLE log (what varchar(20) NULL)");
    // The function and its triggers are in PostgreSQL's form and cover update, insert and delete,
    // so numbering the rows by any of these would leave a line in the log. The update and delete
    // triggers are per statement and would fire even for a statement that touched no row.
    ok("CREATE OR REPLACE FUNCTION tr_t_log() RETURNS trigger LANGUAGE plpgsql AS $$\n"
       "BEGIN INSERT INTO log VALUES (TG_OP); RETURN NULL; END $$;\n"
       "CREATE TRIGGER tr_t_u AFTER UPDATE ON t FOR EACH STATEMENT EXECUTE FUNCTION tr_t_log();\n"
       "CREATE TRIGGER tr_t_i AFTER INSERT ON t FOR EACH ROW EXECUTE FUNCTION tr_t_log();\n"
       "CREATE TRIGGER tr_t_d AFTER DELETE ON t FOR EACH STATEMENT EXECUTE FUNCTION tr_t_log();");
    // The final update writes a new version of the row with k = 1 behind the others, so the rows
    // are stored as 3, 2, 1. Numbering them as stored would give k = 1 the highest number instead
    // of the lowest.
    ok("INSERT INTO t VALUES (3, 0) INSERT INTO t VALUES (1, 0) INSERT INTO t VALUES (2, 0) UPDATE t SET v = 1 WHERE k = 1");
    // The set-up's own inserts and update have fired the triggers already; the log is emptied so
    // that what it holds later comes from the addition alone.
    ok("DELETE FROM log");
    const char* numbered = "SELECT k, n FROM t ORDER BY k";

    ok("BEGIN TRANSACTION ALTER TABLE t ADD n int IDENTITY (10, 5) NOT NULL ROLLBACK");
    EXPECT_EQ(one("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' AND COLUMN_NAME = 'n'"), "0");
    fails("ALTER TABLE t ADD n int IDENTITY (10, 5) NOT NULL, v int NULL");  // v is there: nothing is added
    EXPECT_EQ(lines("SELECT k, v FROM t ORDER BY k"), (V{"1|1", "2|0", "3|0"}));

    ok("ALTER TABLE t ADD n int IDENTITY (10, 5) NOT NULL");
    // Seed 10 and step 5 in key order give 10, 15 and 20. The identity then has to stand after the
    // highest of these, so the next insert below gets 25, not 10 again.
    EXPECT_EQ(lines(numbered), (V{"1|10", "2|15", "3|20"}));
    EXPECT_EQ(lines("SELECT what FROM log"), V{});
    ok("INSERT INTO t (k) VALUES (0)");
    EXPECT_EQ(one("SELECT SCOPE_IDENTITY()"), "25");
    // Exactly one line, from the insert just made: the triggers stayed silent during the addition,
    // and they are still in force after it.
    EXPECT_EQ(lines("SELECT what FROM log"), V{"INSERT"});

    // With no rows to number, the first insert gets the seed itself, 10, and not the seed plus one
    // step.
    ok("CREATE TABLE e (k int NOT NULL PRIMARY KEY) ALTER TABLE e ADD n int IDENTITY (10, 5) NOT NULL");
    ok("INSERT INTO e (k) VALUES (7)");
    EXPECT_EQ(one("SELECT n FROM e"), "10");
}

TEST_F(Standin, CreateTableFormsAndPrimaryKeyWithNocheckStillChecks) {
    // Puts many written forms into one statement: names and types in brackets, a blank before the
    // length, a collation, a default in parentheses, and ON [PRIMARY] after both the key and the
    // table.
    ok("CREATE TABLE [dbo].[auto_markes] ([autma_id] [int] IDENTITY (1, 1) NOT NULL, "
       "[autma_pav] [char] (50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '), "
       "CONSTRAINT [PK_auto_markes] PRIMARY KEY CLUSTERED ([autma_id]) ON [PRIMARY]) ON [PRIMARY]");
    ok("INSERT INTO auto_markes (autma_pav) VALUES (N'Škoda')");
    EXPECT_EQ(one("SELECT autma_id, RTRIM(autma_pav) FROM auto_markes"), "1|Škoda");
    // In SQL Server's sysindexes the clustered index of a table has indid 1, so this checks that
    // the key was recorded as clustered and not merely that it exists.
    EXPECT_EQ(one("SELECT i.indid FROM sysindexes i JOIN sysobjects o ON o.id = i.id "
                  "WHERE o.name = 'auto_markes' AND i.name = 'PK_auto_markes'"),
              "1");
    ok("CREATE TABLE d (d_id int NOT NULL)");
    ok("INSERT INTO d (d_id) VALUES (1) INSERT INTO d (d_id) VALUES (1)");
    // NOCHECK spares existing rows the test of a foreign key or check constraint, but a primary
    // key needs a unique index over all rows. The two rows with 1 must therefore make it fail.
    fails("ALTER TABLE d WITH NOCHECK ADD CONSTRAINT d_id PRIMARY KEY CLUSTERED (d_id)");
}

TEST_F(Standin, AlterColumnCharToIntTurnsBlankIntoZeroAndFailsOnLetters) {
    ok("CREATE TABLE c (k char(10) NULL, w char(5) NULL)");
    ok("INSERT INTO c (k) VALUES ('  ') INSERT INTO c (k) VALUES ('007') INSERT INTO c (k) VALUES (' 12 ')");
    ok("ALTER TABLE c ALTER COLUMN k int NULL");
    // A blank text becomes 0, '007' becomes 7 and ' 12 ' becomes 12. The order proves the new type
    // as well: as texts, '12' would sort before '7'.
    EXPECT_EQ(lines("SELECT k FROM c ORDER BY k"), (V{"0", "7", "12"}));
    EXPECT_EQ(one("SELECT DATA_TYPE, IS_NULLABLE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'c' AND COLUMN_NAME = 'k'"),
              "int|YES");

    ok("INSERT INTO c (w) VALUES ('12a')");
    std::string e = fails("ALTER TABLE c ALTER COLUMN w int");
    // The column is char(5), so the stored value is padded, yet the message quotes it without its
    // blanks and calls it varchar. Steps may look for this exact wording.
    EXPECT_NE(e.find("Conversion failed when converting the varchar value '12a' to data type int."), std::string::npos) << e;
    // The refused change must leave the type alone, not just report an error.
    EXPECT_EQ(one("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'c' AND COLUMN_NAME = 'w'"), "char");
}

// Keys kept as text become numbers: a text of digits alone and every other form (blanks, signs,
// padding, values near the type's limits) give the numbers and the errors of one conversion.
TEST_F(Standin, AlterColumnTextToIntegerGivesEachValueAsOneConversion) {
    ok("CREATE TABLE n (id int NOT NULL, k char(12) NULL, v varchar(20) NULL, b varchar(25) NULL)");
    // Each row tries another form in all three columns: leading zeros, empty and blank texts,
    // blanks on either side, signs, nulls, and digits up to the limits. 2147483647 is the greatest
    // int and 9223372036854775807 the greatest bigint, so both must still convert.
    ok("INSERT INTO n VALUES (1, '007', '007', '007') INSERT INTO n VALUES (2, '', ' ', '') "
       "INSERT INTO n VALUES (3, ' 12', '12 ', ' 12 ') INSERT INTO n VALUES (4, '+5', '-3', '+0') "
       "INSERT INTO n VALUES (5, NULL, NULL, NULL) INSERT INTO n VALUES (6, '999999999', '1234567890', '123456789012345678') "
       "INSERT INTO n VALUES (7, '2147483647', '0', '9223372036854775807')");
    ok("ALTER TABLE n ALTER COLUMN k int NULL");
    ok("ALTER TABLE n ALTER COLUMN v int NULL");
    ok("ALTER TABLE n ALTER COLUMN b bigint NULL");
    EXPECT_EQ(lines("SELECT id, k, v, b FROM n ORDER BY id"),
              (V{"1|7|7|7", "2|0|0|0", "3|12|12|12", "4|5|-3|0", "5|NULL|NULL|NULL", "6|999999999|1234567890|123456789012345678",
                 "7|2147483647|0|9223372036854775807"}));
    struct Case {
        const char* value;
        const char* type;
        const char* error;
    };
    // Two kinds of failure with different messages: numbers too large for the target, and texts
    // that are no whole number. 40000 would fit an int but not a smallint, which shows that the
    // limit follows the target type; '1 2' shows that blanks count as padding only at the ends.
    const Case failing[] = {
        {"2147483648", "int", "out of range"},
        {"12a", "int", "Conversion failed when converting the varchar value '12a' to data type int."},
        {"1.5", "int", "Conversion failed when converting the varchar value '1.5' to data type int."},
        {"40000", "smallint", "out of range"},
        {"9223372036854775808", "bigint", "out of range"},
        {"1 2", "bigint", "Conversion failed when converting the varchar value '1 2' to data type bigint."},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(std::string(c.value) + " to " + c.type);
        ok("CREATE TABLE f (c varchar(25) NULL)");
        // The first row converts and the second does not, so the failure comes when part of the
        // work could be done. The type read back below must still be varchar.
        ok("INSERT INTO f VALUES ('1') INSERT INTO f VALUES (?v)", {{"v", c.value}});
        std::string e = fails(std::string("ALTER TABLE f ALTER COLUMN c ") + c.type + " NULL");
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
        EXPECT_EQ(one("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'f'"), "varchar");
        // Every case makes a table of the same name, so it is dropped at the end of each pass.
        ok("DROP TABLE f");
    }
}

// Every constraint that uses a column refuses its change, whichever table it belongs to: the
// table's own unique key and check, and another table's foreign key that refers to it.
TEST_F(Standin, AlterColumnNamesTheConstraintsOfEveryTableThatUseIt) {
    ok("CREATE TABLE t (t_id int NOT NULL, t_u char(10) NULL, t_c int NULL, t_free char(10) NULL, "
       "CONSTRAINT t_uq UNIQUE (t_u), CONSTRAINT t_ck CHECK (t_c > 0))");
    // The foreign key refers to t_u through the unique constraint t_uq, not through a primary key.
    // Changing t_u therefore has one dependent object in its own table and one in another.
    ok("CREATE TABLE r (r_id int NOT NULL, r_u char(10) NULL CONSTRAINT fk_r_u REFERENCES t (t_u))");
    std::string e = fails("ALTER TABLE t ALTER COLUMN t_u int NULL");
    // One error must name both objects. A caller that reads the message to learn what to drop
    // first would miss the foreign key if only the table's own constraints were listed.
    EXPECT_NE(e.find("The object 't_uq' is dependent on column 't_u'."), std::string::npos) << e;
    EXPECT_NE(e.find("The object 'fk_r_u' is dependent on column 't_u'."), std::string::npos) << e;
    e = fails("ALTER TABLE t ALTER COLUMN t_c bigint NULL");
    EXPECT_NE(e.find("The object 't_ck' is dependent on column 't_c'."), std::string::npos) << e;
    ok("ALTER TABLE t ALTER COLUMN t_free int NULL");
    ok("ALTER TABLE r DROP CONSTRAINT fk_r_u");
    e = fails("ALTER TABLE t ALTER COLUMN t_u int NULL");
    // With the foreign key gone its name must vanish from the message while t_uq remains, so the
    // list is made from the constraints that exist at this moment.
    EXPECT_EQ(e.find("fk_r_u"), std::string::npos) << e;
    EXPECT_NE(e.find("The object 't_uq' is dependent on column 't_u'."), std::string::npos) << e;
    // The refused changes left t_u and t_c with their types; only t_free, which no constraint
    // uses, became int.
    EXPECT_EQ(lines("SELECT COLUMN_NAME, DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' ORDER BY ORDINAL_POSITION"),
              (V{"t_id|int", "t_u|char", "t_c|int", "t_free|int"}));
}

// A column's change keeps the creation time of every object of its table: those it makes again
// (a check on the column) and those it leaves (the key, a default of another column).
TEST_F(Standin, AlterColumnKeepsTheCreationTimesOfTheTablesObjects) {
    ok("CREATE TABLE t (t_id int NOT NULL, t_c int NULL, t_d int NULL DEFAULT (1), t_free char(10) NULL, "
       "CONSTRAINT t_pk PRIMARY KEY (t_id), CONSTRAINT t_ck CHECK (t_c > 0))");
    // Style 121 shows milliseconds, so even a short difference in creation time changes the text.
    // The query covers the table itself and the objects whose parent it is: primary key, check and
    // default, four rows in all.
    const std::string times = "SELECT name, CONVERT(varchar(30), crdate, 121) FROM sysobjects "
                              "WHERE parent_obj = OBJECT_ID('t') OR id = OBJECT_ID('t') ORDER BY name";
    const V before = lines(times);
    ASSERT_EQ(before.size(), 4u);
    // Lets the clock move on by 20 milliseconds; without the pause an object made again could get
    // the same time by chance and the comparison would prove nothing.
    db.conn().execute_native("SELECT pg_sleep(0.02)");
    ok("ALTER TABLE t ALTER COLUMN t_free int NULL");
    // Only the nullability changes here, and that is allowed although a check uses the column. A
    // change of such a column's type is refused, as the test of the dependent constraints shows.
    ok("ALTER TABLE t ALTER COLUMN t_c int NOT NULL");
    EXPECT_EQ(lines(times), before);
    EXPECT_EQ(one("SELECT IS_NULLABLE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' AND COLUMN_NAME = 't_c'"), "NO");
}

// Before an identity is added, rows stored in the order of the clustered key stay where they are
// and rows out of it are laid in it; the look leaves the session's planner settings as they were.
TEST_F(Standin, RowsAreReorderedForAnIdentityOnlyWhenStoredOutOfKeyOrder) {
    // Runs PostgreSQL text and gives the first cell of the last result set, or an empty string
    // when there is none, as may be the case for a CALL.
    auto native = [&](const std::string& sql) {
        std::vector<db::ResultSet> r;
        EXPECT_GT(db.conn().execute_native(sql, {}, &r), 0) << db.conn().last_error();
        return r.empty() || r.back().rows.empty() ? std::string() : r.back().rows[0][0].text();
    };
    struct Case {
        const char* table;
        const char* rows;
        bool reordered;
    };
    // The order is that of the key's type and direction. As char, '1', '10', '2', 'b' is in order
    // while '1', '2', '10' is not. With g descending, rows of g 2, 2, 1 are in order while 1, 2 is
    // not. Each kind of key appears once in order and once out of it.
    const Case cases[] = {
        {"CREATE TABLE s (k char(5) NOT NULL PRIMARY KEY, v int NULL)",
         "INSERT INTO s VALUES ('1', 0) INSERT INTO s VALUES ('10', 0) INSERT INTO s VALUES ('2', 0) INSERT INTO s VALUES ('b', 0)",
         false},
        {"CREATE TABLE s (k char(5) NOT NULL PRIMARY KEY, v int NULL)",
         "INSERT INTO s VALUES ('1', 0) INSERT INTO s VALUES ('2', 0) INSERT INTO s VALUES ('10', 0)", true},
        {"CREATE TABLE s (g int NOT NULL, k int NOT NULL) CREATE UNIQUE CLUSTERED INDEX ix_s ON s (g DESC, k)",
         "INSERT INTO s VALUES (2, 1) INSERT INTO s VALUES (2, 3) INSERT INTO s VALUES (1, 1)", false},
        {"CREATE TABLE s (g int NOT NULL, k int NOT NULL) CREATE UNIQUE CLUSTERED INDEX ix_s ON s (g DESC, k)",
         "INSERT INTO s VALUES (1, 1) INSERT INTO s VALUES (2, 1)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.rows);
        ok(c.table);
        ok(c.rows);
        const std::string before = native("SELECT pg_relation_filenode('s')");
        native("CALL compat.order_by_clustered_key('s')");
        // The file number changes exactly when the table was written anew, so comparing it before
        // and after the call tells whether the rows were laid in key order or left alone.
        EXPECT_EQ(native("SELECT pg_relation_filenode('s')") != before, c.reordered);
        // Both settings are read as one text, "on" twice. If the call had switched one off to
        // force an index scan and not put it back, later queries of this session would be planned
        // differently.
        EXPECT_EQ(native("SELECT current_setting('enable_sort') || current_setting('enable_seqscan')"), "onon");
        ok("DROP TABLE s");
    }
}

// Rows of equal clustered keys take an added identity in the order they are stored: for rows never
// moved, the order they were inserted in, whether the rows must be laid in key order first or not.
TEST_F(Standin, AnAddedIdentityNumbersEqualClusteredKeysInTheOrderTheyAreStored) {
    // Both sets hold 2000 rows, 400 for each of five keys. `g % 5` cycles through the keys, so the
    // rows lie out of key order and must be rearranged; `g / 400` is a whole-number division that
    // rises in blocks, so they are in order already.
    for (const char* rows : {"INSERT INTO s (n, k) SELECT g, g % 5 FROM generate_series(1, 2000) g",
                             "INSERT INTO s (n, k) SELECT g, g / 400 FROM generate_series(0, 1999) g"}) {
        SCOPED_TRACE(rows);
        ok("CREATE TABLE s (n int NOT NULL, k int NOT NULL) CREATE CLUSTERED INDEX ix_s ON s (k)");
        ASSERT_GT(db.conn().execute_native(rows), 0) << db.conn().last_error();
        ok("ALTER TABLE s ADD id int IDENTITY (1, 1) NOT NULL");
        std::vector<db::ResultSet> r;
        // Joins each row to the one with the next identity and counts the pairs that go backwards,
        // either in k or, within equal k, in n. As n rises in the order of insertion, 0 means that
        // the identity follows k first and insertion second.
        ASSERT_GT(db.conn().execute("SELECT COUNT(*) FROM s a JOIN s b ON b.id = a.id + 1 WHERE b.k < a.k OR (b.k = a.k AND b.n < a.n)",
                                    {}, &r), 0) << db.conn().last_error();
        EXPECT_EQ(r.back().rows[0][0].text(), "0");
        ok("DROP TABLE s");
    }
}

// The steps update whole tables again and again, mostly columns that no index holds: each row's new
// version stays on its page, so that no index of the table takes a new entry. (Later updates find
// room again once the versions an earlier one left behind are seen by no one: how soon depends on
// the other sessions, so only the first is held to it here.)
TEST_F(Standin, WholeTableUpdatesOfUnindexedColumnsStayOnTheirPages) {
    ok("CREATE TABLE w (w_id int NOT NULL, w_a numeric(12,4) NULL, w_b char(10) NULL, CONSTRAINT w_id PRIMARY KEY (w_id))");
    // The indexes cover w_id and w_b, but not w_a, which the updates change. PostgreSQL can keep a
    // new row version on the same page without new index entries only if no indexed column
    // changes.
    ok("CREATE INDEX w_b ON w (w_b)");
    ASSERT_GT(db.conn().execute_native("INSERT INTO w SELECT g, g, g::text FROM generate_series(1, 3000) g"), 0)
        << db.conn().last_error();
    // The session's counts of updated rows and of those that stayed on their page, so far.
    auto counts = [&] {
        // The view counts what this session did and may already include earlier work, so the test
        // compares the counts taken before and after the update and doesn't rely on their absolute
        // values.
        std::vector<db::ResultSet> r;
        EXPECT_GT(db.conn().execute_native("SELECT n_tup_upd, n_tup_hot_upd FROM pg_stat_xact_user_tables "
                                           "WHERE relname = 'w'", {}, &r), 0) << db.conn().last_error();
        return std::pair{r.back().rows[0][0].integer(), r.back().rows[0][1].integer()};
    };
    const auto before = counts();
    ok("UPDATE w SET w_a = w_a + 1");
    const auto after = counts();
    EXPECT_EQ(after.first - before.first, 3000);
    // As many updates stayed on their page as were made in all. That needs free room on every page
    // right after the rows were loaded, since each of the 3000 rows gets a second version beside
    // the first.
    EXPECT_EQ(after.second - before.second, 3000);
    ok("UPDATE w SET w_a = w_a + 1");
    // Two updates add 2 to each value: the smallest goes from 1 to 3, the greatest from 3000 to
    // 3002. The last field counts the rows where that holds, so no row was missed or updated
    // twice.
    EXPECT_EQ(one("SELECT COUNT(*), MIN(w_a), MAX(w_a), SUM(CASE WHEN w_a = w_id + 2 THEN 1 ELSE 0 END) FROM w"),
              "3000|3.0000|3002.0000|3000");
}

TEST_F(Standin, AlterColumnIsRefusedWhileAnIndexOrKeyUsesTheColumn) {
    ok("CREATE TABLE g (g_id char(10) NOT NULL, g_v varchar(10) NULL, CONSTRAINT g_id PRIMARY KEY (g_id))");
    ok("CREATE INDEX g_v ON g (g_v)");
    std::string e = fails("ALTER TABLE g ALTER COLUMN g_id char(15) NOT NULL");
    // A key is reported as "The object" and a plain index further down as "The index", as in SQL
    // Server's messages. The second line of the error names the column that could not be changed.
    EXPECT_NE(e.find("The object 'g_id' is dependent on column 'g_id'."), std::string::npos) << e;
    EXPECT_NE(e.find("ALTER TABLE ALTER COLUMN g_id failed because one or more objects access this column."),
              std::string::npos) << e;
    ok("ALTER TABLE g ALTER COLUMN g_v varchar(20)");  // a varchar under an index may grow
    // The same index that let the varchar grow refuses a change of type, so the rule depends on
    // the kind of change and not only on the index being there.
    e = fails("ALTER TABLE g ALTER COLUMN g_v int");
    EXPECT_NE(e.find("The index 'g_v' is dependent on column 'g_v'."), std::string::npos) << e;
    ok("ALTER TABLE g DROP CONSTRAINT g_id");
    // Once the key is dropped, the length, the collation and NOT NULL are changed in one
    // statement, and the query below reads all three back.
    ok("ALTER TABLE g ALTER COLUMN g_id char(15) COLLATE Lithuanian_CI_AS NOT NULL");
    EXPECT_EQ(one("SELECT CHARACTER_MAXIMUM_LENGTH, IS_NULLABLE, COLLATION_NAME FROM INFORMATION_SCHEMA.COLUMNS "
                  "WHERE TABLE_NAME = 'g' AND COLUMN_NAME = 'g_id'"),
              "15|NO|Lithuanian_CI_AS");
}

TEST_F(Standin, AlterColumnsOfOneTableInABatchAreMadeAtOnceOrOneByOne) {
    ok("CREATE TABLE p (p_id int NOT NULL, p_a numeric(12,4) NULL DEFAULT (0), p_b numeric(12,4) NULL, "
       "p_c numeric(12,4) NULL, p_t char(5) NULL)");
    ok("INSERT INTO p (p_id, p_a, p_b, p_c) VALUES (1, 1.2345, 99999999.5, 3)");
    ok("CREATE VIEW v_p AS SELECT p_id, p_a FROM p");
    // Writes each column as a text such as "p_a numeric(14,6) YES". Types without a precision show
    // their length instead, and STR pads to two places, which is why char(8) reads "char( 8,0)".
    // The result is ordered by name, so p_a, p_b, p_c and p_t stand at 0 to 3.
    auto layout = [&] {
        return lines("SELECT COLUMN_NAME + ' ' + DATA_TYPE + '(' + STR(ISNULL(NUMERIC_PRECISION, CHARACTER_MAXIMUM_LENGTH), 2) + "
                     "',' + STR(ISNULL(NUMERIC_SCALE, 0), 1) + ') ' + IS_NULLABLE FROM INFORMATION_SCHEMA.COLUMNS "
                     "WHERE TABLE_NAME = 'p' AND COLUMN_NAME <> 'p_id' ORDER BY COLUMN_NAME");
    };
    // Every change of the run made, the default and the view that read a column kept.
    ok("ALTER TABLE p ALTER COLUMN p_a numeric(14,6)\nALTER TABLE p ALTER COLUMN p_c numeric(14,6) NOT NULL\n"
       "ALTER TABLE p ALTER COLUMN p_t char(8)");
    EXPECT_EQ(layout(), (V{"p_a numeric(14,6) YES", "p_b numeric(12,4) YES", "p_c numeric(14,6) NO", "p_t char( 8,0) YES"}));
    // The view was made before the change and must read the column in its new type: 1.2345 with
    // six decimals is 1.234500.
    EXPECT_EQ(one("SELECT p_a FROM v_p"), "1.234500");
    // Exactly one default is left: the change neither lost it nor left a second one behind.
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'D' AND parent_obj = OBJECT_ID('p')"), "1");
    // A change that fails in a run: those before it are made, as SQL Server makes them one by one;
    // the batch ends with its error.
    std::string e = fails("ALTER TABLE p ALTER COLUMN p_a numeric(16,8)\nALTER TABLE p ALTER COLUMN p_b numeric(10,6)\n"
                          "ALTER TABLE p ALTER COLUMN p_t char(10)");
    EXPECT_NE(e.find("overflow"), std::string::npos) << e;
    EXPECT_EQ(layout(), (V{"p_a numeric(16,8) YES", "p_b numeric(12,4) YES", "p_c numeric(14,6) NO", "p_t char( 8,0) YES"}));
    // The same rule when the failing change names a column that isn't there: the change of p_c
    // before it stands, and the error names the missing column and the table.
    e = fails("ALTER TABLE p ALTER COLUMN p_c numeric(16,6) NULL\nALTER TABLE p ALTER COLUMN nera int");
    EXPECT_NE(e.find("ALTER TABLE ALTER COLUMN failed because column 'nera' does not exist in table 'p'."), std::string::npos)
        << e;
    EXPECT_EQ(layout()[2], "p_c numeric(16,6) YES");
}

TEST_F(Standin, DropColumnIsRefusedWhileADefaultConstraintUsesIt) {
    ok("CREATE TABLE k (k_id int NOT NULL, k_a int NULL)");
    ok("ALTER TABLE k ADD CONSTRAINT DF_k_a DEFAULT (0) FOR k_a");
    // Even a column without data can't be dropped while its default exists. The error gives the
    // constraint's name, which is what a step needs to drop it first.
    std::string e = fails("ALTER TABLE k DROP COLUMN k_a");
    EXPECT_NE(e.find("The object 'DF_k_a' is dependent on column 'k_a'."), std::string::npos) << e;
    EXPECT_NE(e.find("ALTER TABLE DROP COLUMN k_a failed because one or more objects access this column."),
              std::string::npos) << e;
    ok("ALTER TABLE k DROP CONSTRAINT DF_k_a");
    ok("ALTER TABLE k DROP COLUMN k_a");
    EXPECT_EQ(one("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'k'"), "1");
}

TEST_F(Standin, NamedAndSystemMadeDefaultConstraints) {
    ok("CREATE TABLE n (n_id int NOT NULL, n_a int NULL DEFAULT 1, n_b char(3) NULL)");
    // Goes from the table and column to the default: syscolumns.cdefault holds the id of the
    // default's object, and sysobjects gives its name. This is how a step finds a name that the
    // system made up.
    const char* df = "SELECT d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.id = "
                     "(SELECT c.cdefault FROM syscolumns c JOIN sysobjects t ON t.id = c.id "
                     "WHERE t.name = ?lentele AND c.name = ?laukas)";
    std::string made = one(df, {{"lentele", "n"}, {"laukas", "n_a"}});
    // The made-up name starts with DF, the table and the column, 12 characters here. Eight more
    // follow that differ from one constraint to the next, so only the start and the total length
    // of 20 can be checked.
    EXPECT_EQ(made.substr(0, 12), "DF__n__n_a__") << made;
    EXPECT_EQ(made.size(), 20u) << made;
    EXPECT_EQ(one(df, {{"lentele", "n"}, {"laukas", "n_b"}}), "<no row>");
    std::string e = fails("ALTER TABLE n ADD CONSTRAINT df_other DEFAULT (2) FOR n_a");
    EXPECT_NE(e.find("Column already has a DEFAULT bound to it."), std::string::npos) << e;
    // The drop uses the name just read from the catalogue, so a generated name must work in a
    // statement and not only be shown.
    ok("ALTER TABLE n DROP CONSTRAINT " + made);
    ok("ALTER TABLE n ADD CONSTRAINT df_n_a DEFAULT (2) FOR n_a");
    // Table and column are asked for in capitals although they were made in small letters; the
    // look-up ignores case and gives the name as it was written.
    EXPECT_EQ(one(df, {{"lentele", "N"}, {"laukas", "N_A"}}), "df_n_a");
    ok("INSERT INTO n (n_id) VALUES (1)");
    EXPECT_EQ(one("SELECT n_a FROM n"), "2");
    e = fails("ALTER TABLE n DROP CONSTRAINT nothing_here");
    EXPECT_NE(e.find("'nothing_here' is not a constraint."), std::string::npos) << e;
}

TEST_F(Standin, IndexNamesAreScopedToTheirTable) {
    ok("CREATE TABLE a1 (x int NULL) CREATE TABLE a2 (x int NULL)");
    ok("CREATE INDEX x ON a1 (x) ON [PRIMARY]");
    ok("CREATE NONCLUSTERED INDEX x ON a2 (x)");
    const char* indeksas = "SELECT * FROM sysindexes WHERE name = ?indeksas AND id = (SELECT id FROM sysobjects WHERE name = ?lentele)";
    EXPECT_EQ(q(indeksas, {{"indeksas", "x"}, {"lentele", "a1"}}).size(), 1u);
    EXPECT_EQ(q(indeksas, {{"indeksas", "X"}, {"lentele", "a2"}}).size(), 1u);
    std::string e = fails("CREATE INDEX x ON a1 (x)");
    EXPECT_NE(e.find("an index or statistics with name 'x' already exists on table 'a1'"), std::string::npos) << e;
    // The older form puts the table before the index and the newer one below uses ON. As both
    // tables have an index x, each form has to drop the one of the table it names and leave the
    // other.
    ok("DROP INDEX a1.x");
    EXPECT_EQ(q(indeksas, {{"indeksas", "x"}, {"lentele", "a1"}}).size(), 0u);
    EXPECT_EQ(q(indeksas, {{"indeksas", "x"}, {"lentele", "a2"}}).size(), 1u);
    ok("DROP INDEX x ON a2");
    ok("CREATE UNIQUE CLUSTERED INDEX ux ON a1 (x)");
    EXPECT_EQ(one("SELECT indid FROM sysindexes WHERE name = 'ux'"), "1");
    ok("ALTER TABLE a2 ADD CONSTRAINT pk_a2 PRIMARY KEY (x)");
    // An index that belongs to a constraint can't be dropped as an index; it goes away with ALTER
    // TABLE ... DROP CONSTRAINT, as done further down.
    e = fails("DROP INDEX a2.pk_a2");
    EXPECT_NE(e.find("It is being used for PRIMARY KEY constraint enforcement."), std::string::npos) << e;
    // One clustered index a table: beside a clustered index or a clustered primary key none other.
    e = fails("CREATE CLUSTERED INDEX cx ON a1 (x)");
    EXPECT_NE(e.find("Cannot create more than one clustered index on table 'a1'"), std::string::npos) << e;
    // The primary key was added without CLUSTERED or NONCLUSTERED and counts as clustered, so it
    // takes the only place. After it is dropped, the same CREATE succeeds.
    e = fails("CREATE CLUSTERED INDEX cx ON a2 (x)");
    EXPECT_NE(e.find("Drop the existing clustered index 'pk_a2'"), std::string::npos) << e;
    ok("ALTER TABLE a2 DROP CONSTRAINT pk_a2");
    ok("CREATE CLUSTERED INDEX cx ON a2 (x)");
    EXPECT_EQ(one("SELECT indid FROM sysindexes WHERE name = 'cx'"), "1");
}

// The look-ups of an index by its name and of a column by its name keep their plans for the
// session: one session makes, renames and drops indexes and columns again and again, and each
// statement still sees what the one before it left.
TEST_F(Standin, IndexAndColumnLookupsFollowEachStatementOfTheSession) {
    ok("CREATE TABLE lk (a int NULL, b int NULL, c int NULL)");
    const char* indeksas = "SELECT i.name FROM sysindexes i WHERE i.id = (SELECT id FROM sysobjects WHERE name = 'lk') "
                           "AND i.name = ?n";
    struct Round { const char* made; const char* asked; };
    // Each round makes the index in one letter case and asks for it in another. The rounds use the
    // same name again, so a look-up that remembered an answer from the round before would find an
    // index that has been dropped.
    for (Round r : {Round{"ix_lk", "IX_LK"}, Round{"IX_LK", "ix_lk"}, Round{"Ix_Lk", "iX_lK"}}) {
        SCOPED_TRACE(r.made);
        ok(std::string("CREATE INDEX ") + r.made + " ON lk (a)");
        // The second index is on another column, so it is the name alone that clashes, whatever
        // its letter case.
        std::string e = fails(std::string("CREATE INDEX ") + r.asked + " ON lk (b)");
        EXPECT_NE(e.find("already exists on table 'lk'"), std::string::npos) << e;
        ok(std::string("EXEC sp_rename 'lk.") + r.asked + "', 'ix_lk2', 'INDEX'");
        EXPECT_EQ(lines(indeksas, {{"n", "ix_lk2"}}), V{"ix_lk2"});
        // After the rename the old name must be unknown at once, and the error repeats it in the
        // case in which it was asked for.
        e = fails(std::string("DROP INDEX lk.") + r.made);
        EXPECT_NE(e.find("Cannot drop the index 'lk." + std::string(r.made) + "'"), std::string::npos) << e;
        ok("DROP INDEX lk.IX_LK2");
        EXPECT_EQ(lines(indeksas, {{"n", "ix_lk2"}}), V{});
    }
    // The column is dropped as B, found missing, added again and dropped again. Each answer is the
    // opposite of the one before it, so a kept result would show.
    ok("ALTER TABLE lk DROP COLUMN B");
    std::string e = fails("ALTER TABLE lk DROP COLUMN b");
    EXPECT_NE(e.find("column 'b' does not exist in table 'lk'"), std::string::npos) << e;
    ok("ALTER TABLE lk ADD b int NULL");
    ok("ALTER TABLE lk DROP COLUMN b");
    EXPECT_EQ(lines("SELECT name FROM syscolumns WHERE id = (SELECT id FROM sysobjects WHERE name = 'lk') ORDER BY colid"),
              (V{"a", "c"}));
}

// One session holds the application lock until it ends; another is told at once that it is taken.
TEST_F(Standin, ApplicationLockIsHeldByOneSessionAtATime) {
    // `EXEC @r =` puts the procedure's return code into the variable, and the last SELECT makes it
    // the batch's result set. 0 means the lock was granted and -1 that the wait ran out; with a
    // timeout of 0 a taken lock is reported without waiting.
    const std::string take = "DECLARE @r int\nEXEC @r = sp_getapplock @Resource = ?res, @LockMode = 'Exclusive', "
                             "@LockOwner = 'Session', @LockTimeout = 0\nSELECT @r AS r";
    EXPECT_EQ(one(take, {{"res", "db_upgrade"}}), "0");
    EXPECT_EQ(one(take, {{"res", "db_upgrade"}}), "0");  // the holder may take it again
    {
        auto other = db::Connection::open(db.connection_string());
        std::vector<db::ResultSet> r;
        // The resource is written in capitals here and still counts as the lock that the first
        // session holds, so names of locks ignore case as other names do.
        ASSERT_GT(other->execute(take, {{"res", "DB_UPGRADE"}}, &r), 0) << other->last_error();
        EXPECT_EQ(r.back().rows.at(0)[0].text(), "-1");
        // A second resource is free: the refusal above concerned that one lock and not the
        // session.
        ASSERT_GT(other->execute(take, {{"res", "kitas"}}, &r), 0) << other->last_error();
        EXPECT_EQ(r.back().rows.at(0)[0].text(), "0");
    }
    auto again = db::Connection::open(db.connection_string());
    // PostgreSQL counts each taking of an advisory lock, and the first session took it twice. One
    // call that releases all of its locks stands in for the end of that session, after which the
    // waiting connection gets 0.
    db.conn().execute_native("SELECT pg_advisory_unlock_all()");
    std::vector<db::ResultSet> r;
    ASSERT_GT(again->execute(take, {{"res", "db_upgrade"}}, &r), 0) << again->last_error();
    EXPECT_EQ(r.back().rows.at(0)[0].text(), "0");
    // Another lock mode has to fail with the mode named in the error, so a caller can't take a
    // lock of one kind for another.
    EXPECT_NE(fails("DECLARE @r int\nEXEC @r = sp_getapplock @Resource = 'x', @LockMode = 'Update'").find("Update"),
              std::string::npos);
}

TEST_F(Standin, RenamesColumnsAndObjects) {
    // Three ways to write the call: table and column with the kind COLUMN, an object without a
    // kind and without EXEC, which T-SQL allows for the first statement of a batch, and a
    // three-part name in brackets as a national string. Each call builds on the name left by the
    // one before.
    ok("CREATE TABLE r (r_id_new int NULL)");
    ok("EXEC sp_rename 'r.r_id_new', 'r_id', 'COLUMN'");
    ok("sp_rename 'r', 'r2'");
    ok("EXECUTE sp_rename N'[dbo].[r2].[r_id]', N'r_key', N'COLUMN'");
    EXPECT_EQ(one("SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'r2'"), "r2|r_key");
}

TEST_F(Standin, CallsOfProceduresAndFunctions) {
    ok("CREATE TABLE log (v int NULL)");
    ok("CREATE PROCEDURE p_add(a integer, b integer DEFAULT 10) LANGUAGE sql AS $$ INSERT INTO log VALUES (a + b) $$;");
    ok("CREATE FUNCTION f_twice(a integer) RETURNS integer LANGUAGE sql AS $$ SELECT 2 * a $$;");
    ok("EXEC p_add 1, 2");
    ok("EXECUTE dbo.p_add @a = 5");
    // The marker ?x stands twice and has one value, so both parameters get 3. The log holds 1 + 2
    // = 3, 3 + 3 = 6, and 5 plus the default of 10 = 15.
    ok("EXEC p_add @a = ?x, @b = ?x", {{"x", 3}});
    EXPECT_EQ(lines("SELECT v FROM log ORDER BY v"), (V{"3", "6", "15"}));
    EXPECT_EQ(one("SELECT dbo.f_twice(21)"), "42");
    std::string e = fails("EXEC p_missing 1");
    EXPECT_NE(e.find("Could not find stored procedure 'p_missing'."), std::string::npos) << e;
    // xtype is two characters wide, so a procedure's type reads as P with a blank behind it; the
    // comparison is on the text as it comes back.
    EXPECT_EQ(one("SELECT xtype FROM sysobjects WHERE name = 'p_add'"), "P ");
    EXPECT_EQ(one("SELECT OBJECTPROPERTY(OBJECT_ID(N'[dbo].[f_twice]'), N'IsScalarFunction')"), "1");
}

// A bound value of the parameter's own type goes in as it is, any other is converted as SQL
// Server converts it; either way the routine gets the same value.
TEST_F(Standin, CallArgumentsOfEveryTypeReachTheRoutineAsTheirParameters) {
    ok("CREATE TABLE got (t text NULL, i int NULL, b bigint NULL, n numeric(12,3) NULL, d datetime NULL)");
    ok("CREATE PROCEDURE p_got(t text, i integer, b bigint, n numeric, d timestamp) LANGUAGE sql AS "
       "$$ INSERT INTO got VALUES (t, i, b, n, d) $$;");
    const char* call = "EXEC p_got ?t, ?i, ?b, ?n, ?d";
    const db::DateTime when{db::Date{2026, 12, 28}, 13, 45, 10, 0};
    // One value for each of the five parameters and the row they must leave in the table. The
    // cases are values of the parameters' own types, values that need converting (a number for
    // text, ' 12 ' for int, a date without a time), nulls for all, and an empty text with negative
    // numbers.
    struct Case {
        db::Value t, i, b, n, d;
        const char* row;
    } cases[] = {
        {std::string("ab  "), int64_t(7), int64_t(5000000000), db::Value(db::Decimal::of("1.250")), when,
         "ab  |7|5000000000|1.250|2026.12.28 13:45:10"},
        {int64_t(6), std::string(" 12 "), int64_t(3), std::string("2.5"), db::Date{2026, 12, 28},
         "6|12|3|2.500|2026.12.28 00:00:00"},
        {db::Value(), db::Value(), db::Value(), db::Value(), db::Value(), "NULL|NULL|NULL|NULL|NULL"},
        {std::string(""), int64_t(-1), int64_t(-2), db::Value(db::Decimal::of("-0.001")), std::string("2026.01.02"),
         "|-1|-2|-0.001|2026.01.02 00:00:00"},
    };
    for (const Case& c : cases) {
        ok("DELETE FROM got");
        ok(call, {{"t", c.t}, {"i", c.i}, {"b", c.b}, {"n", c.n}, {"d", c.d}});
        // The table is emptied before each call, so the row read is the one just made. Trailing
        // blanks of the text survive, a null stays apart from an empty text, and a date alone
        // becomes midnight.
        EXPECT_EQ(one("SELECT t, i, b, n, d FROM got"), c.row) << c.row;
    }
    // 'x' is fine as the text parameter but not as the integer, so the failure comes from the
    // second argument.
    std::string e = fails(call, {{"t", "x"}, {"i", "x"}, {"b", int64_t(1)}, {"n", int64_t(1)}, {"d", db::Value()}});
    EXPECT_NE(e.find("Conversion failed"), std::string::npos) << e;
}

TEST_F(Standin, SelectTopIntoAndJoinedUpdateAndDelete) {
    ok("CREATE TABLE h (id int NOT NULL, s int NULL) CREATE TABLE d (hid int NOT NULL, v int NULL)");
    ok("INSERT INTO h (id, s) VALUES (1, 0) INSERT INTO h (id, s) VALUES (2, 0) INSERT INTO h (id, s) VALUES (3, 0)");
    ok("INSERT INTO d (hid, v) VALUES (1, 5) INSERT INTO d (hid, v) VALUES (2, 7) INSERT INTO d (hid, v) VALUES (3, 9)");
    EXPECT_EQ(lines("SELECT TOP 2 id FROM h WITH (NOLOCK) ORDER BY id DESC"), (V{"3", "2"}));
    ok("SELECT id, s INTO h_copy FROM h WHERE id > 1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM h_copy"), "2");
    // The table being updated appears again in the FROM clause and in front of the column in SET,
    // both T-SQL forms. Only rows with d.v above 5 change, so id 1 keeps 0 and the others take 7
    // and 9.
    ok("UPDATE h SET h.s = d.v FROM h JOIN d ON d.hid = h.id WHERE d.v > 5");
    EXPECT_EQ(lines("SELECT s FROM h ORDER BY id"), (V{"0", "7", "9"}));
    // The target is given by its alias in the FROM clause, so x means the table h. The row with id
    // 1 goes from 0 to 0 + 5.
    ok("UPDATE x SET s = s + d.v FROM h x INNER JOIN d ON d.hid = x.id WHERE x.id = 1");
    // Here the FROM clause doesn't list the updated table, yet its columns are used in the
    // condition and in the subquery. The row with id 3 gets the sum 9, which is what it held.
    ok("UPDATE h SET s = (SELECT SUM(v) FROM d WHERE d.hid = h.id) FROM d WHERE d.hid = h.id AND h.id = 3");
    EXPECT_EQ(lines("SELECT s FROM h ORDER BY id"), (V{"5", "7", "9"}));
    // With an outer join rows without a partner are updated too: only v = 9 passes the condition
    // of the join, so ids 1 and 2 get -1. With an inner join they would have kept 5 and 7.
    ok("UPDATE h SET s = ISNULL(d.v, -1) FROM h LEFT JOIN d ON d.hid = h.id AND d.v > 8");
    EXPECT_EQ(lines("SELECT s FROM h ORDER BY id"), (V{"-1", "-1", "9"}));
    // Deletes from d only, choosing its rows by the values in h. Ids 1 and 2 have a negative s, so
    // hid 3 is left.
    ok("DELETE d FROM d JOIN h ON h.id = d.hid WHERE h.s < 0");
    EXPECT_EQ(lines("SELECT hid FROM d"), (V{"3"}));
}

TEST_F(Standin, ControlFlowAndVariablesInABatch) {
    ok("CREATE TABLE nraktai (nr_lentele char(20) NOT NULL, nr_reiksme int NULL)");
    const char* batch =
        "IF NOT EXISTS (SELECT * FROM nraktai WHERE nr_lentele = ?key)\n"
        "BEGIN\n  INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES (?key, 0)\nEND\n"
        "ELSE\n  UPDATE nraktai SET nr_reiksme = nr_reiksme + 1 WHERE nr_lentele = ?key\n";
    ok(batch, {{"key", "bz_nr"}});
    // The second run gives the key in capitals. It has to find the row of the first run and take
    // the ELSE branch: one row whose number went from 0 to 1, with the name as first written.
    ok(batch, {{"key", "BZ_NR"}});
    EXPECT_EQ(one("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai"), "bz_nr|1");
    // The variables live across the statements of the batch: @n is read as 1, raised to 11, and
    // passes the test against 10, so 11 is written back. Had the SELECT left @n null, the
    // comparison would not hold and the row would keep 1.
    ok("DECLARE @n int, @t varchar(20)\n"
       "SET @t = 'bz_nr'\n"
       "SELECT @n = nr_reiksme FROM nraktai WHERE nr_lentele = @t\n"
       "SET @n = @n + 10\n"
       "IF @n > 10 UPDATE nraktai SET nr_reiksme = @n WHERE nr_lentele = @t");
    EXPECT_EQ(one("SELECT nr_reiksme FROM nraktai"), "11");
}

TEST_F(Standin, TheSameTextRunsAgainWithValuesOfOtherTypes) {
    // A text's translation is kept from one run to the next: the casts written for one run's
    // values must not stay in it for the next.
    const char* sql = "SELECT ?v";
    EXPECT_EQ(one(sql, {{"v", int64_t(7)}}), "7");
    EXPECT_EQ(one(sql, {{"v", std::string("a")}}), "a");
    EXPECT_EQ(one(sql, {{"v", db::Date{2026, 12, 28}}}), "2026.12.28");
    // Of the same C++ type as the 7 of the first run, but too large for a 32-bit int: a cast kept
    // from that run would fail here.
    EXPECT_EQ(one(sql, {{"v", int64_t(5000000000)}}), "5000000000");
    EXPECT_EQ(one(sql, {{"v", db::Value()}}), "NULL");
}

TEST_F(Standin, TransactionsAndStatementsThatCommitOnTheirOwn) {
    ok("CREATE TABLE t (a int NOT NULL)");
    ok("BEGIN TRANSACTION\nINSERT INTO t (a) VALUES (1)\nROLLBACK");
    ok("BEGIN TRAN INSERT INTO t (a) VALUES (2) COMMIT TRAN");
    // The row with 1 was undone by the ROLLBACK in its own batch and the row with 2 was committed,
    // whether the keyword is TRANSACTION or TRAN.
    EXPECT_EQ(lines("SELECT a FROM t"), (V{"2"}));
    // A later failing statement leaves the earlier ones done, and the batch stops at it.
    std::string e = fails("INSERT INTO t (a) VALUES (3)\nINSERT INTO missing_table (a) VALUES (4)\nINSERT INTO t (a) VALUES (5)");
    EXPECT_NE(e.find("missing_table"), std::string::npos) << e;
    // 3 was committed by itself before the failure, and 5 was never sent.
    EXPECT_EQ(lines("SELECT a FROM t ORDER BY a"), (V{"2", "3"}));
    ok("SET QUOTED_IDENTIFIER OFF\nSET ANSI_NULLS ON\nSET NOCOUNT ON");
    e = fails("SELECT soundex('a')");
    EXPECT_NE(e.find("function soundex"), std::string::npos) << e;
}

TEST_F(Standin, TextComparisonsIgnoreCaseAndTrailingBlanksAndLikeUsesSqlServerPatterns) {
    ok("CREATE TABLE k (v char(10) NULL, w varchar(10) NULL)");
    // One row with accented letters and one without, in a char and a varchar column, so that the
    // padding, letter case and accents can be told apart below.
    ok("INSERT INTO k (v, w) VALUES ('Ąžuolas', 'Beržas') INSERT INTO k (v, w) VALUES ('cx', 'dx')");
    EXPECT_EQ(one("SELECT COUNT(*) FROM k WHERE v = 'ĄŽUOLAS   '"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM k WHERE w = 'BERŽAS'"), "1");
    struct Case {
        const char* pattern;
        const char* count;
    } cases[] = {{"ąž%", "1"}, {"[a-c]%", "1"}, {"[^a-c]%", "1"}, {"_x", "1"}, {"%S", "1"}, {"Ą%S", "1"},
                 {"c_", "1"}, {"[c]x", "1"}, {"ą", "0"},
                 // A text then '%', a text between two, a text alone: letter case ignored, accents not.
                 {"ĄŽUOL%", "1"}, {"azuol%", "0"}, {"ąžuolasx%", "0"}, {"%UOL%", "1"}, {"%uol", "0"},
                 {"%zuol%", "0"}, {"ĄžuolaS", "1"}, {"Ąžuola", "0"}, {"CX", "1"}, {"%", "2"}, {"%%", "2"},
                 {"c%x", "1"}, {"%x%", "1"}, {"x%", "0"}};
    // The patterns are matched against a char(10) column, so 'cx' is stored with eight blanks.
    // "_x" and "CX" still match it, which means that the blanks at the end don't count. "azuol%"
    // finds nothing: accents count even though case doesn't.
    for (auto& c : cases)
        EXPECT_EQ(one("SELECT COUNT(*) FROM k WHERE v LIKE ?p", {{"p", c.pattern}}), c.count) << c.pattern;
    // LIKE with a null pattern is neither true nor false, so it selects no row and raises no
    // error.
    EXPECT_EQ(one("SELECT COUNT(*) FROM k WHERE v LIKE ?p", {{"p", db::Value()}}), "0");
    // A pattern that differs from row to row.
    EXPECT_EQ(one("SELECT COUNT(*) FROM k a, k b WHERE a.v LIKE UPPER(RTRIM(b.v)) + '%'"), "2");
    // The fifth letter of 'Beržas' is a, giving '%a_', which matches that word alone. 'dx' has no
    // fifth letter, so its pattern is '%_' and matches both rows: 1 + 2 = 3.
    EXPECT_EQ(one("SELECT COUNT(*) FROM k a, k b WHERE a.w LIKE '%' + SUBSTRING(b.w, 5, 1) + '_'"), "3");
    EXPECT_EQ(one("SELECT COUNT(*) FROM k WHERE w NOT LIKE 'b%'"), "1");
    EXPECT_EQ(one("SELECT RTRIM(v) + '-' + w FROM k WHERE w LIKE 'D%'"), "cx-dx");
    EXPECT_EQ(one("SELECT v + '|' FROM k WHERE w = 'dx'"), "cx        |");
    // LEN leaves out the padding and DATALENGTH counts it, so they give 2 and 10 for the same
    // value. CHARINDEX and REPLACE find the small x although they are asked for a capital one.
    EXPECT_EQ(one("SELECT LEN(v), DATALENGTH(v), CHARINDEX('X', v), REPLACE(w, 'X', 'y') FROM k WHERE w = 'dx'"),
              "2|10|2|dy");
}

TEST_F(Standin, ABinaryCollationTellsLetterCaseApartAndStillIgnoresTrailingBlanks) {
    ok("CREATE TABLE kb (v char(10) NULL, w varchar(10) NULL)");
    // The first row's columns differ in a trailing blank only, the second's in letter case only.
    // Comparing v with w under a binary collation therefore finds the first row, and under the
    // default collation finds both. The backslash checks that it is taken as an ordinary
    // character.
    ok("INSERT INTO kb (v, w) VALUES ('Ąžuolas', 'Ąžuolas ') INSERT INTO kb (v, w) VALUES ('a\\b', 'A\\b')");
    struct Case {
        const char* condition;
        const char* count;
    } cases[] = {
        {"v COLLATE Lithuanian_BIN2 = 'Ąžuolas'", "1"},  {"v COLLATE Lithuanian_BIN2 = 'ĄŽUOLAS'", "0"},
        {"v = 'ĄŽUOLAS'", "1"},                          {"w COLLATE Lithuanian_BIN2 = 'Ąžuolas'", "1"},
        {"w COLLATE Lithuanian_BIN = 'ąžuolas'", "0"},   {"v COLLATE Lithuanian_BIN2 = w", "1"},
        {"v COLLATE Lithuanian_BIN2 <> w", "1"},          {"v = w", "2"},
        {"v COLLATE Lithuanian_BIN2 = 'a\\b'", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(one(std::string("SELECT COUNT(*) FROM kb WHERE ") + c.condition), c.count) << c.condition;
}

TEST_F(Standin, ConversionsAndDateFunctionsFollowSqlServer) {
    // Style 102 writes yyyy.mm.dd and 112 writes yyyymmdd. A text with blanks and leading zeros
    // converts to 42, and 2.9 is cut to 2, not rounded to 3.
    EXPECT_EQ(one("SELECT CONVERT(char(10), CAST('2024-03-05 14:07:09' AS datetime), 102), "
                  "CONVERT(varchar(8), CAST('20240305' AS datetime), 112), CAST(' 0042 ' AS int), CAST(2.9 AS int)"),
              "2024.03.05|20240305|42|2");
    // Without a style the month comes by name, and day and hour are padded to two places, hence
    // the double blanks before 5 and before 2:07PM.
    EXPECT_EQ(one("SELECT CONVERT(varchar(20), CAST('2024-03-05 14:07:09' AS datetime))"), "Mar  5 2024  2:07PM");
    // 2024 is a leap year, so 30 days after 1 February is 2 March. DATEDIFF counts the month
    // boundaries crossed, so one day across the new year gives 1. 3 March 2024 is a Sunday, and
    // Sunday is day 1.
    EXPECT_EQ(one("SELECT DATEADD(day, 30, '20240201'), DATEDIFF(month, '20231231', '20240101'), "
                  "DATEPART(weekday, '20240303'), YEAR('20240303')"),
              "2024.03.02 00:00:00|1|1|2024");
    EXPECT_EQ(one("SELECT CAST('20240301' AS datetime) + 1"), "2024.03.02 00:00:00");
    EXPECT_EQ(one("SELECT ISNUMERIC('1e5'), ISNUMERIC('$1'), ISNUMERIC('.'), ISNUMERIC('abc'), ISNUMERIC('')"),
              "1|1|1|0|0");
    // ROUND keeps the three decimals of its argument, rounds halves away from zero, and cuts when
    // its third argument is 1. 7 / 2 is a division of whole numbers and gives 3. STR without
    // decimals rounds 3.5 to 4 and pads it to the width of 5.
    EXPECT_EQ(one("SELECT ROUND(2.345, 2), ROUND(-2.345, 2), ROUND(2.345, 2, 1), 7 / 2, STR(3.5, 5), SPACE(2) + 'a'"),
              "2.350|-2.350|2.340|3|    4|  a");
    ok("CREATE TABLE m (x numeric(10,2) NULL, s char(3) NULL)");
    ok("INSERT INTO m (x) VALUES (1.005)");
    // The value is rounded to the column's two decimals on the way in, upwards from 1.005. A
    // number with too many digits before the point or a text that is too long is refused instead,
    // as the next two inserts check.
    EXPECT_EQ(one("SELECT x FROM m"), "1.01");
    fails("INSERT INTO m (x) VALUES (123456789012)");
    fails("INSERT INTO m (s) VALUES ('abcd')");
}

TEST_F(Standin, ValuesOfAnotherTypeConvertAsOnSqlServer) {
    ok("CREATE TABLE t (i int NULL, s char(10) NULL, d datetime NULL, n numeric(10,2) NULL, b bit NULL)");
    // The values are bound in types other than those of their columns: a text for the int, a
    // number for the char, a date for the datetime and a text for the numeric.
    ok("INSERT INTO t (i, s, d, n, b) VALUES (?i, ?s, ?d, ?n, ?b)",
       {{"i", "5"}, {"s", 12}, {"d", db::Date{2024, 1, 2}}, {"n", "2.25"}, {"b", true}});
    EXPECT_EQ(one("SELECT i, RTRIM(s), d, n, b FROM t"), "5|12|2024.01.02 00:00:00|2.25|1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM t WHERE s = ?p AND i = ?q AND n > ?r", {{"p", 12}, {"q", "5"}, {"r", db::Decimal::of("2.2")}}),
              "1");
    ok("INSERT INTO t (s) VALUES ('abc')");
    // Compared with a number, the char column is converted to a number, not the number to text.
    // The query above passed while all texts were digits; one row with letters now makes the same
    // comparison fail, although that row isn't the one sought.
    std::string e = fails("SELECT COUNT(*) FROM t WHERE s = ?p", {{"p", 12}});
    EXPECT_NE(e.find("Conversion failed when converting the varchar value 'abc"), std::string::npos) << e;
}

TEST_F(Standin, LongNamesKeepTheirFullNameInTheCatalogue) {
    // 73 characters, more than the 63 bytes that PostgreSQL keeps of a name by default, so the
    // whole name has to be stored and found elsewhere than in the name of the constraint itself.
    std::string fk = "FK_" + std::string(70, 'x');
    ok("CREATE TABLE p (p_id int NOT NULL CONSTRAINT pk_p PRIMARY KEY) CREATE TABLE c (c_p int NULL)");
    ok("ALTER TABLE c ADD CONSTRAINT " + fk + " FOREIGN KEY (c_p) REFERENCES p (p_id)");
    EXPECT_EQ(one("SELECT name FROM sysobjects WHERE xtype = 'F'"), fk);
    EXPECT_EQ(one("SELECT CONSTRAINT_NAME FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS"), fk);
    std::string lower = "fk_" + std::string(70, 'x');
    EXPECT_EQ(q("SELECT * FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = ?fk", {{"fk", lower}}).size(), 1u);
    // The drop takes the long name too, and has to reach the constraint that PostgreSQL knows
    // under a shorter one.
    ok("ALTER TABLE c DROP CONSTRAINT " + fk);
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'F'"), "0");
}

// Constructs a step may send, each as SQL Server answers it: `setup` runs first (GO-free batches
// separated by "\n--\n"), then `batch`, whose last result set must read `rows` (rows joined by
// ";", columns by "|"), or whose error must contain `error`.
struct Behaviour {
    const char* name;
    const char* setup;
    const char* batch;
    const char* rows;
    // When this is set the batch has to fail, and neither `rows` nor `result_sets` is looked at;
    // such entries give a null `rows`.
    const char* error = nullptr;
    int result_sets = -1;  // when not -1: how many result sets the batch returns
};

// Each entry is one test with tables of its own. In the first, the order by c descending is K7,
// K3, the empty text and then null, so the rows read "3|K7|K7;1|K3|K7;4||K7;2|NULL|K7". An entry
// whose name begins with "..." carries on the subject of the one above it and reads properly only
// in that place. An entry without a set-up has an empty text there, never a null, since the test
// makes a string of it.
const Behaviour kBehaviours[] = {
    // Null sorts lowest on SQL Server: first ascending, last descending, in every ORDER BY.
    {"ORDER BY sorts null first ascending and last descending; TOP 1 of a descending order is the greatest value",
     "CREATE TABLE b (k int NOT NULL, c varchar(10) NULL) INSERT INTO b VALUES (1, 'K3') INSERT INTO b VALUES (2, NULL) "
     "INSERT INTO b VALUES (3, 'K7') INSERT INTO b VALUES (4, '')",
     "SELECT k, c, (SELECT TOP 1 c FROM b ORDER BY c DESC) AS top_c FROM b ORDER BY c DESC, k", "3|K7|K7;1|K3|K7;4||K7;2|NULL|K7"},
    {"ORDER BY of a window sorts null as a query does", "CREATE TABLE b (k int NOT NULL, c int NULL) "
     "INSERT INTO b VALUES (1, 5) INSERT INTO b VALUES (2, NULL) INSERT INTO b VALUES (3, 7)",
     "SELECT k, ROW_NUMBER() OVER (ORDER BY c), ROW_NUMBER() OVER (ORDER BY c DESC) FROM b ORDER BY k",
     "1|2|2;2|1|3;3|3|1"},
    // varchar compares as char: trailing blanks do not count, but they are kept.
    {"varchar equals a text with or without trailing blanks, as in a delete of history rows",
     "CREATE TABLE h (id int NOT NULL, v varchar(150) NULL) INSERT INTO h VALUES (1, 'Feb 29 2') "
     "INSERT INTO h VALUES (2, 'Feb 29 2   ') INSERT INTO h VALUES (3, 'Feb 29 20') INSERT INTO h VALUES (4, 'FEB 29 2 ')",
     "DELETE FROM h WHERE v = 'Feb 29 2' SELECT id FROM h", "3"},
    {"IN, GROUP BY, DISTINCT and joins of varchar ignore trailing blanks; LEN does not count them, DATALENGTH does",
     "CREATE TABLE v (id int NOT NULL, x varchar(10) NULL) INSERT INTO v VALUES (1, 'a') INSERT INTO v VALUES (2, 'a  ') "
     "INSERT INTO v VALUES (3, 'b') CREATE TABLE c (y char(5) NULL) INSERT INTO c VALUES ('a')",
     "SELECT (SELECT COUNT(*) FROM v WHERE x IN ('a', 'z')), (SELECT COUNT(DISTINCT x) FROM v), "
     "(SELECT COUNT(*) FROM (SELECT x FROM v GROUP BY x) g), (SELECT COUNT(*) FROM v JOIN c ON c.y = v.x), "
     "(SELECT COUNT(*) FROM v WHERE x IN (SELECT y FROM c)), LEN(x), DATALENGTH(x) FROM v WHERE id = 2",
     "2|2|2|2|2|1|3"},
    {"char to varchar keeps each value's padding", "CREATE TABLE p (c char(30) NULL) INSERT INTO p VALUES ('abc') "
     "INSERT INTO p VALUES (NULL)",
     "ALTER TABLE p ALTER COLUMN c varchar(50) NULL SELECT DATALENGTH(c), LEN(c) FROM p ORDER BY c", "NULL|NULL;30|3"},
    {"SET QUOTED_IDENTIFIER OFF makes \"abc\" a string literal", "",
     "SET QUOTED_IDENTIFIER OFF SELECT \"abc\"", "abc"},
    // Names as written in the catalogue; look-ups ignore their case.
    {"sysobjects and the probes give names as written",
     "CREATE TABLE Parent_T (p_id int NOT NULL CONSTRAINT PK_Parent PRIMARY KEY) "
     "CREATE TABLE child (c_id int NOT NULL, Ref_R int NULL)\n--\n"
     "ALTER TABLE child ADD CONSTRAINT DF_Mixed_Case DEFAULT (0) FOR ref_r "
     "ALTER TABLE child ADD CONSTRAINT FK_Child_Ref_r FOREIGN KEY (ref_r) REFERENCES parent_t (p_id)",
     "SELECT o.name, (SELECT d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.id = (SELECT c.cdefault FROM syscolumns c "
     "WHERE c.id = OBJECT_ID('CHILD') AND c.name = 'ref_r')) FROM sysobjects o WHERE o.name IN ('pk_parent', 'FK_CHILD_REF_R') "
     "ORDER BY o.name",
     "FK_Child_Ref_r|DF_Mixed_Case;PK_Parent|DF_Mixed_Case"},
    {"INFORMATION_SCHEMA gives tables, columns and keys as written",
     "CREATE TABLE Parent_T (p_id int NOT NULL CONSTRAINT PK_Parent PRIMARY KEY) "
     "CREATE TABLE child (c_id int NOT NULL, Ref_R int NULL CONSTRAINT FK_Child_Ref_r REFERENCES parent_t (p_id))",
     "SELECT r.TABLE_NAME, r.COLUMN_NAME, f.CONSTRAINT_NAME, "
     "(SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = u.TABLE_NAME AND COLUMN_NAME = u.COLUMN_NAME) "
     "FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u "
     "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME "
     "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE r ON r.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME "
     "WHERE u.TABLE_NAME = 'CHILD' AND u.COLUMN_NAME = 'ref_r'",
     "Parent_T|p_id|FK_Child_Ref_r|Ref_R"},
    // Logins (the changes that succeed, and connecting with a new password: LoginsAreRolesChecked..).
    {"SYSTEM_USER gives the session's login", "", "SELECT SYSTEM_USER, SUSER_SNAME()", "postgres|postgres"},
    {"ALTER LOGIN takes no variable as its password", "",
     "DECLARE @p varchar(20) SET @p = 'x' ALTER LOGIN sa WITH PASSWORD = @p", nullptr, "Incorrect syntax near '@p'."},
    {"ALTER LOGIN refuses a wrong OLD_PASSWORD as it refuses a missing login (error 15151)", "",
     "ALTER LOGIN sa WITH PASSWORD = 'Naujas-1' OLD_PASSWORD = 'ne tas'", nullptr,
     "Cannot alter the login 'sa', because it does not exist or you do not have permission."},
    {"sp_password checks its old value", "", "EXEC sp_password 'ne tas', 'Naujas-1', 'sa'", nullptr,
     "Cannot alter the login 'sa', because it does not exist or you do not have permission."},
    // What ISNUMERIC takes for numeric converts to a number only where SQL Server converts it.
    {"a text that ISNUMERIC takes but that is no whole number ('1e5') fails a conversion to int", "",
     "SELECT ISNUMERIC('1e5'), CAST('1e5' AS int)", nullptr,
     "Conversion failed when converting the varchar value '1e5' to data type int."},
    {"... and to numeric, as the journal counter's reset reads the old numbers",
     "CREATE TABLE bzurnalas (bz_nr char(15) NULL) INSERT INTO bzurnalas VALUES ('12') INSERT INTO bzurnalas VALUES ('1e5') "
     "CREATE TABLE nraktai (nr_lentele char(20) NULL, nr_reiksme int NULL) INSERT INTO nraktai VALUES ('bz_nr', 3)",
     "UPDATE nraktai SET nr_reiksme = (SELECT MAX(CAST(bz_nr AS numeric(20, 0))) FROM bzurnalas "
     "WHERE ISNUMERIC(bz_nr) = 1) WHERE nr_lentele = 'bz_nr'",
     nullptr, "Error converting data type varchar to numeric."},
    {"text to numeric takes blanks, a sign and a decimal point", "",
     "SELECT CAST(' -12.5 ' AS numeric(10,2)), CONVERT(decimal(5,1), '+.5'), CAST(1e5 AS int), CAST('7' AS numeric)",
     "-12.50|0.5|100000|7"},
    {"SELECT TOP 1 @v = col ... ORDER BY assigns the first row in that order",
     "CREATE TABLE t (k int NOT NULL, v int NULL) INSERT INTO t VALUES (1, 30) INSERT INTO t VALUES (2, 10) "
     "INSERT INTO t VALUES (3, 20)",
     "DECLARE @v int, @w int SET @w = 99 "
     "SELECT TOP 1 @v = v FROM t ORDER BY k DESC "
     "SELECT TOP (1) @w = v FROM t WHERE v > 100 ORDER BY v "
     "SELECT @v, @w",
     "20|99"},
    {"SELECT @v = col without TOP keeps the last row's value",
     "CREATE TABLE t (k int NOT NULL, v int NULL) INSERT INTO t VALUES (1, 30) INSERT INTO t VALUES (2, 10)",
     "DECLARE @v int SELECT @v = v FROM t ORDER BY k SELECT @v", "10"},
    {"SET IDENTITY_INSERT OFF returns no result set, and the identity goes on after the highest value",
     "CREATE TABLE t (id int IDENTITY (1, 1) NOT NULL, v int NULL)",
     "SET IDENTITY_INSERT t ON INSERT INTO t (id, v) VALUES (7, 1) SET IDENTITY_INSERT t OFF "
     "INSERT INTO t (v) VALUES (2) SELECT id FROM t WHERE v = 2",
     "8", nullptr, 1},
    {"DATEDIFF(dd, 0, d) counts days since 1900-01-01, DATEADD(dd, n, 0) cuts the time",
     "", "SELECT DATEDIFF(dd, 0, CAST('2024-03-05 14:00' AS datetime)), "
         "DATEADD(dd, DATEDIFF(dd, 0, CAST('2024-03-05 14:00' AS datetime)), 0), DATEDIFF(day, '20240301', '20240305')",
     "45354|2024.03.05 00:00:00|4"},
    {"datetime to float and back: days since 1900-01-01 with the time as a fraction",
     "", "SELECT CAST(CAST('2024-03-05 12:00' AS datetime) AS float), CAST(45354.25 AS datetime), "
         "CAST(FLOOR(CAST(CAST('2024-03-05 14:00' AS datetime) AS float)) AS datetime), CONVERT(float, '1.5')",
     "45354.5|2024.03.05 06:00:00|2024.03.05 00:00:00|1.5"},
    {"CONVERT styles 23 (yyyy-mm-dd) and 113 (dd mon yyyy hh:mi:ss:mmm), both ways",
     "", "SELECT CONVERT(varchar(10), CAST('2024-03-05 14:07:09.123' AS datetime), 23), "
         "CONVERT(varchar(30), CAST('2024-03-05 14:07:09.123' AS datetime), 113), "
         "CONVERT(varchar(23), CONVERT(datetime, '05 Mar 2024 14:07:09:120', 113), 121), CONVERT(datetime, '2024-03-05', 23)",
     "2024-03-05|05 Mar 2024 14:07:09:123|2024-03-05 14:07:09.120|2024.03.05 00:00:00"},
    {"a function's arguments convert to its parameters' types: int to char, text to int and datetime",
     "CREATE FUNCTION f_key(p_id char(10), p_n integer, p_d timestamp) RETURNS varchar LANGUAGE sql AS "
     "$$ SELECT rtrim(p_id) || '/' || p_n || '/' || to_char(p_d, 'YYYY-MM-DD') $$;",
     "SELECT dbo.f_key(12, ' 007 ', '2024.03.05'), dbo.f_key(dbo.f_key(1, 2.9, '20240101'), 0, CAST('20240102' AS datetime))",
     "12/7/2024-03-05|1/2/2024-01-01/0/2024-01-02"},
    {"a procedure's arguments convert too, by position and by name",
     "CREATE TABLE log (v varchar(40) NULL)\n--\n"
     "CREATE PROCEDURE p_log(p_n integer, p_key char(10) DEFAULT 'x') LANGUAGE sql AS "
     "$$ INSERT INTO log VALUES (p_n || ' ' || rtrim(p_key)) $$;",
     "EXEC p_log '12', 34 EXEC p_log @p_key = 5, @p_n = 6.5 EXEC dbo.p_log 7 SELECT v FROM log ORDER BY v",
     "12 34;6 5;7 x"},
    {"an argument that does not convert fails as on SQL Server",
     "CREATE FUNCTION f_n(p_n integer) RETURNS integer LANGUAGE sql AS $$ SELECT p_n $$;",
     "SELECT dbo.f_n('12a')", nullptr, "Conversion failed when converting the varchar value '12a' to data type int."},
    {"a routine replaced with other parameter types is called by its new ones",
     "CREATE FUNCTION f_n(p_n integer) RETURNS text LANGUAGE sql AS $$ SELECT 'int ' || p_n $$;",
     "SELECT dbo.f_n('5')\nDROP FUNCTION f_n\n"
     "CREATE FUNCTION f_n(p_n text) RETURNS text LANGUAGE sql AS $$ SELECT 'text ' || p_n $$;\n"
     "SELECT dbo.f_n(5)",
     "text 5"},
    {"a procedure made in a transaction that is rolled back is not found afterwards", "",
     "BEGIN TRANSACTION\nCREATE PROCEDURE p_gone() LANGUAGE sql AS $$ SELECT 1 $$;\nEXEC p_gone\nROLLBACK\nEXEC p_gone",
     nullptr, "Could not find stored procedure 'p_gone'."},
    {"text takes LIKE, IS NULL, ISNULL, DATALENGTH, SUBSTRING and conversion, as on SQL Server",
     "CREATE TABLE s (id int NOT NULL, t text NULL, v varchar(10) NULL) "
     "INSERT INTO s (id, t) VALUES (1, 'Labas rytas') INSERT INTO s (id, v) VALUES (2, 'Vakaras') "
     "UPDATE s SET t = v WHERE id = 2",
     "SELECT id, DATALENGTH(t), SUBSTRING(t, 1, 5), CONVERT(varchar(4), t), ISNULL(t, ''), CHARINDEX('ryt', t) FROM s "
     "WHERE t LIKE 'lab%' OR t IS NULL OR t NOT LIKE 'v%' OR id = 2",
     "1|11|Labas|Laba|Labas rytas|7;2|7|Vakar|Vaka|Vakaras|0"},
    // An identity column added to a table that holds rows numbers them in the order of the table's
    // clustered index; the rows are laid out of that order (an update moves a row to the end).
    {"an added identity numbers the rows in the order of the clustered primary key, not as they are stored",
     "CREATE TABLE t (k int NOT NULL, v int NULL, CONSTRAINT pk_t PRIMARY KEY CLUSTERED (k)) INSERT INTO t VALUES (3, 0) "
     "INSERT INTO t VALUES (1, 0) INSERT INTO t VALUES (2, 0) UPDATE t SET v = 1 WHERE k = 1",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT k, n FROM t ORDER BY n", "1|1;2|2;3|3"},
    {"... a primary key is clustered unless made NONCLUSTERED; char keys compare as text, case and trailing blanks aside",
     "CREATE TABLE t (k char(5) NOT NULL PRIMARY KEY, v int NULL) INSERT INTO t VALUES ('2', 0) INSERT INTO t VALUES ('b', 0) "
     "INSERT INTO t VALUES ('10', 0) INSERT INTO t VALUES ('A ', 0) UPDATE t SET v = 1 WHERE k = '10'",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT RTRIM(k) FROM t ORDER BY n", "10;2;A;b"},
    {"... a nonclustered primary key leaves the order to the clustered index on another column",
     "CREATE TABLE t (k int NOT NULL CONSTRAINT pk_t PRIMARY KEY NONCLUSTERED, d char(5) NULL) "
     "CREATE CLUSTERED INDEX ix_d ON t (d) INSERT INTO t VALUES (1, 'c') INSERT INTO t VALUES (2, 'a') "
     "INSERT INTO t VALUES (3, 'b')",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT k FROM t ORDER BY n", "2;3;1"},
    {"... null is the lowest key of a clustered unique constraint",
     "CREATE TABLE t (k char(5) NULL, CONSTRAINT u_k UNIQUE CLUSTERED (k)) INSERT INTO t VALUES ('b') "
     "INSERT INTO t VALUES (NULL) INSERT INTO t VALUES ('a')",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT RTRIM(k), n FROM t ORDER BY n", "NULL|1;a|2;b|3"},
    {"... and of each column of a clustered index, descending ones too",
     "CREATE TABLE t (g int NOT NULL, d int NULL) CREATE CLUSTERED INDEX ix_gd ON t (g, d DESC) "
     "INSERT INTO t VALUES (2, 5) INSERT INTO t VALUES (1, NULL) INSERT INTO t VALUES (1, 7) INSERT INTO t VALUES (2, NULL) "
     "INSERT INTO t VALUES (1, 3)",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT g, d FROM t ORDER BY n", "1|7;1|3;1|NULL;2|5;2|NULL"},
    {"... unnamed clustered unique keys, of the table or of a column, are the clustered index too",
     "CREATE TABLE t (g int NOT NULL, k char(5) NOT NULL, UNIQUE CLUSTERED (k, g)) "
     "CREATE TABLE u (k int NOT NULL UNIQUE CLUSTERED, v int NULL) INSERT INTO t VALUES (1, 'b') INSERT INTO t VALUES (2, 'a') "
     "INSERT INTO t VALUES (1, 'a') INSERT INTO u VALUES (2, 0) INSERT INTO u VALUES (1, 0)",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL ALTER TABLE u ADD n int IDENTITY (1, 1) NOT NULL "
     "SELECT (SELECT COUNT(*) FROM sysindexes WHERE indid = 1 AND id IN (OBJECT_ID('t'), OBJECT_ID('u'))), RTRIM(k), g, "
     "(SELECT n FROM u WHERE k = 1) FROM t ORDER BY n",
     "2|a|1|1;2|a|2|1;2|b|1|1"},
    {"... a unique clustered index of columns without nulls, descending ones too, orders them as it sorts",
     "CREATE TABLE t (g int NOT NULL, k char(5) NOT NULL) CREATE UNIQUE CLUSTERED INDEX ix_gk ON t (g DESC, k) "
     "INSERT INTO t VALUES (1, 'b') INSERT INTO t VALUES (2, 'a') INSERT INTO t VALUES (1, 'a') INSERT INTO t VALUES (2, 'B ')",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT g, RTRIM(k) FROM t ORDER BY n", "2|a;2|B;1|a;1|b"},
    {"... a table without a clustered index keeps the order its rows are stored in",
     "CREATE TABLE t (k int NOT NULL) CREATE NONCLUSTERED INDEX ix_k ON t (k) INSERT INTO t VALUES (3) "
     "INSERT INTO t VALUES (1) INSERT INTO t VALUES (2)",
     "ALTER TABLE t ADD n int IDENTITY (1, 1) NOT NULL SELECT k FROM t ORDER BY n", "3;1;2"},
    {"text refuses = as SQL Server does", "CREATE TABLE s (t text NULL)", "SELECT COUNT(*) FROM s WHERE t = 'x'",
     nullptr, "The data types text and varchar are incompatible in the equal to operator."},
    {"text refuses REPLACE as SQL Server does", "CREATE TABLE s (t text NULL)", "UPDATE s SET t = REPLACE(t, 'a', 'b')",
     nullptr, "Argument data type text is invalid for argument 1 of replace function."},
    {"text refuses ORDER BY as SQL Server does, on an empty table too", "CREATE TABLE s (t text NULL)",
     "SELECT t FROM s ORDER BY t", nullptr,
     "The text, ntext, and image data types cannot be compared or sorted, except when using IS NULL or LIKE operator."},
};

// googletest finds this function by the type of its argument, so it has to stand in the same
// namespace as Behaviour. A failing case is then shown by its name instead of the bytes of the
// struct.
void PrintTo(const Behaviour& b, std::ostream* os) { *os << b.name; }

// Joins the fixture's helpers with the parameter. googletest makes a new fixture object for each
// entry, so the entries can use the same table names without dropping them.
class Behaviours : public Standin, public ::testing::WithParamInterface<Behaviour> {};

TEST_P(Behaviours, AsOnSqlServer) {
    const Behaviour& b = GetParam();
    std::string setup = b.setup;
    // Cuts the set-up at each separator, a line holding only "--", and sends the parts one after
    // another. For "A\n--\nB" the separator is found at 1, the first part is "A", and the search
    // goes on at 1 + 4 = 5 with "B", which runs to the end. An empty set-up never enters the loop.
    for (size_t from = 0; from < setup.size();) {
        size_t sep = setup.find("\n--\n", from);
        std::string part = setup.substr(from, sep == std::string::npos ? std::string::npos : sep - from);
        if (!part.empty()) ok(part);
        from = sep == std::string::npos ? setup.size() : sep + 4;
    }
    // Collects every result set of the batch, because an entry may check their number as well as
    // the rows of the last one.
    std::vector<db::ResultSet> sets;
    int rc = db.conn().execute(b.batch, {}, &sets);
    if (b.error) {
        EXPECT_LE(rc, 0) << "succeeded: " << b.batch;
        EXPECT_NE(db.conn().last_error().find(b.error), std::string::npos) << db.conn().last_error();
        return;
    }
    ASSERT_GT(rc, 0) << db.conn().last_error() << "\n in: " << b.batch;
    // The count is checked only where the entry asks for it, for example to show that a SET
    // statement adds no result set of its own.
    if (b.result_sets >= 0) {
        EXPECT_EQ(int(sets.size()), b.result_sets);
    }
    // Must stop the test here: back() on an empty vector is undefined, so an EXPECT that went on
    // would not do.
    ASSERT_FALSE(sets.empty());
    std::string got;
    for (auto& row : sets.back().rows) {
        if (!got.empty()) got += ";";
        for (size_t i = 0; i < row.size(); ++i) got += (i ? "|" : "") + (row[i].is_null() ? "NULL" : row[i].text());
    }
    EXPECT_EQ(got, b.rows);
}

// Test names in googletest may hold letters, digits and underscores only, so the descriptions in
// the table can't serve. The number is the entry's position from 0, and an entry put in the middle
// renumbers those after it.
std::string row_name(const ::testing::TestParamInfo<Behaviour>& row) { return "row" + std::to_string(row.index); }

INSTANTIATE_TEST_SUITE_P(Table, Behaviours, ::testing::ValuesIn(kBehaviours), row_name);

// A text column reads as a long text: the history triggers leave it out and a local table keeps it
// as a memo, as for SQL Server's text.
TEST_F(Standin, TextColumnsReadAsLongTexts) {
    ok("CREATE TABLE s (t text NULL, c char(10) NULL) INSERT INTO s (t, c) VALUES (REPLICATE('ab', 3000), 'x')");
    db::ResultSet r = q("SELECT t, c FROM s");
    ASSERT_EQ(r.columns.size(), 2u);
    // Either sign will do: the driver reports a long text type, or a width beyond 254 characters,
    // above which a column no longer counts as an ordinary one.
    EXPECT_TRUE(r.columns[0].type == db::ColType::Text || r.columns[0].width > 254)
        << int(r.columns[0].type) << " " << r.columns[0].width;
    ASSERT_EQ(r.size(), 1u);
    // 'ab' repeated 3000 times is 6000 characters; a shorter text would mean that the value was
    // cut on its way through the driver.
    EXPECT_EQ(r.rows[0][0].text().size(), 6000u);
}

// The catalogue queries of the schema probes, as the probes send them, on a small schema.
class Probes : public Standin {
protected:
    // Runs before each of the probe tests, on tables made afresh. klientai has to come first, as
    // the foreign key and the view refer to it. The index and its column share the name
    // klnau_kln_id, so the probes must not confuse the two.
    void SetUp() override {
        ok("CREATE TABLE klientai (kln_id char(10) NOT NULL, kln_pav char(100) NULL, kln_v varchar(max) NULL, "
           "kln_d varchar(30) NULL, kln_suma numeric(12,2) NULL DEFAULT 0, kln_dec decimal(10,4) NULL, kln_f float NULL, "
           "kln_data datetime NULL, CONSTRAINT kln_id PRIMARY KEY CLUSTERED (kln_id))");
        ok("CREATE TABLE kln_auto (klnau_id int IDENTITY (1, 1) NOT NULL, klnau_kln_id char(10) NULL, "
           "CONSTRAINT PK_kln_auto PRIMARY KEY (klnau_id))");
        ok("ALTER TABLE kln_auto ADD CONSTRAINT FK_kln_auto_klientai_klnau_kln_id FOREIGN KEY (klnau_kln_id) "
           "REFERENCES klientai (kln_id)");
        ok("CREATE INDEX klnau_kln_id ON kln_auto (klnau_kln_id)");
        // The column is renamed in the view, so a look-up of v_only can be answered by the view
        // alone and not by the table beneath it.
        ok("CREATE VIEW v_klientai AS SELECT kln_id, kln_pav AS v_only FROM klientai");
    }
    // The select list is put into the text because it is made of expressions, while the names of
    // table and column are bound as values. Without such a column the aggregate form gives "0" and
    // the plain form "<no row>".
    std::string col(const char* select, const char* t, const char* c) {
        return one(std::string("SELECT ") + select +
                       " FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?lentele AND COLUMN_NAME = ?laukas",
                   {{"lentele", t}, {"laukas", c}});
    }
    // Follows a foreign key from its column to its name, from there to the unique key it refers
    // to, and on to that key's table and column. Only the first row is compared with the expected
    // pair, and the comparison here in C++ does regard letter case; no row at all means false.
    bool forenkey(const char* t, const char* c, const char* rt, const char* rc) {
        auto r = q("SELECT CCU2.TABLE_NAME, CCU2.COLUMN_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE CCU "
                   "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS RC ON RC.CONSTRAINT_NAME = CCU.CONSTRAINT_NAME "
                   "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE CCU2 ON CCU2.CONSTRAINT_NAME = RC.UNIQUE_CONSTRAINT_NAME "
                   "WHERE CCU.TABLE_NAME = ?lentele AND CCU.COLUMN_NAME = ?laukas",
                   {{"lentele", t}, {"laukas", c}});
        return !r.empty() && r.rows[0][0].text() == rt && r.rows[0][1].text() == rc;
    }
};

TEST_F(Probes, TablesAndColumns) {
    const char* lentele = "SELECT * FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME = ?lentele";
    EXPECT_EQ(q(lentele, {{"lentele", "KLIENTAI"}}).size(), 1u);
    // A view isn't a BASE TABLE and must not be found here, although its columns are listed in
    // COLUMNS like those of a table.
    EXPECT_EQ(q(lentele, {{"lentele", "v_klientai"}}).size(), 0u);
    EXPECT_EQ(col("COUNT(*)", "v_klientai", "v_only"), "1");
    struct Case {
        const char* column;
        const char* facets;  // DATA_TYPE|NUMERIC_PRECISION|CHARACTER_MAXIMUM_LENGTH|NUMERIC_SCALE
    } cases[] = {
        {"kln_id", "char|NULL|10|NULL"},       {"kln_v", "varchar|NULL|-1|NULL"},
        {"kln_d", "varchar|NULL|30|NULL"},     {"kln_suma", "numeric|12|NULL|2"},
        {"kln_f", "float|53|NULL|NULL"},       {"kln_data", "datetime|NULL|NULL|NULL"},
    };
    // varchar(max) shows a length of -1, a float a precision of 53 without a scale, and a
    // numeric(12,2) both 12 and 2. Fields that don't apply to a type are null, not 0.
    for (auto& c : cases)
        EXPECT_EQ(col("DATA_TYPE, NUMERIC_PRECISION, CHARACTER_MAXIMUM_LENGTH, NUMERIC_SCALE", "klientai", c.column), c.facets)
            << c.column;
    EXPECT_EQ(col("DATA_TYPE, NUMERIC_SCALE", "kln_auto", "klnau_id"), "int|0");
    EXPECT_EQ(col("DATA_TYPE", "klientai", "missing"), "<no row>");
}

TEST_F(Probes, KeysIndexesAndConstraints) {
    // True only if an object of the name exists, is a primary key, and belongs to the given table.
    // An ordinary index or a key of another table fails one of the three conditions.
    auto indeksaspk = [&](const std::string& t, const std::string& n) {
        return q("SELECT * FROM sysobjects WHERE id = OBJECT_ID(N'[dbo].[" + n + "]') AND "
                 "OBJECTPROPERTY(id, N'IsPrimaryKey') = 1 AND parent_obj = OBJECT_ID(N'[dbo].[" + t + "]')")
                   .size() == 1;
    };
    EXPECT_TRUE(indeksaspk("klientai", "kln_id"));
    // The table has a primary key, but under the name kln_id, so asking for the usual PK_ name
    // must say no.
    EXPECT_FALSE(indeksaspk("klientai", "PK_klientai"));
    EXPECT_TRUE(indeksaspk("kln_auto", "PK_kln_auto"));
    EXPECT_EQ(q("SELECT * FROM sysobjects WHERE xtype = 'PK' AND name = ?fk", {{"fk", "pk_kln_auto"}}).size(), 1u);
    const char* indeksas = "SELECT * FROM sysindexes WHERE name = ?indeksas AND id = (SELECT id FROM sysobjects WHERE name = ?lentele)";
    EXPECT_EQ(q(indeksas, {{"indeksas", "klnau_kln_id"}, {"lentele", "kln_auto"}}).size(), 1u);
    EXPECT_EQ(q(indeksas, {{"indeksas", "PK_kln_auto"}, {"lentele", "kln_auto"}}).size(), 1u);
    // The index exists, but on the other table, so a search by name alone would wrongly find it.
    EXPECT_EQ(q(indeksas, {{"indeksas", "klnau_kln_id"}, {"lentele", "klientai"}}).size(), 0u);

    EXPECT_TRUE(forenkey("kln_auto", "klnau_kln_id", "klientai", "kln_id"));
    EXPECT_FALSE(forenkey("kln_auto", "klnau_kln_id", "auto_markes", "autma_id"));
    EXPECT_FALSE(forenkey("kln_auto", "klnau_id", "klientai", "kln_id"));
    // A second foreign key on the column: only the first row the server lists counts.
    ok("CREATE TABLE kitas (k_id char(10) NOT NULL CONSTRAINT pk_kitas PRIMARY KEY)");
    ok("ALTER TABLE kln_auto ADD CONSTRAINT FK_kln_auto_kitas FOREIGN KEY (klnau_kln_id) REFERENCES kitas (k_id)");
    // Two foreign keys now start from the same column, and the query has no ORDER BY, so either
    // may come first. Since forenkey reads one row only, exactly one of the two questions is
    // answered with yes, and the test doesn't fix which.
    EXPECT_NE(forenkey("kln_auto", "klnau_kln_id", "klientai", "kln_id"), forenkey("kln_auto", "klnau_kln_id", "kitas", "k_id"));
    EXPECT_EQ(q("SELECT * FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = ?fk",
                {{"fk", "FK_kln_auto_klientai_klnau_kln_id"}}).size(), 1u);
    EXPECT_EQ(q("SELECT * FROM sysobjects WHERE name = ?fk", {{"fk", "v_klientai"}}).size(), 1u);
    EXPECT_EQ(q("SELECT * FROM sysobjects WHERE name = ?fk", {{"fk", "nothing"}}).size(), 0u);

    // Finds the constraints on a column by the column's number in sysconstraints. Column numbers
    // repeat from table to table, so the join also compares the table's id.
    const char* fk1 = "SELECT o.name FROM sysobjects o JOIN sysobjects t ON t.id = o.parent_obj "
                      "JOIN sysconstraints k ON k.constid = o.id JOIN syscolumns c ON c.colid = k.colid AND c.id = t.id "
                      "WHERE t.name = ?lentele AND c.name = ?laukas";
    EXPECT_EQ(one(fk1, {{"lentele", "kln_auto"}, {"laukas", "klnau_kln_id"}}), "FK_kln_auto_klientai_klnau_kln_id");
    EXPECT_EQ(one(fk1, {{"lentele", "klientai"}, {"laukas", "kln_pav"}}), "<no row>");
    // Counts by the table referred to, so the second foreign key, which leads to kitas, isn't
    // included although it starts from the same column.
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysforeignkeys f JOIN syscolumns c ON c.id = f.fkeyid AND c.colid = f.fkey "
                  "WHERE f.rkeyid = OBJECT_ID('klientai') AND c.name = 'klnau_kln_id'"),
              "1");
}

// A routine made again in PostgreSQL's form from the text that made it is passed over: its catalogue
// row stays the version it was (the server did no work) and sysobjects shows it as before. Any other
// text, or the same text over a routine changed since (by another text, by ALTER), is made as sent;
// a replacement rolled back leaves the routine and what is known of its text as they were.
TEST_F(Standin, RoutineMadeAgainFromItsOwnTextIsLeftAsItIs) {
    ok("CREATE TABLE log (v int NULL)");
    // The two texts make the same procedure and differ in the number of rows the body inserts, so
    // a call reveals which of them is in force.
    const std::string one_row = "CREATE OR REPLACE PROCEDURE P_Kept() LANGUAGE plpgsql AS $$ BEGIN INSERT INTO log VALUES (1); END $$;";
    const std::string two_rows = "CREATE OR REPLACE PROCEDURE P_Kept() LANGUAGE plpgsql AS $$ BEGIN INSERT INTO log VALUES (2), (2); END $$;";
    // xmin is the number of the transaction that wrote the catalogue row, so it stays the same
    // only if the row wasn't written again. Settings attached to the routine are added to the
    // text. PostgreSQL folds unquoted names to small letters, hence 'p_kept' here.
    auto version = [&] {
        std::vector<db::ResultSet> r;
        db.conn().execute_native("SELECT xmin::text || coalesce(array_to_string(proconfig, ','), '') FROM pg_proc "
                                 "WHERE proname = 'p_kept'", {}, &r);
        return r.empty() || r.back().rows.empty() ? std::string("?") : r.back().rows[0][0].text();
    };
    const char* shown = "SELECT id, name, xtype, crdate FROM sysobjects WHERE name = 'P_Kept'";
    // Empties the log, calls the procedure and counts what it inserted: "1" for the first text and
    // "2" for the second.
    auto rows_made = [&] {
        ok("DELETE FROM log");
        ok("EXEC P_Kept");
        return one("SELECT COUNT(*) FROM log");
    };
    ok(one_row);
    const std::string first = version(), catalogue = one(shown);
    ASSERT_NE(catalogue, "<no row>");
    ok(one_row);
    EXPECT_EQ(version(), first);
    EXPECT_EQ(one(shown), catalogue);
    EXPECT_EQ(rows_made(), "1");

    ok(two_rows);
    // A different text really replaces the routine, so the catalogue row is new, while the id and
    // creation time shown in sysobjects stay as they were.
    EXPECT_NE(version(), first);
    EXPECT_EQ(one(shown), catalogue);  // replaced in place, as before
    EXPECT_EQ(rows_made(), "2");
    ok(one_row);  // the text of the first making, over a routine that another text changed since
    EXPECT_EQ(rows_made(), "1");

    // The batch leaves its transaction open, so the call below runs inside it and sees the second
    // body. The ROLLBACK then undoes the replacement together with the changes to the log.
    ok("BEGIN TRANSACTION " + two_rows);
    EXPECT_EQ(rows_made(), "2");
    ok("ROLLBACK");
    const std::string kept = version();
    ok(one_row);
    // If the text of the undone replacement were still remembered, the first text would look like
    // a change and the routine would be made again. An unchanged version shows that the memory was
    // rolled back too.
    EXPECT_EQ(version(), kept);
    EXPECT_EQ(rows_made(), "1");

    // Changes the routine without any new text. Comparing texts alone would pass the next making
    // over and leave the setting in place, so the state of the routine must be compared as well.
    db.conn().execute_native("ALTER PROCEDURE p_kept() SET work_mem = '8MB'");
    ASSERT_NE(version().find("work_mem"), std::string::npos);
    ok(one_row);
    EXPECT_EQ(version().find("work_mem"), std::string::npos);
    EXPECT_EQ(one(shown), catalogue);

    // Dropped and made again from the same text, it is a new object with an id of its own.
    ok("DROP PROCEDURE P_Kept");
    ok(one_row);
    // The query includes the id and the creation time, so a dropped and remade routine differs
    // from the first even though name, type and body are equal.
    EXPECT_NE(one(shown), catalogue);
    EXPECT_EQ(rows_made(), "1");
}

// What the server checks against the tables and types as they are now when a routine is made is
// checked again when the same text makes it again: a body in SQL, declared variables, a parameter
// of a table's type. Each text fails the second time, after the change, as it would have.
TEST_F(Standin, RoutineMadeAgainIsCheckedAgainstWhatChangedSince) {
    struct Case {
        const char* text;
        const char* change;
        const char* error;
    };
    const Case cases[] = {
        {"CREATE OR REPLACE FUNCTION f_c() RETURNS int LANGUAGE sql AS $$ SELECT c FROM t_c $$;",
         "ALTER TABLE t_c DROP COLUMN c", "column \"c\" does not exist"},
        {"CREATE OR REPLACE FUNCTION f_v() RETURNS int LANGUAGE plpgsql AS $$ DECLARE v t_v.c%TYPE; BEGIN RETURN 1; END $$;",
         "ALTER TABLE t_v DROP COLUMN c", "syntax error at or near \"%\""},
        {"CREATE OR REPLACE FUNCTION f_r(r t_r) RETURNS int LANGUAGE plpgsql AS $$ BEGIN RETURN 1; END $$;",
         "EXEC sp_rename 't_r', 't_r2'", "type t_r does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The letter after "f_" in the text names the table that the case needs: f_c goes with
        // t_c, f_v with t_v and f_r with t_r. A new case has to keep to this, with a letter of its
        // own, because the tables aren't dropped between cases.
        const std::string t = std::string(c.text).substr(std::string(c.text).find("f_") + 2, 1);
        ok("CREATE TABLE t_" + t + " (id int NULL, c int NULL)");
        ok(c.text);
        // The second making succeeds and is the kind that is passed over. It sets up the situation
        // under test: only the table changes after this, not the text or the routine.
        ok(c.text);
        ok(c.change);
        std::string e = fails(c.text);
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

TEST_F(Standin, PostgresFormHistoryTriggersPassThrough) {
    ok("CREATE TABLE kln_auto (klnau_id int NOT NULL, klnau_vnr char(10) NULL, klnau_koregavo char(10) NULL)");
    ok("CREATE TABLE istorija (ist_id int IDENTITY(1,1) NOT NULL, ist_pav varchar(35) NULL, ist_old varchar(150) NULL, "
       "ist_new varchar(150) NULL)");
    // The transition tables are named deleted and inserted, as in a T-SQL trigger, and are joined
    // on the key to pair each old row with its new one. The trigger is per statement, so a single
    // firing covers all the rows of an update.
    ok("CREATE OR REPLACE FUNCTION tr_klnau_istorija() RETURNS trigger LANGUAGE plpgsql AS $$\n"
       "BEGIN\n"
       "  INSERT INTO istorija (ist_pav, ist_old, ist_new)\n"
       "  SELECT 'klnau_vnr', d.klnau_vnr, i.klnau_vnr FROM deleted d JOIN inserted i ON i.klnau_id = d.klnau_id\n"
       "  WHERE i.klnau_vnr <> d.klnau_vnr;\n"
       "  RETURN NULL;\n"
       "END $$;\n"
       "CREATE TRIGGER tr_klnau_istorija_u AFTER UPDATE ON kln_auto REFERENCING OLD TABLE AS deleted NEW TABLE AS inserted "
       "FOR EACH STATEMENT EXECUTE FUNCTION tr_klnau_istorija();");
    ok("INSERT INTO kln_auto VALUES (1, 'AAA111', 'jonas')");
    ok("UPDATE kln_auto SET klnau_vnr = 'BBB222' WHERE klnau_id = 1");
    ok("UPDATE kln_auto SET klnau_vnr = 'bbb222' WHERE klnau_id = 1");  // case only: not a change
    // One history row from two updates: the comparison in the trigger's body ignores letter case
    // as well, and it runs inside PostgreSQL, not through translated T-SQL.
    EXPECT_EQ(lines("SELECT ist_pav, RTRIM(ist_old), RTRIM(ist_new) FROM istorija"), (V{"klnau_vnr|AAA111|BBB222"}));
    EXPECT_EQ(one("SELECT xtype FROM sysobjects WHERE name = 'tr_klnau_istorija_u'"), "TR");
    // T-SQL drops a trigger by its name alone, whereas PostgreSQL's DROP TRIGGER also needs the
    // table, which has to be looked up. The guard before it must recognise the trigger under its
    // bracketed name for the drop to run at all.
    ok("IF EXISTS (SELECT * FROM sysobjects WHERE id = OBJECT_ID(N'[dbo].[tr_klnau_istorija_u]') AND "
       "OBJECTPROPERTY(id, N'IsTrigger') = 1) DROP TRIGGER [dbo].[tr_klnau_istorija_u]");
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'TR'"), "0");
}

// A login is a role of the cluster checked by its password. ALTER LOGIN takes the password as a
// literal only, as SQL Server does, and checks OLD_PASSWORD; sp_password checks its old value; a
// wrong old password and a login that does not exist are refused alike (SQL Server's error 15151),
// and no password shows in a message.
TEST_F(Standin, LoginsAreRolesCheckedByTheirPasswords) {
    // Roles belong to the whole cluster and not to one database, so the process number keeps test
    // processes that run side by side from using the same login.
    const std::string login = "t_login_" + std::to_string(getpid());
    ASSERT_GT(db.conn().execute_native("CREATE ROLE " + login + " LOGIN IN ROLE standin_logins"), 0);
    std::string dir = testing_support::standin_cluster_dir();
    // Opens a new session for every check, because a password is tested only when connecting. A
    // wrong one shows as a db::Error thrown by open, not as a return code.
    auto connect = [&](const std::string& password) {
        db::ConnectionParts p{"PostgreSQL Unicode", standin::cluster::socket_dir(dir), login, password, db.name(),
                              "Port=" + std::to_string(standin::cluster::port())};
        return db::Connection::open(db::connection_string(p), 3);
    };
    // The same message is expected for a wrong old password and for an unknown login, so it
    // doesn't tell which of the two was the case. None of the passwords used may appear in it.
    auto refused = [&](const std::string& sql, const db::Params& p = {}) {
        std::string e = fails(sql, p);
        EXPECT_NE(e.find("Cannot alter the login '"), std::string::npos) << e;
        EXPECT_NE(e.find("', because it does not exist or you do not have permission."), std::string::npos) << e;
        for (const char* secret : {"Pirmas-1", "Antras-2", "Trecias-3"}) EXPECT_EQ(e.find(secret), std::string::npos) << e;
    };
    EXPECT_THROW(connect("Pirmas-1"), db::Error);  // no password yet
    ok("ALTER LOGIN " + login + " WITH PASSWORD = 'Pirmas-1'");
    // Mixes the accepted forms: the name in brackets, a national string, the old password beside
    // the new one, and a further option after a comma.
    ok("ALTER LOGIN [" + login + "] WITH PASSWORD = N'Antras-2' OLD_PASSWORD = 'Pirmas-1', CHECK_POLICY = OFF");
    refused("ALTER LOGIN " + login + " WITH PASSWORD = 'Trecias-3' OLD_PASSWORD = 'Pirmas-1'");
    refused("ALTER LOGIN no_such_login WITH PASSWORD = 'Trecias-3'");
    {
        auto c = connect("Antras-2");
        std::vector<db::ResultSet> r;
        ASSERT_GT(c->execute("SELECT SYSTEM_USER, SUSER_SNAME()", {}, &r), 0) << c->last_error();
        // Another login than that of the fixture's own connection, so the functions must follow
        // the session and can't return a fixed name.
        EXPECT_EQ(r.back().rows.at(0)[0].text(), login);  // the session's login
        EXPECT_EQ(r.back().rows.at(0)[1].text(), login);
    }
    EXPECT_THROW(connect("Pirmas-1"), db::Error);
    // A bound value is no password of ALTER LOGIN: SQL Server answers with a syntax error.
    EXPECT_NE(fails("ALTER LOGIN " + login + " WITH PASSWORD = ?pw", {{"pw", "Trecias-3"}}).find("Incorrect syntax near '@P1'."),
              std::string::npos);
    // sp_password takes bound values, and checks the old one when it is given.
    db::Params pw{{"old", "Pirmas-1"}, {"new", "Trecias-3"}, {"login", login}};
    refused("EXEC sp_password ?old, ?new, ?login", pw);
    pw[0].second = "Antras-2";
    ok("EXEC sp_password @old = ?old, @new = ?new, @loginame = ?login", pw);
    EXPECT_NO_THROW(connect("Trecias-3"));
    EXPECT_THROW(connect("Antras-2"), db::Error);
    // The parameters still carry old and new values that this batch doesn't mention; values
    // without a marker do no harm.
    ok("EXEC sp_password NULL, 'Ketvirtas-4', ?login", pw);  // no old value: not checked
    EXPECT_NO_THROW(connect("Ketvirtas-4"));
    // Dropping the test's database would not remove a role, so it is dropped here by name.
    ASSERT_GT(db.conn().execute_native("DROP ROLE " + login), 0);
}

// SET QUOTED_IDENTIFIER OFF holds for the session's later batches: "..." is a string until it is set
// ON again, and [..] stays a name.
TEST_F(Standin, QuotedIdentifierOffHoldsForTheRestOfTheSession) {
    ok("CREATE TABLE q (k varchar(10) NULL) INSERT INTO q (k) VALUES ('abc')");
    // While the setting is ON, "abc" is the name of a column that doesn't exist, so the statement
    // fails and the error names it.
    EXPECT_NE(fails("SELECT \"abc\"").find("abc"), std::string::npos);
    ok("SET QUOTED_IDENTIFIER OFF");
    EXPECT_EQ(one("SELECT \"abc\", COUNT(*) FROM [q] WHERE k = \"abc\" GROUP BY k"), "abc|1");
    // Within a string in double quotes a doubled quote stands for one, and an apostrophe is an
    // ordinary character. The SQL text \"it's \"\"x\"\"\" therefore gives it's "x".
    EXPECT_EQ(one("SELECT \"it's \"\"x\"\"\""), "it's \"x\"");
    ok("SET QUOTED_IDENTIFIER ON");
    // Back to a name: the result is the value of column k, abc, and not the letter k.
    EXPECT_EQ(one("SELECT \"k\" FROM q"), "abc");
}

// The catalogue follows the DDL of a transaction while it is open, and a rollback takes it back with
// the DDL, as guarded changes made one unit with their fills rely on.
TEST_F(Standin, CatalogueFollowsTransactionsAndRollbacks) {
    ok("CREATE TABLE Parent_T (p_id int NOT NULL CONSTRAINT PK_Parent PRIMARY KEY) "
       "INSERT INTO parent_t (p_id) VALUES (0) CREATE TABLE child (c_id int NOT NULL) INSERT INTO child (c_id) VALUES (1)");
    // Opens a transaction and doesn't end it, so that each use below can add its own ending: one
    // more statement, a failing one, or COMMIT. The names mix cases on purpose, and the foreign
    // key and index refer to Ref_R in small letters.
    const std::string unit =
        "BEGIN TRANSACTION\n"
        "ALTER TABLE child ADD Ref_R int NULL CONSTRAINT DF_Ref DEFAULT 0, c_n int NULL DEFAULT 1\n"
        "ALTER TABLE child ADD CONSTRAINT FK_Child_Ref_r FOREIGN KEY (ref_r) REFERENCES parent_t (p_id)\n"
        "CREATE INDEX Ix_Ref ON child (ref_r)\n";
    // Cut to 12 characters because the default of c_n has a made-up name whose end changes from
    // run to run. Twelve are enough to tell the three objects apart. The index doesn't appear
    // here, since sysobjects lists constraints but not plain indexes.
    const char* objects = "SELECT LEFT(name, 12) FROM sysobjects WHERE parent_obj = OBJECT_ID('child') ORDER BY name";
    const char* columns = "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'CHILD' ORDER BY ORDINAL_POSITION";
    const V made{"DF__child__c", "DF_Ref", "FK_Child_Ref"};
    ok(unit + "UPDATE child SET ref_r = 0");  // the transaction stays open after the batch
    // Read in a later batch of the same session while the transaction is still open: the catalogue
    // has to show the new objects before they are committed.
    EXPECT_EQ(lines(objects), made);
    EXPECT_EQ(lines(columns), (V{"c_id", "Ref_R", "c_n"}));
    ok("ROLLBACK");
    EXPECT_EQ(lines(objects), V{});
    EXPECT_EQ(lines(columns), V{"c_id"});
    EXPECT_EQ(one("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('child')"), "0");
    // A failing statement ends the unit; rolled back through the connection, nothing stays either.
    fails(unit + "INSERT INTO child (c_id, ref_r) VALUES (2, 99)");
    db.conn().rollback();
    EXPECT_EQ(lines(objects), V{});
    // The same unit goes through a third time. A leftover column, constraint or index name from
    // either of the rolled-back runs would make it fail.
    ok(unit + "COMMIT");
    EXPECT_EQ(lines(objects), made);
    EXPECT_EQ(lines(columns), (V{"c_id", "Ref_R", "c_n"}));
    EXPECT_EQ(one("SELECT name FROM sysindexes WHERE id = OBJECT_ID('child') AND name = 'ix_ref'"), "Ix_Ref");
    EXPECT_EQ(one("SELECT r.TABLE_NAME, r.COLUMN_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u "
                  "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME "
                  "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE r ON r.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME "
                  "WHERE u.TABLE_NAME = 'child' AND u.COLUMN_NAME = 'ref_r'"),
              "Parent_T|p_id");
}

}  // namespace
