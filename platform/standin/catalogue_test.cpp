// The stand-in's catalogue and DDL against what SQL Server answers for the same schema: one row per
// behaviour, each on a fresh database. A row's statements run in order; a check is a query with its
// expected rows ("a|b" per row, rows joined by "; ", "" for none) or "error: <text>" for a statement
// that must fail with that text in its message.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testing/standin_fixture.h"

namespace {

// One step of a row, run on the row's database. It may be a query or a statement that changes the
// schema, so a check can prepare the ground for the ones after it. The test tells the kinds of
// step apart by the text of expect alone; there is no separate flag for them.
struct Check {
    // Passed to the connection as written. A mark such as ?t or ?c stands for the parameter of
    // that name in params. Tables are written in SQL Server's dialect, while routine bodies use
    // PostgreSQL's form (LANGUAGE ... AS $$ ... $$), and both go through the same call.
    std::string sql;
    // Read in three ways. Text starting with "error: " asks for a failure; text ending in '_' also
    // accepts any longer result that starts with it; anything else must match exactly. So
    // "DF__darbuotoj__dar_k__" passes for a name with more digits behind it, but "DF__t__c__|18"
    // ends in a digit and is compared whole. "" fits both a statement that returns no result set
    // and a query that finds no rows, so it cannot tell the two apart.
    std::string expect;
    // Names without the question mark, each paired with its value: {{"t", "prekes "}} fills ?t
    // with a trailing blank kept inside the literal. The default lets checks without parameters be
    // written with two members.
    db::Params params = {};
};

// A test case of its own, not to be confused with db::Row, which is a row of a query's result. Its
// members are filled by position in the table below, so their order here must match the order
// there.
struct Row {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // characters that GoogleTest takes in a name; letters and digits are enough. The pointer is to
    // a string literal, which outlives the copies of the row.
    const char* name;
    // Statements that must all succeed before the first check runs. The list may be empty, as for
    // the money and float conversions, which need no tables. Behaviour under test belongs in
    // checks instead, since a setup statement has no expected rows or error text.
    std::vector<std::string> setup;
    // They share one database and build on each other, so moving or removing one can break those
    // below it. In the renaming row, DROP PROCEDURE p_y works because an earlier check renamed
    // p_x. In the row about dropped objects, IX_DR is clustered and expects indid 1; after the
    // table is made again with a clustered key, the plain ix_dr expects 2.
    std::vector<Check> checks;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Row. With it a failing test shows the row's name as its parameter; without it
// GoogleTest would fall back to dumping the object's bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Flattens a result into the notation of Check::expect. Two rows of two columns, (pirh_nr, 20) and
// (pirh_v, 30), become "pirh_nr|20; pirh_v|30". Column names are left out, and separators inside a
// value are not escaped, so an expected text should avoid values that contain them.
std::string rows_text(const std::vector<db::ResultSet>& results) {
    std::string out;
    // back() on an empty vector is undefined, so a statement that gave no result set leaves here
    // with "".
    if (results.empty()) return out;
    // Where one call gives several result sets, the last one is compared and the earlier ones are
    // passed over.
    for (const db::Row& row : results.back().rows) {
        // Goes by the text written so far, which puts the separator between rows and not before
        // the first.
        if (!out.empty()) out += "; ";
        // The bar goes before each cell but the first. A null is spelled NULL while an empty
        // string adds nothing, so the two look different: a decimal(12,2) column, which has no
        // character length, reads "a|decimal|NULL|NULL|12|2". Both conditionals need their
        // parentheses, because + binds tighter than ?:.
        for (size_t i = 0; i < row.size(); ++i) out += (i ? "|" : "") + (row[i].is_null() ? "NULL" : row[i].text());
    }
    return out;
}

// Serves twice: as the mark that a check must fail, and by its length, seven characters with the
// blank, as the part to cut off before the message is searched. The blank belongs to it; "error:"
// without one would be compared as rows. With nothing after it, as in the check that adds fk_pgr,
// any failure passes whatever its message says. That statement refers to pgr_id, which has no key
// in that row.
const char* const kError = "error: ";
// The table and column that a table's column refers to, as the toolkit asks it.
const char* const kReferredColumn =
    "SELECT r.TABLE_NAME, r.COLUMN_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u "
    "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME "
    "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE r ON r.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME "
    "WHERE u.TABLE_NAME = ?t AND u.COLUMN_NAME = ?c";
// The default constraint of a table's column, as the toolkit asks it.
const char* const kDefaultOf =
    "SELECT d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.id = "
    "(SELECT c.cdefault FROM syscolumns c WHERE c.id = OBJECT_ID(?t) AND c.name = ?c)";

// The table of cases, kept as data so that a new behaviour needs a new entry and no new test code.
// Entries do not depend on one another, since each runs on its own database; the order matters
// within an entry alone.
const std::vector<Row>& rows() {
    // Built on the first call and kept until the program ends. Several expected lengths follow
    // from how system-made names are put together. For prekes.pre_aprasymas, "DF__" (4), "prekes"
    // (6), "__" (2) and "pre_apra" (8) make the 20 characters that LEFT(name, 20) shows; "__" and
    // 8 digits bring it to 30. For t.c nothing needs cutting: 4 + 1 + 2 + 1 + 2 + 8 = 18. Checks
    // on such names therefore compare the fixed part and the length, and leave the digits out.
    static const std::vector<Row> list = {
        {"CatalogueViewsTakeTheDboPrefix",
         {"CREATE TABLE prekes (pre_id int NOT NULL)"},
         {{"SELECT name FROM dbo.sysobjects WHERE name = 'prekes'", "prekes"},
          {"SELECT o.name FROM [dbo].[sysobjects] o JOIN dbo.syscolumns c ON c.id = o.id WHERE c.name = 'pre_id'", "prekes"},
          {"SELECT COUNT(*) FROM dbo.sysindexes WHERE id = OBJECT_ID('prekes')", "0"},
          {"if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[prekes]')) SELECT 1", "1"}}},

        {"AlterColumnUnderAPlainIndexIsRefusedUnlessAVarcharGrows",
         {"CREATE TABLE pirkimai_h (pirh_id int NOT NULL, pirh_nr char(20) NULL, pirh_v varchar(10) NULL, pirh_k int NULL)",
          "CREATE INDEX pirh_nr ON pirkimai_h (pirh_nr)", "CREATE INDEX pirh_v ON pirkimai_h (pirh_v)",
          "CREATE INDEX pirh_k ON pirkimai_h (pirh_k)"},
         {{"ALTER TABLE pirkimai_h ALTER COLUMN pirh_nr char(50)",
           "error: The index 'pirh_nr' is dependent on column 'pirh_nr'.\nALTER TABLE ALTER COLUMN pirh_nr failed because one "
           "or more objects access this column."},
          {"ALTER TABLE pirkimai_h ALTER COLUMN pirh_nr char(20) NOT NULL", "error: The index 'pirh_nr' is dependent"},
          {"ALTER TABLE pirkimai_h ALTER COLUMN pirh_k int NOT NULL", "error: The index 'pirh_k' is dependent"},
          {"ALTER TABLE pirkimai_h ALTER COLUMN pirh_v varchar(5)", "error: The index 'pirh_v' is dependent"},
          {"ALTER TABLE pirkimai_h ALTER COLUMN pirh_v varchar(30)", ""},
          {"SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'pirkimai_h' "
           "AND COLUMN_NAME IN ('pirh_nr', 'pirh_v') ORDER BY COLUMN_NAME",
           "pirh_nr|20; pirh_v|30"},
          {"DROP INDEX pirkimai_h.pirh_nr", ""},
          {"ALTER TABLE pirkimai_h ALTER COLUMN pirh_nr char(50)", ""}}},

        {"AlterColumnThatViewsReadRemakesTheViews",
         {"CREATE TABLE bz (bz_id int NOT NULL, bz_suma numeric(12,2) NULL, bz_txt char(10) NULL)",
          "INSERT INTO bz (bz_id, bz_suma, bz_txt) VALUES (1, 12.25, 'a')",
          "CREATE VIEW v_bz AS SELECT bz_id, bz_suma, bz_txt FROM bz",
          "CREATE VIEW v_bz2 AS SELECT bz_id, bz_suma * 2 AS dvi FROM v_bz WHERE bz_id > 0",
          "CREATE VIEW v_kita AS SELECT bz_id FROM bz"},
         {{"ALTER TABLE bz ALTER COLUMN bz_suma numeric(15,4) NULL", ""},
          {"ALTER TABLE bz ALTER COLUMN bz_txt char(30) NULL", ""},
          {"SELECT bz_suma, dvi FROM v_bz JOIN v_bz2 ON v_bz2.bz_id = v_bz.bz_id", "12.2500|24.5000"},
          {"SELECT NUMERIC_PRECISION, NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'v_bz' "
           "AND COLUMN_NAME = 'bz_suma'",
           "15|4"},
          {"SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'v_bz' AND COLUMN_NAME = 'bz_txt'",
           "30"},
          {"SELECT COUNT(*) FROM sysobjects WHERE xtype = 'V'", "3"}}},

        {"NamesWithTrailingBlanksFindTheirObjects",
         {"CREATE TABLE pgrupes (pgr_id char(15) NOT NULL, CONSTRAINT pgr_id PRIMARY KEY (pgr_id))",
          "CREATE TABLE prekes (pre_id char(10) NOT NULL, pre_pgr_id char(15) NULL, CONSTRAINT pre_id PRIMARY KEY (pre_id))",
          "ALTER TABLE prekes ADD CONSTRAINT FK_prekes_pgrupes FOREIGN KEY (pre_pgr_id) REFERENCES pgrupes (pgr_id)"},
         {{"SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME = ?t", "prekes",
           {{"t", "prekes "}}},
          {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c", "pre_id",
           {{"t", "prekes  "}, {"c", "pre_id "}}},
          {"SELECT name FROM sysobjects WHERE xtype = 'PK' AND name = ?k", "pre_id", {{"k", "pre_id "}}},
          {"SELECT name FROM sysobjects WHERE name = ?n", "FK_prekes_pgrupes", {{"n", "fk_prekes_pgrupes "}}},
          {kReferredColumn, "pgrupes|pgr_id", {{"t", "prekes "}, {"c", "pre_pgr_id "}}},
          {"SELECT name FROM sysobjects WHERE name = ?n", "", {{"n", " prekes"}}}}},  // leading blanks count

        // Probes by name find objects by an index of the names kept at the end of each statement:
        // what a statement renames, makes anew or drops answers under its new name only.
        {"NamesFollowRenamesRebuildsAndDrops",
         {"CREATE TABLE pgrupes (pgr_id char(15) NOT NULL, CONSTRAINT pgr_id PRIMARY KEY (pgr_id))",
          "CREATE TABLE prekes (pre_id char(10) NOT NULL, pre_pgr_id char(15) NULL, CONSTRAINT pre_id PRIMARY KEY (pre_id))",
          "ALTER TABLE prekes ADD CONSTRAINT FK_prekes_pgrupes FOREIGN KEY (pre_pgr_id) REFERENCES pgrupes (pgr_id)",
          "CREATE PROCEDURE p_x() LANGUAGE sql AS $$ SELECT 1 $$"},
         {// Altering the referred key's column makes the key and the foreign key anew.
          {"ALTER TABLE pgrupes ALTER COLUMN pgr_id char(15) NOT NULL", ""},
          {"SELECT name, xtype FROM sysobjects WHERE name = ?n", "FK_prekes_pgrupes|F ", {{"n", "FK_PREKES_PGRUPES"}}},
          {kReferredColumn, "pgrupes|pgr_id", {{"t", "prekes"}, {"c", "pre_pgr_id"}}},
          {"EXEC sp_rename 'pgrupes', 'grupes'", ""},
          {"EXEC sp_rename 'FK_prekes_pgrupes', 'FK_prekes_grupes'", ""},
          {"EXEC sp_rename 'p_x', 'p_y'", ""},
          {"SELECT name FROM sysobjects WHERE name IN ('pgrupes', 'fk_prekes_pgrupes', 'p_x') OR name = ?n "
           "OR name = ?k OR name = ?p ORDER BY name",
           "FK_prekes_grupes; grupes; p_y", {{"n", "GRUPES"}, {"k", "fk_prekes_grupes"}, {"p", "P_Y"}}},
          {"SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?t", "", {{"t", "pgrupes"}}},
          {"SELECT TABLE_NAME, CONSTRAINT_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE TABLE_NAME = ?t",
           "grupes|pgr_id", {{"t", "Grupes"}}},
          {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c", "pgr_id",
           {{"t", "grupes"}, {"c", "PGR_ID"}}},
          // A renamed column takes its keys along, on both sides of the reference.
          {"EXEC sp_rename 'prekes.pre_pgr_id', 'pre_grp_id', 'COLUMN'", ""},
          {"EXEC sp_rename 'grupes.pgr_id', 'grp_id', 'COLUMN'", ""},
          {kReferredColumn, "grupes|grp_id", {{"t", "prekes"}, {"c", "PRE_GRP_ID"}}},
          // A new name shows as written, on both sides of the reference.
          {"EXEC sp_rename 'grupes.grp_id', 'Grp_Id', 'COLUMN'", ""},
          {"EXEC sp_rename 'grupes', 'Grupes'", ""},
          {kReferredColumn, "Grupes|Grp_Id", {{"t", "prekes"}, {"c", "pre_grp_id"}}},
          {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'grupes'", "Grp_Id"},
          {"EXEC sp_rename 'grupes.Grp_Id', 'grp_id', 'COLUMN'", ""},
          {"EXEC sp_rename 'Grupes', 'grupes'", ""},
          {kReferredColumn, "", {{"t", "prekes"}, {"c", "pre_pgr_id"}}},
          {"EXEC sp_rename 'prekes.pre_grp_id', 'pre_pgr_id', 'COLUMN'", ""},
          {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = ?k", "pre_pgr_id",
           {{"k", "fk_prekes_grupes"}}},
          // A default given anew, and one PostgreSQL makes anew when its column's width changes.
          {"ALTER TABLE prekes ADD CONSTRAINT df_pgr DEFAULT ('a') FOR pre_pgr_id", ""},
          {"ALTER TABLE prekes DROP CONSTRAINT df_pgr", ""},
          {"ALTER TABLE prekes ADD CONSTRAINT df_pgr2 DEFAULT ('b') FOR pre_pgr_id", ""},
          {kDefaultOf, "df_pgr2", {{"t", "prekes"}, {"c", "pre_pgr_id"}}},
          {"ALTER TABLE prekes ALTER COLUMN pre_pgr_id char(15) NULL", ""},
          {kDefaultOf, "df_pgr2", {{"t", "prekes"}, {"c", "PRE_PGR_ID"}}},
          {"SELECT o.name FROM sysconstraints k JOIN sysobjects o ON o.id = k.constid AND o.parent_obj = k.id "
           "JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid WHERE k.id = OBJECT_ID(?t) AND c.name = ?c ORDER BY o.name",
           "df_pgr2; FK_prekes_grupes", {{"t", "prekes"}, {"c", "pre_pgr_id"}}},
          {"DROP TABLE prekes", ""},
          {"SELECT COUNT(*) FROM sysobjects WHERE name IN ('prekes', 'pre_id', 'fk_prekes_grupes', 'df_pgr2')", "0"},
          {"CREATE TABLE prekes (pre_id char(10) NOT NULL, CONSTRAINT pre_id PRIMARY KEY (pre_id))", ""},
          {"SELECT name, xtype FROM sysobjects WHERE name = ?n AND xtype = 'PK'", "pre_id|PK", {{"n", "PRE_ID"}}},
          // A key over two columns lists them in the table's order, whatever the key's.
          {"CREATE TABLE likuciai (lik_a int NOT NULL, lik_b int NOT NULL, CONSTRAINT lik_ab PRIMARY KEY (lik_b, lik_a))",
           ""},
          {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = 'lik_ab'",
           "lik_a; lik_b"},
          // Triggers and routines answer while they exist under that name.
          {"CREATE FUNCTION tr_lik() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NULL; END $$", ""},
          {"CREATE TRIGGER tr_lik_ins AFTER INSERT ON likuciai FOR EACH STATEMENT EXECUTE FUNCTION tr_lik()", ""},
          {"SELECT name, xtype FROM sysobjects WHERE name IN ('tr_lik_ins', 'p_y') ORDER BY name", "p_y|P ; tr_lik_ins|TR"},
          {"DROP TRIGGER tr_lik_ins", ""},
          {"DROP PROCEDURE p_y", ""},
          {"SELECT name FROM sysobjects WHERE name IN ('tr_lik_ins', 'p_y')", ""}}},

        {"SystemMadeDefaultNamesTakeSqlServersCuts",
         {"CREATE TABLE darbuotojai (dar_id char(10) NOT NULL, dar_kln_id_serv char(10) NULL DEFAULT (''))",
          "CREATE TABLE prekes (pre_id char(10) NOT NULL, pre_aprasymas char(80) NULL DEFAULT (' '))",
          "CREATE TABLE t (c int NULL DEFAULT 0)"},
         {{"SELECT name FROM sysobjects WHERE xtype = 'D' AND name LIKE 'DF__darbuotoj__dar_k%'",
           "DF__darbuotoj__dar_k__"},
          {"SELECT LEFT(name, 20), LEN(name) FROM sysobjects WHERE xtype = 'D' AND parent_obj = OBJECT_ID('prekes')",
           "DF__prekes__pre_apra|30"},
          {"SELECT LEFT(name, 10), LEN(name) FROM sysobjects WHERE xtype = 'D' AND parent_obj = OBJECT_ID('t')", "DF__t__c__|18"}}},

        {"DeclaredTypesShowUnderTheirOwnNames",
         {"CREATE TABLE t (a decimal(12,2) NULL, b numeric(12,2) NULL, c nvarchar(20) NULL, d nchar(5) NULL, "
          "e dec(5) NULL, f nvarchar(max) NULL, g varchar(7) NULL)",
          "ALTER TABLE t ADD h decimal(18,4) NULL"},
         {{"SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
           "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' ORDER BY ORDINAL_POSITION",
           "a|decimal|NULL|NULL|12|2; b|numeric|NULL|NULL|12|2; c|nvarchar|20|40|NULL|NULL; d|nchar|5|10|NULL|NULL; "
           "e|decimal|NULL|NULL|5|0; f|nvarchar|-1|-1|NULL|NULL; g|varchar|7|7|NULL|NULL; h|decimal|NULL|NULL|18|4"},
          {"SELECT c.name, c.xtype, c.length FROM syscolumns c WHERE c.id = OBJECT_ID('t') AND c.colid <= 4 ORDER BY c.colid",
           "a|106|9; b|108|9; c|231|40; d|239|10"},
          {"SELECT COL_LENGTH('t', 'c')", "40"},
          {"ALTER TABLE t ALTER COLUMN a numeric(14,2) NULL", ""},
          {"ALTER TABLE t ALTER COLUMN b decimal(14,2) NULL", ""},
          {"ALTER TABLE t ALTER COLUMN c varchar(30) NULL", ""},
          {"SELECT COLUMN_NAME, DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' AND ORDINAL_POSITION <= 3 "
           "ORDER BY ORDINAL_POSITION",
           "a|numeric; b|decimal; c|varchar"},
          {"ALTER TABLE t DROP COLUMN b", ""},
          {"ALTER TABLE t ADD b2 int NULL", ""},
          {"SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 't' AND COLUMN_NAME = 'b2'", "int"}}},

        {"SystemMadeConstraintNamesTakeSqlServersForms",
         {"CREATE TABLE country (id int NOT NULL PRIMARY KEY, name varchar(100) UNIQUE)",
          "CREATE TABLE student (id int NOT NULL, age int CHECK (age > 15), country_id int REFERENCES country (id), "
          "PRIMARY KEY NONCLUSTERED (id))",
          "ALTER TABLE student ADD CHECK (age < 200)"},
         {{"SELECT LEFT(CONSTRAINT_NAME, 13), LEN(CONSTRAINT_NAME), CONSTRAINT_TYPE FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS "
           "ORDER BY TABLE_NAME, CONSTRAINT_TYPE, CONSTRAINT_NAME",
           "PK__country__|29|PRIMARY KEY; UQ__country__|29|UNIQUE; CK__student__|26|CHECK; CK__student__|26|CHECK; "
           "FK__student__|30|FOREIGN KEY; PK__student__|29|PRIMARY KEY"},
          {"SELECT LEFT(name, 20) FROM sysobjects WHERE xtype = 'F'", "FK__student__country"},
          {"SELECT COUNT(*) FROM sysobjects o JOIN sysindexes i ON i.name = o.name AND i.id = o.parent_obj "
           "WHERE o.xtype = 'PK' AND o.parent_obj = OBJECT_ID('student') AND i.indid > 1",
           "1"},
          {"SELECT COUNT(*) FROM sysobjects WHERE name LIKE '%pkey%' OR name LIKE '%check%' OR name LIKE '%fkey%'", "0"}}},

        {"CreationTimesAreKeptPerObject",
         {"CREATE TABLE klientai (kln_id char(10) NOT NULL, kln_val_id_tiek char(10) NULL DEFAULT (''), "
          "CONSTRAINT kln_id PRIMARY KEY (kln_id))"},
         {{"SELECT COUNT(*) FROM sysobjects WHERE crdate > '2010-11-13' AND (name LIKE 'DF__klientai__kln_va%' "
           "OR name IN ('klientai', 'kln_id'))",
           "3"},
          {"SELECT COUNT(*) FROM sysobjects WHERE crdate > DATEADD(mi, 1, GETDATE()) OR crdate < DATEADD(mi, -10, GETDATE())",
           "0"},
          {"CREATE PROCEDURE p_x() LANGUAGE sql AS $$ SELECT 1 $$", ""},
          {"SELECT COUNT(*) FROM sysobjects WHERE name = 'p_x' AND crdate > '2010-11-13'", "1"},
          {"ALTER TABLE klientai ALTER COLUMN kln_val_id_tiek char(12) NULL", ""},
          {"SELECT COUNT(*) FROM sysobjects WHERE name LIKE 'DF__klientai__kln_va%' AND crdate > '2010-11-13'", "1"},
          // A dropped column takes nothing of its table's own creation time.
          {"ALTER TABLE klientai ADD kln_x int NULL", ""},
          {"ALTER TABLE klientai DROP COLUMN kln_x", ""},
          {"SELECT COUNT(*) FROM sysobjects WHERE name = 'klientai' AND crdate > '2010-11-13'", "1"}}},

        {"OneNamespaceOfObjectsPerSchema",
         {"CREATE TABLE prekes (pre_id char(10) NOT NULL, pre_kiekis int NULL, CONSTRAINT pre_id PRIMARY KEY (pre_id))",
          "CREATE TABLE pgrupes (pgr_id char(10) NOT NULL, pgr_k int NULL, CONSTRAINT ck_kiekis CHECK (pgr_k > 0))",
          "ALTER TABLE prekes ADD CONSTRAINT df_kiekis DEFAULT (0) FOR pre_kiekis"},
         {{"ALTER TABLE prekes ADD CONSTRAINT pgrupes CHECK (pre_kiekis > 0)",
           "error: There is already an object named 'pgrupes' in the database.\nCould not create constraint or index."},
          // Where the key's index takes the name PostgreSQL refuses it first, in its own words.
          {"ALTER TABLE prekes ADD CONSTRAINT pgrupes UNIQUE (pre_kiekis)", "error: \"pgrupes\" already exists"},
          {"CREATE TABLE pre_id (x int NULL)", "error: \"pre_id\" already exists"},
          {"CREATE TABLE df_kiekis (x int NULL)", "error: There is already an object named 'df_kiekis' in the database."},
          {"ALTER TABLE prekes ADD CONSTRAINT ck_kiekis CHECK (pre_kiekis > 0)", "error: There is already an object named 'ck_kiekis'"},
          {"ALTER TABLE prekes ADD CONSTRAINT fk_pgr FOREIGN KEY (pre_id) REFERENCES pgrupes (pgr_id)", "error: "},
          {"ALTER TABLE pgrupes ADD CONSTRAINT DF_KIEKIS DEFAULT (1) FOR pgr_k", "error: There is already an object named"},
          {"SELECT COUNT(*), COUNT(DISTINCT name) FROM sysobjects", "5|5"},
          {"CREATE TABLE pgr_k (x int NULL)", ""}}},

        {"MoneyAndFloatTurnIntoTextAsOnSqlServer",
         {},
         {{"SELECT CONVERT(varchar(30), CAST(1234567.891 AS float)), CONVERT(varchar(30), CAST(123456 AS float)), "
           "CONVERT(varchar(30), CAST(0.0001 AS float)), CONVERT(varchar(30), CAST(0.00001 AS float)), "
           "CONVERT(varchar(30), CAST(-2.5 AS float)), CONVERT(varchar(30), CAST(0 AS float)), "
           "CONVERT(varchar(30), CAST(999999.7 AS float))",
           "1.23457e+006|123456|0.0001|1e-005|-2.5|0|1e+006"},
          {"SELECT CONVERT(varchar(30), CAST(1234567.891 AS float), 1), CONVERT(varchar(30), CAST(1234567.891 AS float), 2)",
           "1.2345679e+006|1.234567891000000e+006"},
          {"SELECT CONVERT(varchar(30), CAST(12.5 AS money)), CAST(CAST(1234.567 AS money) AS varchar(30)), "
           "CONVERT(varchar(30), CAST(1234.5 AS money), 1), CONVERT(varchar(30), CAST(12.5 AS money), 2)",
           "12.50|1234.57|1,234.50|12.5000"}}},

        {"IndexNamesOverSixtyThreeCharactersShowWhole",
         {"CREATE TABLE likuciai (lik_id int NOT NULL, lik_kaina_a numeric(12,4) NULL)",
          "CREATE INDEX ix_likuciai_kaina_a_su_labai_ilgu_pavadinimu_kuris_netelpa_i_63_simbolius ON likuciai (lik_kaina_a)"},
         {{"SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i",
           "ix_likuciai_kaina_a_su_labai_ilgu_pavadinimu_kuris_netelpa_i_63_simbolius",
           {{"t", "likuciai"}, {"i", "ix_likuciai_kaina_a_su_labai_ilgu_pavadinimu_kuris_netelpa_i_63_simbolius"}}},
          {"ALTER TABLE likuciai ALTER COLUMN lik_kaina_a numeric(14,4)",
           "error: The index 'ix_likuciai_kaina_a_su_labai_ilgu_pavadinimu_kuris_netelpa_i_63_simbolius' is dependent"},
          {"DROP INDEX likuciai.ix_likuciai_kaina_a_su_labai_ilgu_pavadinimu_kuris_netelpa_i_63_simbolius", ""},
          {"SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('likuciai')", "0"}}},

        // A routine's text as it stands now, a new one in place of the old; null for a table or nothing.
        {"ObjectDefinitionShowsARoutinesCurrentText",
         {"CREATE TABLE od (od_id int NULL)",
          "CREATE PROCEDURE p_od() LANGUAGE plpgsql AS $$ BEGIN UPDATE od SET od_id = 1; END $$"},
         {{"SELECT CASE WHEN OBJECT_DEFINITION(OBJECT_ID('p_od')) LIKE '%PROCEDURE%p[_]od%UPDATE od SET od_id = 1;%' "
           "THEN 1 ELSE 0 END", "1"},
          {"CREATE OR REPLACE PROCEDURE p_od() LANGUAGE plpgsql AS $$ BEGIN DELETE FROM od; END $$", ""},
          {"SELECT CASE WHEN OBJECT_DEFINITION(OBJECT_ID('p_od')) LIKE '%DELETE FROM od;%' THEN 1 ELSE 0 END, "
           "CASE WHEN OBJECT_DEFINITION(OBJECT_ID('p_od')) LIKE '%UPDATE od%' THEN 1 ELSE 0 END", "1|0"},
          {"SELECT OBJECT_DEFINITION(OBJECT_ID('od')), OBJECT_DEFINITION(OBJECT_ID('nera'))", "NULL|NULL"}}},

        // What a drop leaves must not stand in the way of the same names made again: an index of the
        // same name (its kept name and clustering), a table with its key, default and creation time.
        {"DroppedObjectsLeaveTheirNamesFree",
         {"CREATE TABLE dr (dr_id int NOT NULL CONSTRAINT pk_dr PRIMARY KEY NONCLUSTERED, "
          "dr_b int NULL CONSTRAINT df_dr_b DEFAULT (1), dr_c int NULL)",
          "CREATE INDEX ix_dr ON dr (dr_c)", "CREATE PROCEDURE p_dr() LANGUAGE sql AS $$ SELECT 1 $$"},
         {{"DROP INDEX dr.ix_dr", ""},
          {"CREATE CLUSTERED INDEX IX_DR ON dr (dr_c)", ""},
          {"SELECT name, indid FROM sysindexes WHERE id = OBJECT_ID('dr') AND name = 'ix_dr'", "IX_DR|1"},
          {"DROP PROCEDURE p_dr", ""},
          {"DROP TABLE dr", ""},
          {"SELECT COUNT(*) FROM sysobjects WHERE name IN ('dr', 'pk_dr', 'df_dr_b', 'p_dr')", "0"},
          {"CREATE TABLE p_dr (x int NULL)", ""},
          {"CREATE TABLE dr (dr_id int NOT NULL CONSTRAINT pk_dr PRIMARY KEY, dr_b int NULL CONSTRAINT df_dr_b DEFAULT (2))", ""},
          {"CREATE INDEX ix_dr ON dr (dr_b)", ""},
          {"SELECT name, xtype FROM sysobjects WHERE name IN ('dr', 'pk_dr', 'df_dr_b') AND crdate > '2010-11-13' ORDER BY name",
           "df_dr_b|D ; dr|U ; pk_dr|PK"},
          {"SELECT name, indid FROM sysindexes WHERE id = OBJECT_ID('dr') AND name = 'ix_dr'", "ix_dr|2"}}},
    };
    // Returning a reference is sound because the list is static; a plain local would be gone by
    // the time the caller reads it.
    return list;
}

// GoogleTest makes a new fixture object for each parameter, so the member below is built and torn
// down once per row. That is what keeps tables, routines and names of one row out of the next, and
// lets rows reuse names such as prekes and t.
class Catalogue : public ::testing::TestWithParam<Row> {
protected:
    // Shares its name with the namespace db. Both work side by side in the test: before :: the
    // lookup considers namespaces and types and passes over the member, so db::ResultSet is the
    // type, while db.conn() reaches this object.
    testing_support::StandinDb db;
};

// Runs the setup, then takes the checks in order on the same database. A check either must fail
// with a given text or must succeed with given rows. Failures that would make the later checks
// meaningless end the row; plain mismatches are recorded and the row goes on.
TEST_P(Catalogue, AnswersAsSqlServer) {
    const Row& row = GetParam();
    // A result above zero counts as success, zero or less as failure. ASSERT leaves the test at
    // the first failure, because checks against a half-built schema would only add misleading
    // messages. The streamed text is evaluated on failure alone, so last_error() still speaks of
    // this statement.
    for (const std::string& s : row.setup) ASSERT_GT(db.conn().execute(s), 0) << db.conn().last_error() << "\n in: " << s;
    for (const Check& c : row.checks) {
        // Declared inside the loop so that each check starts with no result sets; one shared by
        // all checks could carry rows of an earlier query into this comparison.
        std::vector<db::ResultSet> r;
        // The code is kept and not judged here, since what counts as right depends on the expected
        // text: a refusal is the wanted outcome for some checks and ends the row for others.
        int rc = db.conn().execute(c.sql, c.params, &r);
        // rfind with position 0 can match at the very start only, so this is a "starts with" test;
        // the same words further inside an expected row would not count.
        if (c.expect.rfind(kError, 0) == 0) {
            // EXPECT and not ASSERT: if the statement is wrongly accepted, this is recorded, the
            // message is still compared, and the remaining checks still run.
            EXPECT_LE(rc, 0) << "succeeded: " << c.sql;
            // Taken before another statement runs on the connection, and held in a variable
            // because both the search and the failure text use it.
            std::string e = db.conn().last_error();
            // A case-sensitive search for a part of the message, not for the whole. "error: The
            // index 'pirh_k' is dependent" looks for "The index 'pirh_k' is dependent" anywhere in
            // the text, so a check may quote just the start of a long message. Where the full
            // wording matters, the expected text holds it all, line break included.
            EXPECT_NE(e.find(c.expect.substr(std::string(kError).size())), std::string::npos) << e << "\n in: " << c.sql;
            // A refused statement has no rows to compare. The checks after it run on the same
            // database and can show that the refusal changed nothing: after seven refused
            // statements in the namespace row, the count is still the 5 objects of its setup, and
            // pirh_nr still has length 20 after char(50) was turned down.
            continue;
        }
        // Ends the row, unlike the comparison below, because later checks may rely on what this
        // statement was to change. A failed rename, for instance, would make each lookup under the
        // new name fail as well.
        ASSERT_GT(rc, 0) << db.conn().last_error() << "\n in: " << c.sql;
        // Reached for successful statements only. A statement such as ALTER TABLE that gives no
        // rows yields "", which is what its check expects.
        std::string got = rows_text(r);
        // A system-made name ends in hex digits of its own: the expected text gives the part before them.
        if (got != c.expect && !c.expect.empty() && c.expect.back() == '_' && got.rfind(c.expect, 0) == 0) continue;
        // An exact comparison of text, so letter case, row order, trailing blanks and scale all
        // count. A one-letter xtype reads "F " with its blank, and 12.25 in a column widened to
        // numeric(15,4) must show as 12.2500, its double as 24.5000. A mismatch does not stop the
        // row, so one run reports them all.
        EXPECT_EQ(got, c.expect) << " in: " << c.sql;
    }
}

// Makes one test per entry. The lambda names it after the entry instead of its index, giving names
// such as Rows/Catalogue.AnswersAsSqlServer/DroppedObjectsLeaveTheirNamesFree, which can be picked
// by filter and stay the same when entries are added or moved. ValuesIn copies the entries, so the
// tests work on their own copies of the list.
INSTANTIATE_TEST_SUITE_P(Rows, Catalogue, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
