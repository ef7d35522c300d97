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

}  // namespace
