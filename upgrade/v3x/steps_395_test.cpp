// What steps 3.95 to 3.98 leave: the card account of cash registers with its key to the chart of
// accounts, the reports folder, and sale and old-journal dates without their time of day (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v3x/step_dialogs.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;
using upgrade::testing::dialogs_past_the_pool;

TEST(V3x395, EveryRegisterStartsWithItsCashAccountForCardsAndTheKeyWaitsForAKnownAccount) {
    Bench b(Before{"3.96"});
    b.exec("INSERT INTO splanas (spl_id, spl_pav) VALUES ('2713', 'Kortelės')");
    b.exec("INSERT INTO eka (eka_id, eka_pav, eka_spl_id) VALUES ('K1', 'K_KNOWN', '2713'), ('K2', 'K_NONE', NULL), ('K3', 'K_LOST', '9999')");
    b.run("3.96");
    EXPECT_EQ(b.rows("SELECT RTRIM(eka_pav), ISNULL(eka_spl_id_kortele, '-') FROM eka WHERE eka_pav LIKE 'K[_]%' "
                     "ORDER BY eka_pav"),
              (Rows{"K_KNOWN|2713", "K_LOST|9999", "K_NONE|-"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM eka WHERE ISNULL(eka_spl_id_kortele, '-') <> ISNULL(eka_spl_id, '-')"), "0");
    EXPECT_TRUE(tk::indeksas(b.s, "eka", "eka_spl_id_kortele"));
    // The account missing from the chart fails the key with the error dialog; the step goes on.
    EXPECT_FALSE(tk::forenkey(b.s, "eka", "eka_spl_id_kortele", "splanas", "spl_id"));
    ASSERT_EQ(dialogs_past_the_pool(b).size(), 1u);
    EXPECT_NE(dialogs_past_the_pool(b)[0].find("SQL klaida"), std::string::npos);

    // Once the account is put right, the next run adds the key; a register made since keeps the
    // card account it was given.
    b.exec("UPDATE eka SET eka_spl_id_kortele = '2713' WHERE eka_pav = 'K_LOST'");
    b.exec("INSERT INTO eka (eka_id, eka_pav, eka_spl_id) VALUES ('K4', 'K_LATER', '2713')");
    std::vector<std::string> out = b.run("3.96");
    EXPECT_NE(std::find(out.begin(), out.end(), "Pridedamas FK_key FK_eka_splanas_eka_spl_id_kortele , lentelei:eka"),
              out.end());
    EXPECT_TRUE(tk::forenkey(b.s, "eka", "eka_spl_id_kortele", "splanas", "spl_id"));
    EXPECT_EQ(b.value("SELECT ISNULL(eka_spl_id_kortele, '-') FROM eka WHERE eka_pav = 'K_LATER'"), "-");
    EXPECT_EQ(dialogs_past_the_pool(b).size(), 1u);  // the first run's alone
}

TEST(V3x395, SaleAndJournalDatesLoseTheirTimeOfDayAndTheReportsFolderIsMadeOnce) {
    Bench b(Before{"3.97"});
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_data, parh_data_dok) VALUES "
           "('D_TIME', '20150428 14:35', '20150427 23:59:59.997'), ('D_MID', '20150428', '20150428'), "
           "('D_NULL', NULL, NULL)");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_data) VALUES ('D_TIME', '20150428 14:35'), ('D_MID', '20150428'), "
           "('D_NULL', NULL)");
    std::filesystem::path folder = b.workdir / "ataskaitos";
    ASSERT_FALSE(std::filesystem::exists(folder));
    std::vector<std::string> out = b.run("3.97");
    EXPECT_EQ(out.at(1), "Sukuriama direktorija ATASKAITOS");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(b.rows("SELECT parh_id, ISNULL(CONVERT(char(23), parh_data, 121), '-'), "
                     "ISNULL(CONVERT(char(23), parh_data_dok, 121), '-') FROM pardavimai_h WHERE parh_id LIKE 'D[_]%' "
                     "ORDER BY parh_id"),
              (Rows{"D_MID|2015-04-28 00:00:00.000|2015-04-28 00:00:00.000", "D_NULL|-|-",
                    "D_TIME|2015-04-28 00:00:00.000|2015-04-27 00:00:00.000"}));
    EXPECT_EQ(b.rows("SELECT bz_id, ISNULL(CONVERT(char(23), bz_data, 121), '-') FROM bzurnalas WHERE bz_id LIKE 'D[_]%' "
                     "ORDER BY bz_id"),
              (Rows{"D_MID|2015-04-28 00:00:00.000", "D_NULL|-", "D_TIME|2015-04-28 00:00:00.000"}));
    EXPECT_EQ(dialogs_past_the_pool(b), Rows{});

    // A second run prints no folder line; a sale written since loses its time too.
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_data) VALUES ('D_NEW', '20150429 09:10')");
    out = b.run("3.97");
    EXPECT_EQ(std::count(out.begin(), out.end(), "Sukuriama direktorija ATASKAITOS"), 0);
    EXPECT_EQ(b.value("SELECT CONVERT(char(23), parh_data, 121) FROM pardavimai_h WHERE parh_id = 'D_NEW'"),
              "2015-04-29 00:00:00.000");
}

}  // namespace
