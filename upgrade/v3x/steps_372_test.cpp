// What step 3.72 leaves: the branches' SSL flag, the service orders' photo fields and the value
// fields of the screen-settings table (its transcript: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The dialogs that name the screen-settings table.
size_t about_screen_settings(Bench& b) {
    size_t n = 0;
    for (const ui::Dialog& d : b.rec.dialogs()) n += d.text.find("SYSTEM_P") != std::string::npos;
    return n;
}

// The fields of system_p as "name C(25)" and its rows "forma|objektas|useris|reiksme".
Rows screen_settings(Bench& b) {
    b.s.close("system_p");
    dbf::Table t = dbf::Table::open(b.workdir / "system_p.dbf");
    Rows out;
    for (const dbf::Field& f : t.fields()) out.push_back(dbf::describe(f));
    for (size_t rec : t.records()) {
        std::string line;
        for (const char* field : {"forma", "objektas", "useris"}) line += std::string(tk::trim(t.get(rec, field).text())) + "|";
        out.push_back(line + std::to_string(t.get(rec, "reiksme").integer()));
    }
    return out;
}

TEST(V3x372, BranchFlagPhotoFieldsAndScreenSettingValues) {
    Bench b(Before{"3.72"});
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('S372')");
    b.run("3.72");

    EXPECT_EQ(b.rows("SELECT RTRIM(fil_pav), fil_smtp_ssl FROM filialai ORDER BY fil_id"),
              (Rows{"Vilniaus filialas|0", "Kauno filialas|0"}));
    // The two photo fields of 3.18 keep their width; only the third is new, 50 wide.
    EXPECT_EQ(b.rows("SELECT COL_LENGTH('servisas_h', 'serh_foto1'), COL_LENGTH('servisas_h', 'serh_foto2'), "
                     "COL_LENGTH('servisas_h', 'serh_foto3')"),
              Rows{"120|120|50"});
    EXPECT_EQ(b.value("SELECT '[' + serh_foto3 + ']' FROM servisas_h WHERE serh_id = 'S372'"), "[" + std::string(50, ' ') + "]");

    // The user's own setting survives the two additions.
    const Rows settings = {"forma C(30)", "objektas C(30)", "useris C(30)", "reiksme N(14,4)", "reiksmec C(25)",
                           "reiksmen N(14,4)", "at_pre3|check7|jonas|0"};
    EXPECT_EQ(screen_settings(b), settings);
    EXPECT_FALSE(b.s.is_open("system_p"));
    EXPECT_EQ(about_screen_settings(b), 0u);

    // Again: the fields are found, nothing is added twice.
    b.run("3.72");
    EXPECT_EQ(screen_settings(b), settings);
}

TEST(V3x372, ScreenSettingsTableHeldOrMissingIsShownAndLeftAlone) {
    {
        Bench b(Before{"3.72"});
        b.s.env.lock_retry_seconds = 0;
        std::vector<std::string> before = screen_settings(b);
        {
            dbf::Table other = dbf::Table::open(b.workdir / "system_p.dbf", dbf::Open::Shared);
            b.run("3.72");
        }
        EXPECT_EQ(about_screen_settings(b), 1u);
        EXPECT_EQ(screen_settings(b), before);
        // The step goes on: the template before the table is registered.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'servit_dok6'"), "1");
    }
    {
        Bench b(Before{"3.72"});
        std::filesystem::remove(b.workdir / "system_p.dbf");
        b.run("3.72");
        EXPECT_EQ(about_screen_settings(b), 1u);
        EXPECT_FALSE(std::filesystem::exists(b.workdir / "system_p.dbf"));
    }
}

}  // namespace
