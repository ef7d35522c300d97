// What steps 2.67 and 2.68 leave: the change history table and the repricing screen's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Lines = std::vector<std::string>;

TEST(V2x267, Step267MakesTheHistoryTableThatTheTriggersWrite) {
    Bench b(Before{"2.67"});
    b.run("2.67");
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME, DATA_TYPE, ISNULL(CHARACTER_MAXIMUM_LENGTH, 0), IS_NULLABLE "
                     "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'istorija' ORDER BY ORDINAL_POSITION"),
              (Lines{"ist_id|int|0|NO", "ist_lent|varchar|35|YES", "ist_lent_id|varchar|15|YES",
                     "ist_pav|varchar|35|YES", "ist_old|varchar|150|YES", "ist_new|varchar|150|YES",
                     "ist_rdata|datetime|0|YES", "ist_koregavo|char|10|YES"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('istorija') AND indid > 0"), "0");

    // A history trigger of the toolkit records a change of a customer into it.
    std::string client = b.value("SELECT MIN(kln_id) FROM klientai");
    b.rec.reset();
    tk::kurti_trigeri(b.s, "klientai", "kln");
    ASSERT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    ASSERT_GT(b.conn().execute("UPDATE klientai SET kln_pav = 'Naujas pavadinimas', kln_koregavo = 'jonas' "
                               "WHERE kln_id = ?id",
                               {{"id", client}}),
              0);
    EXPECT_EQ(b.rows("SELECT ist_id, ist_lent, ist_lent_id, ist_new, ist_koregavo, "
                     "CASE WHEN ist_rdata IS NULL THEN 'no time' ELSE 'time' END FROM istorija WHERE ist_pav = 'kln_pav'"),
              (Lines{"1|klientai|" + client + "|Naujas pavadinimas|jonas|time"}));
    // A row written without them gets the empty texts.
    b.exec("INSERT INTO istorija (ist_rdata) VALUES (GETDATE())");
    EXPECT_EQ(b.value("SELECT '[' + ist_lent + ist_lent_id + ist_pav + ist_old + ist_new + ']' FROM istorija "
                      "WHERE ist_koregavo IS NULL"),
              "[]");

    // Again: the table and what it holds stay as they are.
    std::string kept = b.value("SELECT COUNT(*) FROM istorija");
    b.run("2.67");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija"), kept);
    EXPECT_EQ(b.rows("SELECT sab_rep_forma FROM sablonai WHERE sab_rep_reportas IN ('inv_saras2', 'at_pre1_saras1') "
                     "OR (sab_rep_reportas = 'predok_k2' AND sab_rep_forma = 'at_pre3') ORDER BY sab_id"),
              (Lines{"inv_dok", "at_pre1", "at_pre3"}));
}

// The settings rows of system_p in the working folder, "form|object|user|value" in file order.
Lines settings(Bench& b) {
    b.s.close("system_p");
    dbf::Table t = dbf::Table::open(b.workdir / "system_p.dbf");
    Lines out;
    for (size_t rec : t.records()) {
        std::string line;
        for (const char* field : {"forma", "objektas", "useris"}) line += std::string(tk::trim(t.get(rec, field).text())) + "|";
        out.push_back(line + std::to_string(t.get(rec, "reiksme").integer()));
    }
    return out;
}

TEST(V2x267, Step268TicksTheRepricingBoxesEachUserLacksAndKeepsTheirOwn) {
    Bench b(Before{"2.68"});
    // The working folder's table holds jonas's check7 unticked.
    b.run("2.68");
    EXPECT_TRUE(b.s.is_open("system_p"));  // for the rest of the run
    EXPECT_EQ(settings(b), (Lines{"at_pre3|check7|jonas|0", "at_pre3|check7|admin|1", "at_pre3|check8|admin|1",
                                  "at_pre3|check7|jolanta|1", "at_pre3|check8|jolanta|1", "at_pre3|check8|jonas|1"}));
    for (const ui::Dialog& d : b.rec.dialogs()) EXPECT_EQ(d.text.find("system_p"), std::string::npos) << d.text;

    // Again, with a user added since and one of admin's unticked: only the newcomer's rows are added.
    b.exec("INSERT INTO useriai (user_id, user_pav, user_vardas) VALUES ('_U_RASA', 'rasa', 'Rasa Kairienė')");
    {
        dbf::Table t = dbf::Table::open(b.workdir / "system_p.dbf");
        t.set(2, "reiksme", db::Value(db::Decimal(0)));
    }
    b.run("2.68");
    Lines after = settings(b);
    EXPECT_EQ(after, (Lines{"at_pre3|check7|jonas|0", "at_pre3|check7|admin|1", "at_pre3|check8|admin|0",
                            "at_pre3|check7|jolanta|1", "at_pre3|check8|jolanta|1", "at_pre3|check8|jonas|1",
                            "at_pre3|check7|rasa|1", "at_pre3|check8|rasa|1"}));
}

TEST(V2x267, Step268WritesNoSettingsWithoutUsersOrWithoutItsTable) {
    {
        Bench b(Before{"2.68"});
        b.exec("DELETE FROM reportai_user");
        b.exec("DELETE FROM useriai");
        b.run("2.68");
        EXPECT_EQ(settings(b), (Lines{"at_pre3|check7|jonas|0"}));
        EXPECT_TRUE(b.rec.dialogs().empty());
    }
    {
        // The users cannot be read: no dialog for it (those shown are the three template
        // registrations' own reads of the users), no rows.
        Bench b(Before{"2.68"});
        b.exec("EXEC sp_rename 'useriai', 'useriai_x'");
        b.run("2.68");
        EXPECT_EQ(settings(b), (Lines{"at_pre3|check7|jonas|0"}));
        EXPECT_EQ(b.rec.dialogs().size(), 3u);
    }
    {
        // Without the table the step says so once and goes on with its templates.
        Bench b(Before{"2.68"});
        std::filesystem::remove(b.workdir / "system_p.dbf");
        Lines console = b.run("2.68");
        size_t about_table = 0;
        for (const ui::Dialog& d : b.rec.dialogs()) about_table += d.text.find("system_p") != std::string::npos;
        EXPECT_EQ(about_table, 1u);
        EXPECT_EQ(console.back(), "Pridetas spausdinimo sablonas: Komplekto išskaidymo aktas");
        EXPECT_FALSE(std::filesystem::exists(b.workdir / "system_p.dbf"));
    }
}

}  // namespace
