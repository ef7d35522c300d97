// The watch by which the service items' FIFO clean-up knows that no FIFO row can name a service
// item since it last went through: which statements may put one back, read against the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/fixers/fixers_fixture.h"
#include "toolkit/fixers/watch.h"

namespace {

using fixers_test::FixersDb;

TEST_F(FixersDb, TheServiceItemsWatchIsUnsettledByWhatMayPutAServiceItemBackInTheFifo) {
    // A table whose trigger adds a FIFO row, and one that the FIFO refers to by a key that follows
    // its updates.
    run("CREATE TABLE zymes (z_id int NULL)");
    ASSERT_GT(db.conn().execute_native("CREATE FUNCTION t_zymes() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                       "INSERT INTO fifas (fif_id, fif_pre_id) VALUES ('Z1', 'P1'); RETURN NULL; END $$"),
              0) << db.conn().last_error();
    ASSERT_GT(db.conn().execute_native("CREATE TRIGGER t_zymes AFTER INSERT ON zymes FOR EACH STATEMENT EXECUTE FUNCTION "
                                       "t_zymes()"),
              0) << db.conn().last_error();
    run("CREATE TABLE grupes (g_id int NOT NULL PRIMARY KEY, g_pav char(20) NULL)");
    run("ALTER TABLE fifas ADD fif_g_id int NULL");
    run("ALTER TABLE fifas ADD CONSTRAINT FK_fifas_grupes FOREIGN KEY (fif_g_id) REFERENCES grupes (g_id) ON UPDATE CASCADE");
    tk::fixers::TableWatch settled;
    ASSERT_TRUE(tk::fixers::settle(s, settled, {"fifas", "prekes"}, {"fif_pre_id", "pre_tipas", "pre_id"}));
    struct Case {
        const char* sql;
        bool may;
    } cases[] = {
        {"INSERT INTO fifas (fif_id, fif_pre_id) VALUES ('F1', 'P1')", true},
        {"UPDATE fifas SET fif_pre_id = 'P2' WHERE fif_id = 'F1'", true},
        {"UPDATE f SET fif_pre_id = p.pre_id FROM fifas f JOIN prekes p ON p.pre_code = f.fif_id", true},
        {"INSERT INTO prekes (pre_id, pre_tipas) VALUES ('P9', 2)", true},
        {"UPDATE prekes SET pre_tipas = 2 WHERE pre_id = 'P1'", true},
        {"UPDATE prekes SET pre_id = 'P3' WHERE pre_id = 'P1'", true},
        {"INSERT INTO zymes (z_id) VALUES (1)", true},           // its trigger adds a FIFO row
        {"UPDATE grupes SET g_id = 2 WHERE g_id = 1", true},     // the key carries it into fifas
        {"EXEC p_fifas1 'P1'", true},                             // a routine may write anything
        {"ROLLBACK TRANSACTION", true},                           // may undo the clean-up
        {"DROP TABLE fifas", true},
        {"EXEC sp_rename 'prekes.pre_tipas', 'pre_tipas_old', 'COLUMN'", true},
        {"ALTER TABLE prekes ALTER COLUMN pre_tipas int NULL", true},
        {"UPDATE fifas SET fif_kiekis3 = 0", false},
        {"UPDATE prekes SET pre_pav = 'Kita' WHERE pre_id = 'P1'", false},
        {"INSERT INTO grupes (g_id) VALUES (3)", false},        // a new row carries nothing on
        {"DELETE FROM sandeliai WHERE san_id = 'S9'", false},
        {"INSERT INTO sandeliai (san_id, san_pav) VALUES ('S9', 'Kitas')", false},
        {"SELECT fif_pre_id FROM fifas", false},
        {"CREATE INDEX IX_fifas_data ON fifas (fif_data)", false},
        {"ALTER TABLE prekes ADD pre_naujas int NULL", false},
        {"BEGIN TRANSACTION", false},
        {"COMMIT TRANSACTION", false},
    };
    for (const Case& c : cases) {
        tk::fixers::TableWatch w = settled;
        w.sent(c.sql);
        EXPECT_EQ(!w.settled, c.may) << c.sql;
    }
}

// A call of a routine is let pass only while the body the database holds is the one whose writes
// are known: the bodies as this system installs them are, another in their place is not.
TEST_F(FixersDb, ACallPassesOnlyWhileTheRoutineHasTheBodyWhoseWritesAreKnown) {
    // The tables they write, as the steps that make them leave them.
    run("CREATE TABLE lik_panaudotas (likp_id int IDENTITY (1, 1) NOT NULL, likp_pre_id char(10) NULL)");
    run("CREATE TABLE bzurnalas_h (bzh_id int NOT NULL, bzh_debetas numeric(12,2) NULL, bzh_kreditas numeric(12,2) NULL, "
        "bzh_rdata datetime NULL, bzh_koregavo char(10) NULL)");
    for (const char* script : {"p_likp_161.sql", "p_fifas1_117.sql", "p_bzh_suma_535.sql"}) install(script);
    tk::fixers::TableWatch w;
    ASSERT_TRUE(tk::fixers::settle(s, w, {"prekes", "likuciai"}, {"pre_id", "pre_kaina_a", "lik_pre_id"}));
    for (const tk::fixers::KnownRoutine& k : tk::fixers::known_routines())
        EXPECT_TRUE(w.scope.routines.count(k.name))
            << k.name << ": its body reads "
            << tk::fixers::definition_hash(one("SELECT OBJECT_DEFINITION(OBJECT_ID(?n))", {{"n", std::string(k.name)}}))
            << " (read what it writes again before taking that hash)";
    tk::fixers::TableWatch calls = w;
    calls.sent("EXEC p_fifas1 ?pre_0, ?nuo\nEXEC p_fifas1 ?pre_1, ?nuo\nEXEC p_bzh_suma 1, 0");
    EXPECT_TRUE(calls.settled);
    // The same call after the body was made again, and with a body the watch did not read.
    calls.sent("CREATE OR REPLACE PROCEDURE p_bzh_suma(p_id bigint, p_mode bigint, p_login text DEFAULT NULL) "
               "LANGUAGE plpgsql AS $body$ BEGIN UPDATE prekes SET pre_kaina_a = NULL; END $body$");
    EXPECT_TRUE(calls.settled);
    calls.sent("EXEC p_bzh_suma 1, 0");
    EXPECT_FALSE(calls.settled);
    run("CREATE OR REPLACE PROCEDURE p_bzh_suma(p_id bigint, p_mode bigint, p_login text DEFAULT NULL) "
        "LANGUAGE plpgsql AS $body$ BEGIN UPDATE prekes SET pre_kaina_a = NULL; END $body$");
    ASSERT_TRUE(tk::fixers::settle(s, w, {"prekes", "likuciai"}, {"pre_id", "pre_kaina_a", "lik_pre_id"}));
    EXPECT_FALSE(w.scope.routines.count("p_bzh_suma"));
    EXPECT_TRUE(w.scope.routines.count("p_fifas1"));
}

}  // namespace
