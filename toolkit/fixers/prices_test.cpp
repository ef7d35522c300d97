// The price rounding of the price modes and the removal set of search keys, with exact decimals.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/writes.h"
#include "toolkit/keys/keys.h"

namespace {

using db::Decimal;

struct Case {
    const char* price;
    int gross;
    int mode;
    const char* quantity;  // nullptr: not given
    const char* expected;
};

TEST(TkFixersApvalintikp, ModesAtTwentyOnePercent) {
    const Case cases[] = {
        {"12.345", 0, 1, nullptr, "10.202479"},  // 12.345 / 1.21 = 10.2024793...
        {"12.345", 1, 1, nullptr, "12.345"},     // the VAT-inclusive price as given
        {"12.345", 0, 2, nullptr, "10.20"},      // round(10.202479, 2)
        {"12.345", 1, 2, nullptr, "12.342"},     // 10.20 x 1.21
        {"12.345", 0, 3, nullptr, "10.206612"},  // round(12.345, 2) = 12.35; / 1.21 = 10.2066115...
        {"12.345", 1, 3, nullptr, "12.35"},
        {"1.004", 1, 4, "3", "1.00"},            // round(3.012, 2) = 3.01; round(3.01 / 3, 2) = 1.00
        {"12.345", 1, 4, "3", "12.35"},          // 37.035 -> 37.04; / 3 = 12.3466... -> 12.35
        {"12.345", 0, 4, "3", "10.206612"},
        {"1.004", 1, 4, "0", "1.00"},            // a quantity of 0 counts as 1
        {"1.004", 1, 4, nullptr, "1.00"},
        {"-12.345", 0, 2, nullptr, "-10.20"},    // halves away from zero on both sides
        {"12.345", 0, 0, nullptr, "0"},          // no rule for mode 0 here (the callers map it)
        {"12.345", 0, 5, nullptr, "0"},
        {"12.345", 2, 1, nullptr, "0"},          // a gross flag other than 0 and 1
    };
    for (const Case& c : cases) {
        std::optional<Decimal> q;
        if (c.quantity) q = Decimal::of(c.quantity);
        EXPECT_EQ(tk::apvalintikp(Decimal::of(c.price), Decimal(21), c.gross, c.mode, q), Decimal::of(c.expected))
            << c.price << " gross " << c.gross << " mode " << c.mode;
    }
}

TEST(TkFixersApvalintikp, ZeroPriceIsZeroInEveryMode) {
    for (int mode = 0; mode <= 5; ++mode)
        for (int gross : {0, 1}) EXPECT_TRUE(tk::apvalintikp(Decimal(0), Decimal(21), gross, mode, Decimal(0)).is_zero());
}

TEST(TkFixersRemovalSet, BetweenTheDelimitersOfTheTrimmedSetting) {
    const std::pair<const char*, const char*> cases[] = {
        {"* -/.*", " -/."}, {"* -/.*    ", " -/."},  // the char(10) field's padding does not count
        {"*ąč*", "ąč"},                               // letters, not bytes
        {"", ""}, {"*", ""}, {"**", ""}, {"   ", ""},
    };
    for (auto [setting, set] : cases) EXPECT_EQ(tk::removal_set(setting), set) << '"' << setting << '"';
}

TEST(TkFixersFiscal, ProgramsTheObjectItCreatedAndPrintsEachAnswer) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    auto log = std::make_shared<fiscal::CallLog>();
    tk::pos_programuoti(s, log);
    ASSERT_EQ(log->size(), 3u);
    EXPECT_EQ((*log)[0].method, "init");
    EXPECT_EQ((*log)[1], (fiscal::Call{"open", {"1", "19200,n,8,1"}, fiscal::kNotConnected}));
    EXPECT_EQ((*log)[2].method, "cmdline");
    EXPECT_EQ((*log)[2].args, (std::vector<std::string>{"85", "B-,TAROS SUPIRKIMAS[IŠĖMIMAS]"}));
    std::vector<std::string> expected;
    for (const fiscal::Call& c : *log) expected.push_back(std::to_string(c.result));
    EXPECT_EQ(rec.lines(), expected);
}

}  // namespace

// Whether a statement can change the null-price fix's tables: never "it cannot" for one that can.
TEST(TkFixersWrites, OnlyShapesThatCannotReachTheWatchedTablesLeaveThemAlone) {
    const struct {
        const char* sql;
        bool alone;
    } cases[] = {
        {"SELECT pre_id, pre_kaina_a FROM prekes WHERE pre_id = ?id", true},
        {"SELECT dbo.f_teises(?user, ?right) AS teises", true},
        {"SELECT * INTO kopija FROM prekes", true},           // a new table, filled from the catalogue
        {"SELECT * INTO prekes FROM sablonai", false},
        {"SELECT * INTO istorinis FROM sablonai", false},
        {"SELECT x INTO #t FROM sablonai; UPDATE prekes SET pre_pvm = 0", false},
        {"SELECT x INTO #t FROM sablonai EXEC p_x", false},
        {"INSERT INTO sablonai (sab_id, sab_pav) VALUES (?id, 'x; UPDATE prekes SET pre_kaina_a = NULL')", true},
        {"INSERT INTO sablonai (sab_pav) SELECT pre_pav FROM prekes", true},
        {"INSERT INTO prekes (pre_id) VALUES ('X')", false},
        {"INSERT INTO [dbo].[likuciai] (lik_id) VALUES (1)", false},
        {"INSERT INTO istorinis (x) VALUES (1)", false},      // a table with a trigger
        {"INSERT INTO nezinoma (x) VALUES (1)", false},       // not a known table (a view, say)
        {"INSERT INTO sablonai EXEC p_sablonai", false},
        {"INSERT INTO sablonai (x) VALUES (1) UPDATE prekes SET pre_kaina_a = NULL", false},
        {"UPDATE sablonai SET sab_pav = '' WHERE sab_id IN (SELECT pre_id FROM prekes)", true},
        {"UPDATE [sablonai] SET [sab_pav] = '' WHERE [sab_pav] IS NULL", true},
        {"UPDATE sablonai SET sab_pav = p.pre_pav FROM sablonai JOIN prekes p ON p.pre_id = sablonai.sab_id", true},
        {"UPDATE sablonai SET pre_kaina_a = NULL FROM prekes sablonai", false},  // the name is an alias of prekes
        {"UPDATE sablonai SET pre_kaina_a = NULL FROM prekes AS sablonai", false},
        {"UPDATE d SET x = 1 FROM sablonai d", true},          // d stands for sablonai
        {"UPDATE d SET x = 1 FROM sablonai d JOIN prekes p ON p.pre_id = d.sab_id", true},
        {"UPDATE d SET pre_pvm = 1 FROM prekes AS d", false},
        {"UPDATE d SET x = 1 FROM prekes AS d", true},         // another column of prekes
        {"UPDATE d SET x = 1 FROM (SELECT * FROM sablonai) d", false},
        {"UPDATE d SET x = 1 FROM sablonai d, bz_nr d", false},
        {"UPDATE d SET x = 1", false},
        {"UPDATE prekes SET pre_pvm = 21", false},
        // The watched tables' other columns: their history triggers write only `istorija`.
        {"UPDATE prekes SET pre_pav = 'x', pre_tipas = 2 WHERE pre_kaina_a = 0", true},
        {"UPDATE [prekes] SET [pre_paieska] = CASE [pre_id] WHEN ?k0 THEN ?v0 ELSE [pre_paieska] END", true},
        {"UPDATE likuciai SET lik_x = (SELECT p.pre_x FROM prekes p WHERE p.pre_id = likuciai.lik_pre_id)", true},
        {"UPDATE p SET pre_pav = p.pre_pav FROM prekes p JOIN likuciai l ON l.lik_pre_id = p.pre_id", true},
        {"UPDATE prekes SET pre_pav = 'x', [pre_kaina_a] = 0", false},
        {"UPDATE prekes SET pre_kaina_a = ROUND(pre_kaina_a, 2) WHERE pre_pav = ''", false},
        {"UPDATE p SET p.pre_kaina_a = 1 FROM prekes p", false},
        {"UPDATE prekes SET dbo.prekes.pre_kaina_a = 1", false},
        {"UPDATE prekes SET @v = pre_pvm = 0", false},
        {"UPDATE prekes SET pre_x += 1, pre_kaina_a -= 1", false},
        {"UPDATE likuciai SET lik_pre_id = NULL", false},
        {"UPDATE prekes SET pre_x.Mutate(1)", false},          // a method of a column: no plain target
        {"UPDATE prekes SET pre_pav = '' OUTPUT deleted.pre_id INTO prekes", false},
        {"UPDATE prekes SET pre_pav = '' EXEC p_x", false},
        // A second statement without a semicolon between them.
        {"UPDATE prekes SET pre_pav = '' UPDATE prekes SET pre_kaina_a = NULL", false},
        {"UPDATE sablonai SET sab_pav = '' DELETE FROM likuciai", false},
        {"UPDATE prekes SET pre_pav = 'x' WHERE pre_id = '1' INSERT INTO likuciai (lik_pre_id) VALUES ('1')", false},
        {"UPDATE vnt SET vnt_id = 2", false},                  // a watched table's key points there
        {"DELETE FROM vnt WHERE vnt_id = 2", false},
        {"INSERT INTO vnt (vnt_id) VALUES (3)", true},
        {"UPDATE sablonai SET sab_pav = '' OUTPUT inserted.sab_id INTO prekes", false},
        {"DELETE FROM bz_nr WHERE bznr_nr IN (SELECT bz_nr FROM bzurnalas)", true},
        {"DELETE FROM likuciai WHERE lik_id = 1", false},
        {"DELETE FROM sablonai FROM sablonai JOIN prekes ON 1 = 1", false},
        {"DELETE sablonai", false},
        {"CREATE TABLE naujas (n_id int NOT NULL, n_pav char(10) NULL DEFAULT (''))", true},
        {"CREATE NONCLUSTERED INDEX pre_pav ON prekes (pre_pav) ON [PRIMARY]", true},
        {"CREATE UNIQUE CLUSTERED INDEX x ON likuciai (lik_id)", true},
        {"CREATE OR REPLACE FUNCTION f_x() RETURNS int LANGUAGE sql AS $body$ UPDATE prekes SET pre_pvm = 0; SELECT 1 $body$;",
         true},
        {"CREATE PROCEDURE p_x AS UPDATE prekes SET pre_pvm = 0", true},  // made, not run
        {"CREATE OR REPLACE FUNCTION f_x() RETURNS int AS $$ SELECT 1 $$; UPDATE prekes SET pre_pvm = 0", false},
        {"CREATE TRIGGER tr_x ON sablonai AFTER INSERT AS UPDATE prekes SET pre_pvm = 0", false},
        // A trigger's function: a new body changes what its trigger writes.
        {"CREATE OR REPLACE FUNCTION tr_x_fn() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NULL; END $$", false},
        {"CREATE TABLE istorinis (x int)", false},            // there already: the statement fails
        // Statements one after another, each judged in its turn.
        {"DROP VIEW IF EXISTS v_x; CREATE VIEW v_x AS SELECT pre_id FROM prekes;", true},
        {"INSERT INTO sablonai (x) VALUES (1); UPDATE prekes SET pre_pav = ''; SELECT 1", true},
        {"INSERT INTO sablonai (x) VALUES (1); UPDATE prekes SET pre_kaina_a = NULL", false},
        {"SELECT 1; INSERT INTO istorinis (x) VALUES (1)", false},
        {"SELECT (1; 2)", false},
        // What follows a T-SQL routine's header is its body; judged as run, but without the tables
        // it would make.
        {"CREATE PROCEDURE p_x AS CREATE TABLE naujas (x int); INSERT INTO naujas (x) VALUES (1)", false},
        {"CREATE TABLE naujas (x int); INSERT INTO naujas (x) VALUES (1)", true},
        // The stand-in's blocks of plain statements.
        {"DO $do$ BEGIN DROP VIEW IF EXISTS v_x; CREATE VIEW v_x AS SELECT 1 AS x; END $do$", true},
        {"-- a note\nDO $$\nBEGIN\n    UPDATE sablonai SET sab_pav = '';\nEND\n$$;", true},
        {"DO $$ BEGIN UPDATE prekes SET pre_pvm = 0; END $$", false},
        {"DO $$ DECLARE n int; BEGIN DROP VIEW v_x; END $$", false},
        {"DO $$ BEGIN DROP VIEW v_x; EXCEPTION WHEN others THEN NULL; END $$", false},
        {"DO $$ BEGIN PERFORM f_x(); END $$", false},
        {"DO $$ BEGIN BEGIN DROP VIEW v_x; END; END $$", false},
        {"DO $$ BEGIN DROP VIEW v_x; END $$ UPDATE prekes SET pre_pvm = 0", false},
        {"ALTER TABLE prekes ADD pre_naujas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT ('') WITH VALUES", true},
        {"ALTER TABLE prekes ADD CONSTRAINT FK_prekes_vnt FOREIGN KEY (pre_vnt_id) REFERENCES vnt (vnt_id)", true},
        {"ALTER TABLE prekes ADD CONSTRAINT FK_prekes_vnt FOREIGN KEY (pre_vnt_id) REFERENCES vnt (vnt_id) "
         "ON DELETE SET NULL", false},
        {"ALTER TABLE prekes ALTER COLUMN pre_pav char(80) COLLATE Lithuanian_CI_AS NULL", true},
        {"ALTER TABLE [prekes] DROP COLUMN [pre_senas], [pre_kitas]", true},
        {"ALTER TABLE prekes DROP COLUMN pre_senas, pre_pvm", false},
        {"ALTER TABLE likuciai ALTER COLUMN lik_pre_id char(20)", false},
        {"ALTER TABLE prekes DROP CONSTRAINT FK_prekes_vnt", true},
        {"ALTER TABLE prekes ALTER COLUMN pre_kaina_a numeric(14,6)", false},
        {"ALTER TABLE likuciai DROP COLUMN lik_kaina_a", false},
        {"ALTER TABLE sablonai ALTER COLUMN sab_pav char(80) NULL", true},
        {"ALTER TABLE sablonai DROP COLUMN sab_senas", true},
        {"ALTER TABLE sablonai ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES b (c) ON UPDATE CASCADE", false},
        {"ALTER TABLE sablonai DISABLE TRIGGER ALL", false},
        {"ALTER TABLE [sablonai] WITH NOCHECK ADD CONSTRAINT [PK_sab_id] PRIMARY KEY NONCLUSTERED ([sab_id]) ON [PRIMARY]",
         true},
        {"ALTER TABLE likuciai WITH CHECK ADD CONSTRAINT FK_lik_pre FOREIGN KEY (lik_pre_id) REFERENCES prekes (pre_id)", true},
        {"ALTER TABLE sablonai WITH NOCHECK ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES b (c) ON DELETE CASCADE", false},
        {"ALTER TABLE sablonai WITH NOCHECK CHECK CONSTRAINT ALL", false},
        {"DROP INDEX prekes.pre_pav", true},
        {"DROP FUNCTION f_x", true},
        {"DROP VIEW IF EXISTS v_x", true},
        {"DROP VIEW IF EXISTS v_x DELETE FROM prekes", false},
        {"DROP TABLE sablonai", true},                        // its rows and triggers go with it
        {"DROP TABLE IF EXISTS #laik, [dbo].[bz_nr];", true},
        {"DROP TABLE prekes", false},
        {"DROP TABLE sablonai, likuciai", false},
        {"DROP TABLE sablonai DELETE FROM prekes", false},
        {"UPDATE sablonai SET sab_pav = ?set WHERE sab_id = ?where", true},  // values, not words
        {"UPDATE sablonai SET sab_pav = ?x UPDATE prekes SET pre_pvm = 0", false},
        {"DROP TRIGGER tr_x", false},
        {"EXEC dbo.p_fifas1 ?pre_id, '1900.01.01'", false},
        // Renames: a column's changes no row, but a watched table's column that matters may move.
        {"EXEC sp_rename 'bzurnalas_h.bzh_kln_id', 'bzh_kln_id_old', 'COLUMN'", true},
        {"EXEC dbo.sp_rename N'[dbo].[prekes].[pre_senas]', N'pre_naujas', N'column'", true},
        {"EXEC sp_rename 'prekes.pre_kaina_a', 'pre_kaina_a_old', 'COLUMN'", false},
        {"EXEC sp_rename 'prekes.pre_kaina_a_old', 'pre_kaina_a', 'COLUMN'", false},
        {"EXEC sp_rename ' [PREKES].[PRE_PVM] ', 'pre_pvm2', 'COLUMN'", false},
        {"EXEC sp_rename 'likuciai.lik_x', '[lik_pre_id]', 'COLUMN'", false},
        {"EXEC sp_rename 'prekes.pre_x', 'pre x', 'COLUMN'", false},    // a name the test does not read
        {"EXEC sp_rename '\"prekes\".pre_pvm', 'x', 'COLUMN'", false},
        {"EXEC sp_rename 'prekes.IX_pre_kaina_a', 'IX_kaina', 'INDEX'", true},
        {"EXEC sp_rename 'sablonai', 'prekes'", false},                  // an object: a table, say
        {"EXEC sp_rename 'sablonai.x', 'y', 'COLUMN' UPDATE prekes SET pre_pvm = 0", false},
        {"EXEC sp_rename ?from, ?to, 'COLUMN'", false},                  // values not given
        {"EXEC sp_kitas 'sablonai.x', 'y', 'COLUMN'", false},
        // ALTER TABLE statements one after another without a semicolon, as T-SQL takes them.
        {"ALTER TABLE [prekes] ALTER COLUMN [pre_svoris] numeric(14,5) ALTER TABLE [prekes] ALTER COLUMN [pre_svoris2] "
         "numeric(14,5)",
         true},
        {"ALTER TABLE prekes ALTER COLUMN pre_svoris numeric(14,5) ALTER TABLE prekes ALTER COLUMN pre_kaina_a numeric(14,6)",
         false},
        {"ALTER TABLE sablonai ADD x int ALTER TABLE likuciai DROP COLUMN lik_pre_id", false},
        {"ALTER TABLE sablonai ADD x int UPDATE prekes SET pre_pvm = 0", false},
        // A view of the history log's name: the history triggers would write through it.
        {"CREATE VIEW istorija AS SELECT pre_id AS ist_lent FROM prekes", false},
        // A view's name is taken: a table made under it fails and leaves the view to be written.
        {"CREATE VIEW v_y AS SELECT pre_id FROM prekes; CREATE TABLE v_y (x int)", false},
        {"CREATE VIEW v_y AS SELECT pre_id FROM prekes; SELECT 1 AS x INTO v_y", false},
        {"CREATE OR ALTER VIEW [dbo].[istorija] AS SELECT 1 AS x", false},
        {"ALTER VIEW istorija AS SELECT 1 AS x", false},
        {"SET IDENTITY_INSERT mok_operacijos ON", true},
        {"SET @x = 1", false},
        {"BEGIN TRANSACTION", true},
        {"COMMIT TRANSACTION", true},
        {"ROLLBACK TRANSACTION", false},
        {"DO $$ BEGIN EXECUTE 'CREATE TRIGGER x'; END $$", false},
        {"-- tr_pre_istorija: the history of products\nDO $$ BEGIN PERFORM compat.history_trigger('prekes', 'pre'); END $$;",
         true},
        {"DO $body$ begin perform compat.history_trigger('sablonai', 'sab'); end $body$", true},
        {"DO $$ BEGIN PERFORM compat.history_trigger('sablonai', 'sab'); DELETE FROM prekes; END $$", false},
        {"DO $$ BEGIN PERFORM compat.history_trigger('sablonai', 'sab'); END $$; DELETE FROM prekes", false},
        {"DO $$ BEGIN PERFORM compat.history_rows('sablonai'); END $$", false},
        {"IF EXISTS (SELECT 1 FROM prekes) DROP FUNCTION f_x", false},
        {"-- a comment\n/* and /* a nested */ one */ SELECT 1", true},
        {"SELECT 'unterminated", false},
    };
    for (const auto& c : cases) {
        tk::fixers::WriteScope scope;
        scope.watched = {"prekes", "likuciai"};
        scope.columns = {"pre_id", "pre_pvm", "pre_kaina_a", "lik_pre_id", "lik_kaina_a"};
        scope.plain = {"sablonai", "bz_nr", "bzurnalas", "mok_operacijos", "vnt"};  // not istorinis (trigger)
        scope.guarded = {"istorinis"};
        scope.referenced = {"vnt"};
        scope.updatable = {"prekes", "likuciai"};
        EXPECT_EQ(tk::fixers::leaves_watched_alone(c.sql, scope), c.alone) << c.sql;
    }
    // A table the run makes may be written then.
    tk::fixers::WriteScope scope;
    scope.watched = {"prekes"};
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("SELECT b.bz_id INTO #bz_eil FROM bzurnalas b", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("UPDATE #bz_eil SET bz_id = 0", scope));
    // A table dropped is no longer known: what is made under its name is judged anew.
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("DROP TABLE #bz_eil", scope));
    EXPECT_FALSE(tk::fixers::leaves_watched_alone("UPDATE #bz_eil SET bz_id = 0", scope));
    EXPECT_FALSE(tk::fixers::leaves_watched_alone("INSERT INTO #laik (x) VALUES (1)", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("CREATE TABLE #laik (x int)", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("INSERT INTO #laik (x) VALUES (1)", scope));
    // Once a table has its history triggers, a write there may reach another table.
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("CREATE TABLE naujas (n_id int, n_koregavo char(10))", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("UPDATE naujas SET n_koregavo = ''", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("DO $$ BEGIN PERFORM compat.history_trigger('Naujas', 'n'); END $$", scope));
    EXPECT_FALSE(tk::fixers::leaves_watched_alone("UPDATE naujas SET n_koregavo = ''", scope));
    // Unless those triggers are known to write only their log.
    scope.history_harmless = true;
    scope.plain.insert("naujas");
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("DO $$ BEGIN PERFORM compat.history_trigger('naujas', 'n'); END $$", scope));
    EXPECT_TRUE(tk::fixers::leaves_watched_alone("UPDATE naujas SET n_koregavo = ''", scope));
    // A watched table that is not known to be updated without consequence is read after any update.
    EXPECT_FALSE(tk::fixers::leaves_watched_alone("UPDATE prekes SET pre_pav = ''", scope));
}

// A rename's texts bound as values: judged by what they say, as written in the text.
TEST(TkFixersWrites, ARenameIsJudgedByTheValuesBoundToIt) {
    const char* sql = "EXEC sp_rename ?from, ?to, 'COLUMN'";
    const struct {
        db::Params params;
        bool alone;
    } cases[] = {
        {{{"from", "bzurnalas_h.bzh_kln_id"}, {"to", "bzh_kln_id_old"}}, true},
        {{{"from", "prekes.pre_senas"}, {"to", "pre_naujas"}}, true},
        {{{"from", "prekes.pre_kaina_a"}, {"to", "pre_kaina_x"}}, false},
        {{{"from", "Prekes.pre_x"}, {"to", "PRE_PVM"}}, false},
        {{{"From", "sablonai.x"}, {"to", "y"}}, false},  // bound by its exact name: ?from has no value
        {{{"from", int64_t(1)}, {"to", "y"}}, false},
        {{{"from", nullptr}, {"to", "y"}}, false},
    };
    for (const auto& c : cases) {
        tk::fixers::WriteScope scope;
        scope.watched = {"prekes", "likuciai"};
        scope.columns = {"pre_id", "pre_pvm", "pre_kaina_a", "lik_pre_id"};
        EXPECT_EQ(tk::fixers::leaves_watched_alone(sql, scope, c.params), c.alone) << c.params[0].second.text();
    }
}

// A call of a routine whose body is known is judged by what that body writes, each call of a
// batch on its own; a routine made, altered or dropped since is known no longer.
TEST(TkFixersWrites, ACallOfAKnownRoutineIsJudgedByWhatItsBodyWrites) {
    auto scope = [] {
        tk::fixers::WriteScope out;
        out.watched = {"prekes", "likuciai"};
        out.columns = {"pre_id", "pre_kaina_a", "lik_pre_id"};
        out.plain = {"fifas", "vnt"};
        out.referenced = {"vnt"};
        out.routines = {{"p_fifas1", {"DELETE FROM fifas", "UPDATE fifas SET fif_pirk = 0"}},
                        {"p_vnt", {"DELETE FROM vnt"}},  // a key of the watched tables follows it
                        {"p_prekes", {"UPDATE prekes SET pre_kaina_a = NULL"}}};
        return out;
    };
    struct Case {
        const char* sql;
        bool alone;
    } cases[] = {
        {"EXEC p_fifas1 ?pre, ?nuo", true},
        {"EXECUTE dbo.p_fifas1 'A1', '1900.01.01', NULL, 1", true},
        {"EXEC p_fifas1 @p_pre_id = 'A1', @p_mode = -1", true},
        {"EXEC p_fifas1 ?pre_0, ?nuo\nEXEC p_fifas1 ?pre_1, ?nuo\n", true},
        {"EXEC p_fifas1 ?pre_0, ?nuo\nEXEC p_kitas ?pre_1\n", false},
        {"EXEC p_fifas1 'A1'; UPDATE prekes SET pre_kaina_a = NULL", false},
        {"EXEC p_kitas 'A1'", false},
        {"EXEC p_vnt", false},
        {"EXEC p_prekes", false},
        {"EXEC p_fifas1 'A1' WITH RECOMPILE", false},
        {"EXEC @rc = p_fifas1 'A1'", false},
    };
    for (const Case& c : cases) {
        tk::fixers::WriteScope s = scope();
        EXPECT_EQ(tk::fixers::leaves_watched_alone(c.sql, s), c.alone) << c.sql;
    }
    const char* remade[] = {
        "CREATE OR REPLACE PROCEDURE p_fifas1(p text) LANGUAGE plpgsql AS $body$ BEGIN DELETE FROM prekes; END $body$",
        "CREATE PROCEDURE dbo.p_fifas1 @p char(10) AS UPDATE prekes SET pre_kaina_a = NULL",
        "ALTER PROCEDURE [p_fifas1] AS SELECT 1",
        "DROP PROCEDURE IF EXISTS p_kitas, p_fifas1",
    };
    for (const char* sql : remade) {
        tk::fixers::WriteScope s = scope();
        EXPECT_TRUE(tk::fixers::leaves_watched_alone(sql, s)) << sql;
        EXPECT_FALSE(tk::fixers::leaves_watched_alone("EXEC p_fifas1 'A1'", s)) << sql;
    }
}

// The history triggers made again in the stand-in's form, batch by batch as the script runner sends
// them: nothing that matters changes while the history triggers write only `istorija`.
TEST(TkFixersWrites, HistoryTriggersMadeAgainLeaveTheWatchedTablesAlone) {
    using Form = tk::HistoryColumn::Form;
    std::vector<tk::HistoryColumn> columns = {{"pre_id", Form::Char, 20}, {"pre_kaina_a", Form::Decimal, 17},
                                              {"pre_koregavo", Form::Char, 10}};
    auto batches = [](const std::string& script) {
        std::vector<std::string> out(1);
        size_t from = 0;
        while (from < script.size()) {
            size_t end = script.find('\n', from);
            std::string line = script.substr(from, end == std::string::npos ? std::string::npos : end - from);
            from = end == std::string::npos ? script.size() : end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == "GO") out.emplace_back();
            else out.back() += line + "\n";
        }
        return out;
    };
    auto scope = [](bool harmless) {
        tk::fixers::WriteScope out;
        out.watched = {"prekes", "likuciai"};
        out.columns = {"pre_id", "pre_kaina_a", "lik_pre_id"};
        out.plain = {"sablonai"};
        out.updatable = {"prekes"};
        out.history_harmless = harmless;
        return out;
    };
    for (const char* table : {"prekes", "sablonai"}) {
        std::string script = tk::history_trigger_standin(table, "pre", columns);
        tk::fixers::WriteScope harmless = scope(true), unknown = scope(false);
        bool all = true, any_unknown = false;
        for (const std::string& b : batches(script)) {
            all = tk::fixers::leaves_watched_alone(b, harmless) && all;
            any_unknown = !tk::fixers::leaves_watched_alone(b, unknown) || any_unknown;
        }
        EXPECT_TRUE(all) << table;
        EXPECT_TRUE(any_unknown) << table;
        EXPECT_TRUE(tk::fixers::leaves_watched_alone("UPDATE prekes SET pre_pav = ''", harmless)) << table;
        EXPECT_TRUE(tk::fixers::leaves_watched_alone("UPDATE sablonai SET sab_pav = ''", harmless)) << table;
    }
    // What differs from those shapes may write elsewhere.
    const char* fn = "CREATE OR REPLACE FUNCTION \"tr_pre_istorija_fn\"() RETURNS trigger LANGUAGE plpgsql SET jit = off AS $$\n";
    const char* trigger = "CREATE TRIGGER \"tr_pre_istorija\" AFTER UPDATE ON \"sablonai\" REFERENCING OLD TABLE AS deleted "
                          "NEW TABLE AS inserted FOR EACH STATEMENT EXECUTE FUNCTION \"tr_pre_istorija_fn\"();";
    const struct {
        std::string sql;
        bool alone;
    } cases[] = {
        {std::string(fn) + "BEGIN INSERT INTO istorija (ist_lent) SELECT 'x' FROM deleted; RETURN NULL; END $$;\n" + trigger, true},
        {std::string(fn) + "BEGIN UPDATE prekes SET pre_kaina_a = NULL; RETURN NULL; END $$;\n" + trigger, false},
        {std::string(fn) + "BEGIN INSERT INTO sablonai (x) VALUES (1); RETURN NULL; END $$;\n" + trigger, false},
        {std::string(fn) + "BEGIN PERFORM f_x(); RETURN NULL; END $$;\n" + trigger, false},
        {std::string(fn) + "BEGIN EXECUTE 'DELETE FROM prekes'; RETURN NULL; END $$;\n" + trigger, false},
        {std::string(fn) + "DECLARE n int; BEGIN SELECT 1 INTO n; RETURN NULL; END $$;\n" + trigger, false},
        {trigger, false},  // its function is not known to write only the history
        {std::string(fn) + "BEGIN RETURN NULL; END $$;\nCREATE TRIGGER tr_pre_istorija BEFORE UPDATE ON sablonai FOR EACH ROW "
                           "EXECUTE FUNCTION tr_pre_istorija_fn();", false},
        {std::string(fn) + "BEGIN RETURN NULL; END $$;\nCREATE TRIGGER tr_kitas AFTER UPDATE ON sablonai FOR EACH STATEMENT "
                           "EXECUTE FUNCTION tr_pre_istorija_fn();", false},
        {"DO $$ DECLARE o record; BEGIN FOR o IN SELECT g.tgname, g.tgrelid::regclass AS rel FROM pg_trigger g JOIN pg_class c "
         "ON c.oid = g.tgrelid WHERE NOT g.tgisinternal AND c.relnamespace = 'public'::regnamespace AND g.tgname IN "
         "('tr_x_istorija', 'tr_x_istorija_del') LOOP EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.rel); END LOOP; END $$",
         true},
        {"DO $$ DECLARE o record; BEGIN FOR o IN SELECT g.tgname, g.tgrelid::regclass AS rel FROM pg_trigger g JOIN pg_class c "
         "ON c.oid = g.tgrelid WHERE NOT g.tgisinternal AND c.relnamespace = 'public'::regnamespace AND g.tgname IN "
         "('t_kitas', 'tr_x_istorija_del') LOOP EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.rel); END LOOP; END $$",
         false},
    };
    for (const auto& c : cases) {
        tk::fixers::WriteScope s = scope(true);
        EXPECT_EQ(tk::fixers::leaves_watched_alone(c.sql, s), c.alone) << c.sql;
    }
}
