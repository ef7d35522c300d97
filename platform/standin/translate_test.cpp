// The translation as text: splitting, rewriting, parameters, and what it refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/standin/batch.h"
#include "platform/standin/translate.h"

using standin::Statement;
using standin::translate;
using K = Statement::Kind;

namespace {

// The marks of routine arguments shown as <routine:key text>; the places of the markers' casts left out.
std::string readable(std::string sql) {
    // Every mark is replaced until none is left, so nested arguments show whole: `<f_teises:1
    // f(<f:0 ?>)>`. A shown text must not contain its own mark, or the search from the start would
    // find it again without end.
    for (auto& [mark, shown] : {std::pair{standin::kArgOpen, "<"}, {standin::kArgKey, ":"},
                                {standin::kArgText, ""}, {standin::kArgClose, ">"}, {standin::kMarkerType, ""}})
        for (size_t at; (at = sql.find(mark)) != std::string::npos;) sql.replace(at, 1, shown);
    return sql;
}

// For input that must give exactly one statement. The count is checked without stopping the test,
// and an empty result returns an empty text instead of reading s[0].
std::string one(std::string_view tsql) {
    auto s = translate(tsql);
    EXPECT_EQ(s.size(), 1u) << tsql;
    return s.empty() ? "" : readable(s[0].sql);
}

// Each row sets one T-SQL statement against its exact PostgreSQL text, spaces and letter case
// included. Unquoted words such as TABLE_NAME keep their case, while `[Kln Pav]` is put in lower
// case and quoted because of its space.
TEST(Translate, RewritesStatementsIntoPostgresForm) {
    struct Case {
        const char* tsql;
        const char* pg;
    };
    // OBJECT_ID of a literal or marker is wrapped in a SELECT, which PostgreSQL can work out once
    // for the query; with a column, as in OBJECT_ID(name), it stays a plain call for each row. The
    // UPDATE rows cover the ways of from_rewrite: target taken out of an inner join, the same with
    // an alias, matched by ctid under LEFT JOIN, and not named in FROM at all.
    const Case cases[] = {
        {"SELECT TOP 1 pre_id FROM dbo.prekes WITH (NOLOCK) WHERE pre_kodas = N'A' ORDER BY pre_id",
         "SELECT pre_id FROM prekes WHERE pre_kodas = 'A' ORDER BY pre_id NULLS FIRST LIMIT 1"},
        {"select [Kln Pav] from [dbo].[Klientai] (nolock)", "SELECT \"kln pav\" from klientai"},
        {"SELECT a + 'x' FROM t WHERE b LIKE 'a%' AND c NOT LIKE '[a-c]%'",
         "SELECT a + 'x' FROM t WHERE compat.like(b, 'a%') AND NOT compat.like(c, '[a-c]%')"},
        {"SELECT ISNULL(a, 0), LEN(b), GETDATE() FROM t",
         "SELECT coalesce(a, 0), compat.len(b), compat.getdate() FROM t"},
        {"SELECT CONVERT(char(10), d, 102), CAST(c AS int) FROM t",
         "SELECT CAST(compat.to_text(d, 102) AS char(10)), compat.to_int(c) FROM t"},
        {"SELECT DATEADD(day, 1, d), DATEDIFF(dd, a, b) FROM t",
         "SELECT compat.dateadd('day', 1, compat.to_datetime(d)), "
         "compat.datediff('dd', compat.to_datetime(a), compat.to_datetime(b)) FROM t"},
        {"SELECT CAST(FLOOR(CAST(d AS float)) AS datetime)",
         "SELECT CAST(compat.to_datetime(floor(compat.to_float(d))) AS compat.datetime)"},
        {"SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
         "SELECT 1 FROM compat.is_columns WHERE TABLE_NAME = ? AND COLUMN_NAME = ?"},
        {"SELECT name FROM sysobjects WHERE id = OBJECT_ID('x') AND xtype = 'U'",
         "SELECT name FROM compat.sysobjects WHERE id = (SELECT compat.object_id('x')) AND xtype = 'U'"},
        {"SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i",
         "SELECT i.name FROM compat.sysindexes i WHERE i.id = (SELECT compat.object_id(?)) AND i.name = ?"},
        {"SELECT OBJECT_ID(name) FROM sysobjects", "SELECT compat.object_id(name) FROM compat.sysobjects"},
        // DDL and CALL arguments take no subquery.
        {"ALTER TABLE t ADD CONSTRAINT ck_t CHECK (c <> OBJECT_ID('x'))",
         "ALTER TABLE t ADD CONSTRAINT ck_t CHECK (c <> compat.object_id('x')) /*compat.names on=t*/"},
        {"SELECT a INTO #tmp FROM t", "CREATE TEMP TABLE \"#tmp\" AS SELECT a FROM t"},
        {"SELECT x FROM (SELECT TOP 2 x FROM t ORDER BY x) q",
         "SELECT x FROM (SELECT x FROM t ORDER BY x NULLS FIRST LIMIT 2) q"},
        // Null sorts lowest, as on SQL Server, in every ORDER BY: of a query, a union and a window.
        {"SELECT a, b FROM t ORDER BY a DESC, b ASC, 2", "SELECT a, b FROM t ORDER BY a DESC NULLS LAST, b ASC NULLS FIRST, 2 NULLS FIRST"},
        {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 DESC",
         "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 DESC NULLS LAST"},
        {"SELECT ROW_NUMBER() OVER (PARTITION BY k ORDER BY d DESC) FROM t",
         "SELECT row_number() OVER (PARTITION BY k ORDER BY d DESC NULLS LAST) FROM t"},
        {"SELECT SYSTEM_USER, SUSER_SNAME()", "SELECT CAST(session_user AS varchar(128)), CAST(session_user AS varchar(128))"},
        {"SELECT CAST(x AS numeric(20, 0)) FROM t", "SELECT CAST(compat.to_numeric(x) AS numeric(20,0)) FROM t"},
        {"SELECT dbo.f_teises(1, dbo.f(?x))", "SELECT f_teises(<f_teises:0 1>,<f_teises:1 f(<f:0 ?>)>)"},
        {"INSERT prekes (pre_id, [pre_pav]) VALUES (1, N'ą')", "INSERT INTO prekes (pre_id, pre_pav) VALUES (1, 'ą')"},
        {"UPDATE t SET t.a = u.b FROM t JOIN u ON u.id = t.id WHERE u.c = 1",
         "UPDATE t SET a = u.b FROM u WHERE (u.id = t.id) AND (u.c = 1)"},
        {"UPDATE x SET a = 1 FROM prekes x INNER JOIN u ON u.id = x.id",
         "UPDATE prekes AS x SET a = 1 FROM u WHERE (u.id = x.id)"},
        {"UPDATE t SET a = u.b FROM t LEFT JOIN u ON u.id = t.id",
         "UPDATE t AS compat_target SET a = u.b FROM t LEFT JOIN u ON u.id = t.id WHERE compat_target.ctid = t.ctid"},
        {"UPDATE t SET a = u.b FROM u WHERE u.id = t.id", "UPDATE t SET a = u.b FROM u WHERE u.id = t.id"},
        {"DELETE t FROM t JOIN u ON u.id = t.id", "DELETE FROM t USING u WHERE (u.id = t.id)"},
        {"DELETE FROM fifas WHERE fif_pre_id IN (SELECT pre_id FROM prekes WHERE pre_tipas = 2)",
         "DELETE FROM fifas WHERE fif_pre_id IN (SELECT pre_id FROM prekes WHERE pre_tipas = 2)"},
        {"TRUNCATE TABLE t", "TRUNCATE TABLE t RESTART IDENTITY"},
        {"DROP TABLE dbo.a, b", "DROP TABLE a, b"},
    };
    // The source text goes into the message, as the line number is the same for every row.
    for (auto& c : cases) EXPECT_EQ(one(c.tsql), c.pg) << c.tsql;
}

TEST(Translate, ApplicationLockGivesItsReturnValue) {
    auto s = translate("DECLARE @r int\nEXEC @r = sp_getapplock @Resource = N'db_upgrade', @LockMode = 'Exclusive', "
                       "@LockOwner = 'Session', @LockTimeout = 0\nSELECT @r AS r");
    // Declare, Assign and the final SELECT. The procedure is called as a function in a SELECT, so
    // that its return value can be assigned to @r like any other expression.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].kind, K::Assign);
    EXPECT_EQ(s[1].sql,
              "SELECT compat.sp_getapplock(resource => 'db_upgrade', lockmode => 'Exclusive', lockowner => 'Session', "
              "locktimeout => 0)");
    // This batch does not declare @r and is refused; the DECLARE of the batch above does not reach
    // it.
    EXPECT_THROW(translate("EXEC @r = sp_getapplock @Resource = 'x', @LockMode = 'Exclusive'"), std::exception);
}

TEST(Translate, DdlBecomesCompatCallsWhereSqlServerSemanticsDiffer) {
    // A column with a default for new rows only is added and given its default in one statement; the
    // note at its end tells the catalogue what it defines (the default's name, the declared type).
    EXPECT_EQ(one("ALTER TABLE prekes ADD pre_svoris numeric(12,3) NULL DEFAULT 0.000"),
              "ALTER TABLE prekes ADD COLUMN pre_svoris numeric(12,3) NULL, ALTER COLUMN pre_svoris SET DEFAULT 0.000 "
              "/*compat.names on=prekes a=pre_svoris*/");
    // Column c is NOT NULL, so existing rows need the default and it stays in the column
    // definition. The note keeps DF_c, which the PostgreSQL text has no place for, and that d was
    // declared decimal, since the emitted type is numeric.
    EXPECT_EQ(one("ALTER TABLE t ADD c char(5) COLLATE Lithuanian_CI_AS NOT NULL CONSTRAINT DF_c DEFAULT '', "
                  "d decimal(10,2) NULL"),
              "ALTER TABLE t ADD COLUMN c char(5) COLLATE compat.\"Lithuanian_CI_AS\" NOT NULL DEFAULT '', "
              "ADD COLUMN d numeric(10,2) NULL /*compat.names on=t d=c:DF_c a=c y=d:decimal*/");
    // A default constraint for a column has its name checked first.
    auto df = translate("ALTER TABLE t ADD CONSTRAINT DF_t_c DEFAULT (0) FOR c");
    ASSERT_EQ(df.size(), 2u);
    EXPECT_EQ(readable(df[0].sql), "CALL compat.note_default('t', 'c', 'DF_t_c', true)");
    EXPECT_EQ(readable(df[1].sql), "ALTER TABLE t ALTER COLUMN c SET DEFAULT (0) /*compat.names on=t a=c*/");
    // Names as written, for the catalogue; a byte that could end the comment is written as %XX.
    EXPECT_EQ(one("CREATE TABLE [Prekes] ([Pre_Id] int NOT NULL, pre_x int NULL, CONSTRAINT [PK_Pre*/x] PRIMARY KEY (pre_id))"),
              "CREATE TABLE prekes (pre_id integer NOT NULL, pre_x integer NULL, CONSTRAINT \"pk_pre*/x\" PRIMARY KEY (pre_id)) WITH (fillfactor = 50) "
              "/*compat.names on=prekes t=Prekes c=Pre_Id k=PK_Pre%2A%2Fx*/");
    // The index name is passed as written, the table in stored form. The last array holds one flag
    // per column, true for DESC; the index on klnau_vnr further down has false.
    EXPECT_EQ(one("CREATE INDEX IX_Kaina ON prekes (pre_kaina DESC)"),
              "CALL compat.create_index('prekes', 'IX_Kaina', false, false, ARRAY['pre_kaina']::text[], ARRAY[true]::boolean[])");

    // The fourth argument is the collation, NULL for a type without one, and the last says NOT
    // NULL. When nothing is said about null, as in the next case, it is false.
    EXPECT_EQ(one("ALTER TABLE t ALTER COLUMN c int NOT NULL"),
              "CALL compat.alter_column('t', 'c', 'integer', NULL, true)");
    EXPECT_EQ(one("ALTER TABLE t ALTER COLUMN c char(15) COLLATE Lithuanian_CI_AS"),
              "CALL compat.alter_column('t', 'c', 'char(15)', 'Lithuanian_CI_AS', false)");
    // A run of changes of one table's columns, each column once, is tried at once.
    auto run = translate("ALTER TABLE t ALTER COLUMN a numeric(14,6)\nALTER TABLE t ALTER COLUMN b char(8) NOT NULL\n"
                         "ALTER TABLE u ALTER COLUMN a int\nALTER TABLE u ALTER COLUMN a bigint");
    // Four changes give three statements: the two of t are joined, while u changes column a twice,
    // to int and then to bigint, and these must stay apart and in order.
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[0].kind, K::Attempt);
    // The arrays run side by side, one place per column. The char column gets a collation although
    // the batch names none; the numeric one has NULL there.
    EXPECT_EQ(readable(run[0].sql),
              "SELECT compat.alter_columns('t', ARRAY['a', 'b']::text[], ARRAY['numeric(14,6)', 'char(8)']::text[], "
              "ARRAY[NULL, 'Lithuanian_CI_AS']::text[], ARRAY[false, true]::boolean[], ARRAY[NULL, NULL]::text[])");
    // The body keeps the single calls, which the runner sends when the joint attempt reports that
    // it was not made.
    ASSERT_EQ(run[0].body.size(), 2u);
    EXPECT_EQ(readable(run[0].body[1].sql), "CALL compat.alter_column('t', 'b', 'char(8)', 'Lithuanian_CI_AS', true)");
    EXPECT_EQ(readable(run[1].sql), "CALL compat.alter_column('u', 'a', 'integer', NULL, false)");
    EXPECT_EQ(readable(run[2].sql), "CALL compat.alter_column('u', 'a', 'bigint', NULL, false)");
    EXPECT_EQ(one("ALTER TABLE t DROP COLUMN c"), "CALL compat.drop_column('t', 'c')");
    // A blank inside the brackets belongs to the name and must survive, while the letters go to
    // lower case.
    EXPECT_EQ(one("ALTER TABLE t DROP CONSTRAINT [ FK_x]"), "CALL compat.drop_constraint('t', ' fk_x')");
    // The old form `table.index` and the newer `index ON table` must lead to the same call.
    EXPECT_EQ(one("DROP INDEX t.IX"), "CALL compat.drop_index('t', 'IX', false)");
    EXPECT_EQ(one("DROP INDEX ix ON dbo.t"), "CALL compat.drop_index('t', 'ix', false)");
    // The filegroup after the last ON has no counterpart in the call and is dropped.
    EXPECT_EQ(one("CREATE INDEX klnau_vnr ON kln_auto (klnau_vnr) ON [PRIMARY]"),
              "CALL compat.create_index('kln_auto', 'klnau_vnr', false, false, ARRAY['klnau_vnr']::text[], ARRAY[false]::boolean[])");
    EXPECT_EQ(one("EXEC sp_rename 't.c_new', 'c', 'COLUMN'"), "CALL compat.sp_rename('t.c_new', 'c', 'COLUMN')");
    // NOT VALID is the PostgreSQL form of NOCHECK: existing rows are not checked, later changes
    // are. It has to follow the whole constraint, after ON UPDATE CASCADE.
    EXPECT_EQ(one("ALTER TABLE t WITH NOCHECK ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON UPDATE CASCADE"),
              "ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON UPDATE CASCADE NOT VALID "
              "/*compat.names on=t*/");

    auto ct = translate(
        "CREATE TABLE [dbo].[auto_markes] ([autma_id] [int] IDENTITY (1, 1) NOT NULL, "
        "[autma_pav] [char] (50) NULL DEFAULT (' '), autma_idata datetime NULL, "
        "CONSTRAINT [autma_id] PRIMARY KEY NONCLUSTERED ([autma_id]) ON [PRIMARY]) ON [PRIMARY]");
    // The second statement comes from NONCLUSTERED, for which the PostgreSQL text has no word. The
    // plain PRIMARY KEY of the Prekes table above gives no such note.
    ASSERT_EQ(ct.size(), 2u);
    // Column and constraint may share the name autma_id. The closing note holds only the table,
    // since every name was already written in its stored form.
    EXPECT_EQ(readable(ct[0].sql),
              "CREATE TABLE auto_markes (autma_id integer GENERATED BY DEFAULT AS IDENTITY (START WITH 1 INCREMENT BY 1) "
              "NOT NULL, autma_pav char(50) COLLATE compat.\"Lithuanian_CI_AS\" NULL DEFAULT (' '), autma_idata "
              "compat.datetime NULL, CONSTRAINT autma_id PRIMARY KEY (autma_id)) WITH (fillfactor = 50) /*compat.names on=auto_markes*/");
    // The false says that the index of this key is not clustered.
    EXPECT_EQ(readable(ct[1].sql), "CALL compat.note_index('auto_markes', 'autma_id', false)");
}

TEST(Translate, SplitsBatchesWithoutSemicolons) {
    auto s = translate(
        "SET NOCOUNT ON\n"
        "INSERT INTO t (a) SELECT b FROM u\n"
        "UPDATE t SET a = 1 WHERE a IS NULL\n"
        "ALTER TABLE t ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES u (a) ON DELETE SET NULL\n"
        "DROP TABLE IF EXISTS z\n"
        "SELECT 1 UNION ALL SELECT 2\n");
    // Six lines, six statements, though more than six words could start one: the SELECT after
    // INSERT, the SET of UPDATE, the DELETE and SET in the foreign key's action, and the SELECT
    // after UNION ALL must all stay inside their statement.
    ASSERT_EQ(s.size(), 6u);
    // A setting without effect here still takes its place in the list, so the indexes below follow
    // the lines of the batch.
    EXPECT_EQ(s[0].kind, K::NoOp);
    EXPECT_EQ(readable(s[1].sql), "INSERT INTO t (a) SELECT b FROM u");
    EXPECT_EQ(readable(s[2].sql), "UPDATE t SET a = 1 WHERE a IS NULL");
    EXPECT_EQ(readable(s[4].sql), "DROP TABLE IF EXISTS z");
    EXPECT_EQ(readable(s[5].sql), "SELECT 1 UNION ALL SELECT 2");
}

TEST(Translate, ControlFlowAndVariablesAreLeftToTheRunner) {
    auto s = translate(
        "DECLARE @n int, @s varchar(10) = 'a'\n"
        "SELECT @n = COUNT(*) FROM t WHERE c = @s\n"
        "IF NOT EXISTS (SELECT * FROM sysobjects WHERE name = ?name)\n"
        "BEGIN\n  INSERT INTO t (c) VALUES (@n) \n  SET @n = @n + 1\nEND\n"
        "ELSE PRINT 'x'\n"
        "BEGIN TRAN\nCOMMIT TRANSACTION");
    // The first line makes two statements, a Declare for both variables and an Assign for the
    // value of @s. IF with its block and ELSE is one statement, so BEGIN TRAN lands at index 4.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].kind, K::Declare);
    EXPECT_EQ(s[1].kind, K::Assign);
    EXPECT_EQ(readable(s[1].sql), "SELECT 'a'");
    EXPECT_EQ(s[2].kind, K::Assign);
    // Set for an assigning SELECT, where no row means that the variable keeps its value.
    EXPECT_TRUE(s[2].keep_when_empty);
    // A variable's marker is cast to its declared type, so the comparison runs as varchar(10)
    // whatever type the bound value has.
    EXPECT_EQ(readable(s[2].sql), "SELECT count(*) FROM t WHERE c = CAST(? AS varchar(10))");
    // The name tells where the value comes from: `@s` is a variable of the batch, while the bare
    // `name` below is a parameter given by the caller.
    EXPECT_EQ(s[2].params, std::vector<std::string>{"@s"});
    const Statement& i = s[3];
    EXPECT_EQ(i.kind, K::If);
    // NOT is carried by the flag and left out of the SQL, which asks only EXISTS; a runner that
    // ignored negate would take the wrong branch.
    EXPECT_TRUE(i.negate);
    EXPECT_EQ(readable(i.sql), "SELECT EXISTS (SELECT * FROM compat.sysobjects WHERE name = ?)");
    EXPECT_EQ(i.params, std::vector<std::string>{"name"});
    // BEGIN ... END is one Block in the body, with the INSERT and the SET inside it.
    ASSERT_EQ(i.body.size(), 1u);
    ASSERT_EQ(i.body[0].kind, K::Block);
    ASSERT_EQ(i.body[0].body.size(), 2u);
    EXPECT_EQ(readable(i.body[0].body[1].sql), "SELECT CAST(? AS integer) + 1");
    ASSERT_EQ(i.alt.size(), 1u);
    // PRINT sends nothing, but the ELSE branch still holds a statement for it.
    EXPECT_EQ(i.alt[0].kind, K::NoOp);
    EXPECT_EQ(s[4].kind, K::Begin);
    EXPECT_EQ(s[5].kind, K::Commit);
}

TEST(Translate, PostgresFormPassesThroughUnchanged) {
    const char* fn =
        "CREATE OR REPLACE FUNCTION f_x(a int) RETURNS int LANGUAGE plpgsql AS $body$\n"
        "BEGIN IF a > 0 THEN RETURN a; END IF; RETURN 0; END $body$;";
    auto s = translate(std::string(fn) + "\nCREATE TRIGGER tr_x_upd AFTER UPDATE ON t REFERENCING OLD TABLE AS deleted "
                                         "NEW TABLE AS inserted FOR EACH STATEMENT EXECUTE FUNCTION tr_x();\n"
                                         "DO $$ BEGIN PERFORM 1; END $$;");
    // The semicolons inside the dollar-quoted bodies must not split anything, nor may UPDATE and
    // EXECUTE in the trigger start a statement.
    ASSERT_EQ(s.size(), 3u);
    // A routine made again is first looked for by the hash of its text, which the text carries at
    // its end for the server; the text runs when the server says it would change something.
    auto replaced = [&](const Statement& r) {
        // An ASSERT in here leaves only the lambda; the test itself goes on with the next check.
        ASSERT_EQ(r.kind, K::Attempt);
        EXPECT_EQ(readable(r.sql), "SELECT compat.routine_kept(?)");
        ASSERT_EQ(r.params.size(), 1u);
        // The leading quote marks a parameter whose value is the literal text after it; the rest
        // is the hash, 32 hex digits for 128 bits.
        const std::string hash = r.params[0].substr(1);
        EXPECT_EQ(hash.size(), 32u);
        ASSERT_EQ(r.body.size(), 1u);
        // fn without its final semicolon, because the hash comment goes in front of it.
        const std::string body(fn, std::strlen(fn) - 1);
        EXPECT_EQ(readable(r.body[0].sql), body + " /*compat.text " + hash + "*/;");
        EXPECT_TRUE(r.body[0].changes_routines);
    };
    replaced(s[0]);
    // Only the first 22 characters are compared, enough to show that the trigger begins a
    // statement of its own.
    EXPECT_EQ(s[1].sql.substr(0, 22), "CREATE TRIGGER tr_x_up");
    EXPECT_EQ(readable(s[2].sql), "DO $$ BEGIN PERFORM 1; END $$;");
    // A T-SQL statement before a routine, without a ';' between them, stays a statement of its own.
    auto d = translate(std::string("DROP FUNCTION f_x\n") + fn);
    // The word CREATE alone has to end the DROP, since no semicolon does.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].sql, "CALL compat.drop_routine('f_x', 'FN', false)");
    replaced(d[1]);
    // A routine whose name is not all in lower case has it noted for the catalogue, before the ';'.
    EXPECT_EQ(one("CREATE FUNCTION F_X() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$;"),
              "CREATE FUNCTION F_X() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$ /*compat.names p=F_X*/;");
    // The hash is FNV-1a of 128 bits, the same in every build; another text has another.
    const char* p1 = "CREATE OR REPLACE PROCEDURE p() LANGUAGE sql AS $$ SELECT 1 $$;";
    // The value is pinned on purpose: with another hash, routines already stored with the old one
    // would no longer be recognised and their texts would run again.
    EXPECT_EQ(translate(p1)[0].params, std::vector<std::string>{"'417a00a3391255cd138666639754c664"});
    EXPECT_NE(translate("CREATE OR REPLACE PROCEDURE p() LANGUAGE sql AS $$ SELECT 2 $$;")[0].params,
              translate(p1)[0].params);
    // A text that declares variables is always sent as it is: their types are looked up anew.
    for (const char* declares : {"CREATE OR REPLACE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $$ DECLARE n int; BEGIN RETURN 1; END $$;",
                                 "CREATE OR REPLACE FUNCTION f(a t.c%type) RETURNS int LANGUAGE plpgsql AS $$ BEGIN RETURN 1; END $$;"}) {
        // The first text has a DECLARE section, the second has only `%type` in its argument list.
        // Both depend on types outside their own text, so an equal hash would not prove that
        // nothing changed.
        auto d1 = translate(declares);
        ASSERT_EQ(d1.size(), 1u);
        EXPECT_EQ(d1[0].kind, K::Sql) << declares;
        EXPECT_EQ(readable(d1[0].sql), declares);
    }
    // The letters of "declare" inside the name undeclared_n must not count; only the word itself
    // turns the lookup off.
    EXPECT_EQ(translate("CREATE OR REPLACE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $$ BEGIN RETURN undeclared_n; END $$;")[0].kind,
              K::Attempt);
    // A marker in the text is still bound, one inside the body is not touched.
    auto p = translate("DO $$ BEGIN RAISE NOTICE '?x'; END $$");
    // The whole body is one dollar-quoted token, so `?x` in it names no parameter.
    EXPECT_TRUE(p[0].params.empty());
}

TEST(Translate, QuotedIdentifierOffMakesDoubleQuotesStrings) {
    // The setting takes effect at the statement after it, also within the batch, and the session
    // reads its later batches so.
    auto s = translate("SELECT \"a\" SET QUOTED_IDENTIFIER OFF SELECT \"b\"\"c\", [d] FROM \"t\" WHERE x = \"it's\"");
    // The SET is a statement of its own between the two SELECTs, and the same double quotes mean a
    // name before it and a string after it.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(readable(s[0].sql), "SELECT a");
    EXPECT_EQ(s[1].kind, K::QuotedIdentifier);
    // negate stands for OFF here; the ON case below has it false.
    EXPECT_TRUE(s[1].negate);
    // Both kinds of quotes are undone and made again: the doubled `""` becomes one character, and
    // the apostrophe in it's is doubled. Brackets still make names. The 't' after FROM shows that
    // the setting goes by the token, not by its place in the statement.
    EXPECT_EQ(readable(s[2].sql), "SELECT 'b\"c', d FROM 't' WHERE x = 'it''s'");
    // The second argument is the setting the batch starts with, here OFF as left by an earlier
    // batch.
    EXPECT_EQ(readable(translate("SELECT \"x\"", false)[0].sql), "SELECT 'x'");
    // The option is found in a list with others, and the list gives one statement for the session,
    // not one per option.
    auto on = translate("SET ANSI_NULLS, QUOTED_IDENTIFIER ON SELECT \"x\"", false);
    ASSERT_EQ(on.size(), 2u);
    EXPECT_FALSE(on[0].negate);
    EXPECT_EQ(readable(on[1].sql), "SELECT x");
}

TEST(Translate, LoginPasswordsAreLiteralsBoundAsValues) {
    auto s = translate("ALTER LOGIN sa WITH PASSWORD = 'N3w''s' OLD_PASSWORD = 'old', CHECK_POLICY = OFF");
    ASSERT_EQ(s.size(), 1u);
    // Neither password appears in the SQL text. The last argument is true with CHECK_POLICY = OFF
    // and false in the shorter statement below, where the old password is NULL.
    EXPECT_EQ(readable(s[0].sql), "CALL compat.alter_login('sa', ?, ?, true)");
    // The doubled quote of the source is undone, so the value is N3w's; the quote in front marks
    // it as a literal, not a parameter name.
    EXPECT_EQ(s[0].params, (std::vector<std::string>{"'N3w's", "'old"}));
    EXPECT_EQ(readable(translate("ALTER LOGIN [sa] WITH PASSWORD = N'x'")[0].sql), "CALL compat.alter_login('sa', ?, NULL, false)");
    // SQL Server refuses anything but a literal there: a bound parameter is @P and its number.
    struct Case {
        const char* tsql;
        const char* error;
    } cases[] = {{"SELECT ?a ALTER LOGIN sa WITH PASSWORD = ?pw", "Incorrect syntax near '@P2'."},
                 {"ALTER LOGIN sa WITH PASSWORD = 'x' OLD_PASSWORD = @old", "Incorrect syntax near '@old'."}};
    for (auto& c : cases) {
        try {
            translate(c.tsql);
            // Reached only when nothing was thrown; without it a password that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "translated: " << c.tsql;
        } catch (const standin::Unsupported& e) {
            // The whole message is compared, since it repeats the server's own wording.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // The procedure, unlike ALTER LOGIN, takes its passwords from parameters, so the marker stays.
    EXPECT_EQ(readable(translate("EXEC sp_password @new = ?n, @old = NULL, @loginame = 'sa'")[0].sql),
              "CALL compat.sp_password(\"new\" => ?, \"old\" => NULL, \"loginame\" => 'sa')");
}

TEST(Translate, NamedMarkersBecomePositionalInOrder) {
    auto s = translate("SELECT ?a, '?b', [?c], ?a -- ?d\n/* ?e */");
    // The trailing comments make no statement, and the markers ?d and ?e in them are not bound.
    ASSERT_EQ(s.size(), 1u);
    // Only the two ?a are markers: `'?b'` is a string and `[?c]` a name, quoted because of its
    // question mark.
    EXPECT_EQ(readable(s[0].sql), "SELECT ?, '?b', \"?c\", ?");
    // A name used twice is listed twice, one entry for each `?` in the text.
    EXPECT_EQ(s[0].params, (std::vector<std::string>{"a", "a"}));
    // Each marker leaves the place of its cast, which the runner fills from the value it binds.
    EXPECT_EQ(s[0].sql.find(std::string("?") + standin::kMarkerType), s[0].sql.find('?'));
    EXPECT_EQ(s[0].sql.rfind(std::string("?") + standin::kMarkerType), s[0].sql.rfind('?'));
}

TEST(Translate, RefusesWhatItDoesNotKnowNamingIt) {
    struct Case {
        const char* tsql;
        const char* names;
    };
    // The second column is a part of the message that must name the construct, so that whoever
    // reads the error knows what to change.
    const Case cases[] = {
        {"SELECT soundex(a) FROM t", "function soundex"},
        {"CREATE PROCEDURE p AS SELECT 1", "CREATE procedure in T-SQL form"},
        {"WHILE 1 = 1 SELECT 1", "statement WHILE"},
        {"SELECT TOP 10 PERCENT a FROM t", "TOP PERCENT"},
        {"ALTER TABLE t ADD c geography", "type geography"},
        {"SET DATEFORMAT dmy", "SET DATEFORMAT"},
        {"SELECT @x", "Must declare the scalar variable \"@x\"."},
        {"SELECT 'abc", "unterminated string"},
        {"EXEC ('DROP TABLE t')", "EXEC of a statement text"},
        {"SELECT a COLLATE French_CI_AS FROM t", "collation French_CI_AS"},
    };
    // Only Unsupported is caught. Any other exception ends the test as a failure, which keeps the
    // kind of error fixed as well as its words.
    for (auto& c : cases) {
        try {
            translate(c.tsql);
            ADD_FAILURE() << "translated: " << c.tsql;
        } catch (const standin::Unsupported& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

TEST(Translate, CutOffOrMalformedBatchesAreRefused) {
    // Each text stops or breaks where a clause expects more tokens. `UPDATE t SET`, for example,
    // leaves an empty range of assignments, which update() refuses before it splits them. A new
    // statement family should have its cut-off form here.
    const char* cases[] = {"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT", "DECLARE @n int = 1 ,",
                           "UPDATE t SET", "IF EXISTS (SELECT 1)", "BEGIN SELECT 1", "SELECT (1", "CREATE INDEX ix ON"};
    for (auto c : cases) EXPECT_THROW(translate(c), standin::Unsupported) << c;
}

TEST(Translate, LongNamesGetAStableShortFormAndAreNoted) {
    // 70 characters exceed the 63 bytes PostgreSQL keeps of a name. Left alone, the server would
    // cut it without an error.
    std::string longname(70, 'k');
    std::string p = standin::pg_name(longname);
    EXPECT_LE(p.size(), 63u);
    // Names are compared without regard to case, so both spellings must give one short form.
    EXPECT_EQ(p, standin::pg_name(std::string(70, 'K')));
    // These two names differ only in character 70. Plain cutting at 63 would make them equal, so
    // the short form has to depend on the whole name.
    EXPECT_NE(p, standin::pg_name(std::string(69, 'k') + "x"));
    auto s = translate("ALTER TABLE t ADD CONSTRAINT " + longname + " UNIQUE (a)");
    // The note follows the statement that uses the name and links the short form to the long one.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(readable(s[0].sql), "ALTER TABLE t ADD CONSTRAINT " + p + " UNIQUE (a) /*compat.names on=t*/");
    EXPECT_EQ(readable(s[1].sql), "CALL compat.note_long_name('" + p + "', '" + longname + "')");
}

}  // namespace

namespace {

// A server that answers the batch runner's statements from a script and records what it was sent.
struct ScriptedServer : standin::Backend {
    // Every statement passed to run is kept in the order sent; transaction() adds nothing, so the
    // size counts statements alone.
    std::vector<std::string> sent;
    db::Value attempt;  // what an Attempt's statement gives
    bool run(const std::string& sql, const std::vector<db::Value>&, std::vector<db::ResultSet>* out,
             std::string*) override {
        sent.push_back(sql);
        // Only the joint column change gets a row, with one column holding `attempt`. Other
        // statements succeed without a result set, and out may be null.
        if (sql.rfind("SELECT compat.alter_columns", 0) == 0 && out) {
            db::ResultSet r;
            r.columns.resize(1);
            r.rows.push_back({attempt});
            out->push_back(std::move(r));
        }
        // The server reports no error in any case, so a change that was not made shows only in the
        // value returned.
        return true;
    }
    bool transaction(Tx, std::string*) override { return true; }
};

}  // namespace

TEST(Translate, AColumnRunMadeAtOnceSendsNothingMoreAndOneThatFailedGoesOneByOne) {
    // Two columns of one table, each once, which translate turns into a single Attempt with two
    // calls in its body.
    const char* batch = "ALTER TABLE t ALTER COLUMN a numeric(14,6)\nALTER TABLE t ALTER COLUMN b numeric(14,6)";
    // The answer may come as a boolean or as an integer, and the runner must read both the same
    // way.
    for (const db::Value& answer : {db::Value(true), db::Value(int64_t(1)), db::Value(false), db::Value(int64_t(0))}) {
        ScriptedServer server;
        server.attempt = answer;
        // The batch is a success either way: an attempt that was not made is no error while the
        // single calls go through.
        EXPECT_TRUE(standin::run_batch(server, batch, {}, nullptr).ok);
        bool made = answer.is<bool>() ? answer.as<bool>() : answer.integer() != 0;
        // Made at once, only the attempt is sent. Otherwise the attempt and then the two single
        // calls, 1 + 2 = 3.
        EXPECT_EQ(server.sent.size(), made ? 1u : 3u) << (made ? "made" : "not made");
    }
}
