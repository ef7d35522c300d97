// What step 3.14 leaves: the service orders of the fifth kind (its transcript:
// upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The tests run the step where no order tables exist, where early ones already hold orders, and
// twice in a row. They share this query, which lists the statuses that have a nonzero place in
// stat_uzse, sorted by that place, and the rows that a first run must give. The rerun test edits a
// copy of those rows, so a change to the list affects it too.
const std::string kStatusList =
    "SELECT stat_id, RTRIM(stat_pav), stat_uzse FROM statusai WHERE stat_uzse <> 0 ORDER BY stat_uzse";
// Id, name and place, in order of place and not of id. Status 29 must stay seventh, as the rerun
// test removes it by position.
const Rows kStatuses = {"1|Ruošiamas|10",  "12|Paruoštas|20",   "2|Priimtas|30", "13|Išsiųstas|40",
                        "14|Patvirtintas|50", "15|Apmokėtas|60", "29|Dalinai atliktas|65", "21|Atliktas|70",
                        "18|Atšauktas|80"};

TEST(V3x314, Step314MakesEmptyOrderTablesTheStatusListRightsAndCounters) {
    Bench b(Before{"3.14"});
    b.run("3.14");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaie_h"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaie_d"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_d WHERE serd_uzsed_id IS NOT NULL"), "0");
    EXPECT_EQ(b.rows(kStatusList), kStatuses);
    // The shared query skips NULL as well as 0, so this separate count is needed to show that the
    // remaining statuses got a 0.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_uzse IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'uzsakymaie%' "
                     "ORDER BY nr_lentele"),
              (Rows{"uzsakymaie_d|0", "uzsakymaie_h|0", "uzsakymaie_nr|0"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id), RTRIM(tgr_tgr_id) FROM teigrupes WHERE tgr_id LIKE '%userv%' ORDER BY tgr_id"),
              (Rows{"menu.serv.userv|menu.serv", "userv|", "userv.iv|userv"}));
    // The brackets make the underscore literal; bare, it would match any one character in LIKE.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE 'userv[_]%' AND teif_tgr_id IN ('userv', "
                      "'userv.iv')"),
              "11");
    // Orders, lines and service lines hold together: an order with lines is not deleted.
    b.exec("INSERT INTO uzsakymaie_h (uzseh_id, uzseh_stat_id) VALUES ('1', 29)");
    b.exec("INSERT INTO uzsakymaie_d (uzsed_id, uzsed_uzseh_id) VALUES ('1', '1')");
    EXPECT_EQ(b.rows("SELECT uzsed_eilnr, uzsed_parduota, uzsed_kiekis_susije FROM uzsakymaie_d"), (Rows{"0|0.000|0.000"}));
    EXPECT_ANY_THROW(b.exec("DELETE FROM uzsakymaie_h WHERE uzseh_id = '1'"));
    // The same columns as the accepted order and a new id, so status 99 is the only ground for
    // refusal.
    EXPECT_ANY_THROW(b.exec("INSERT INTO uzsakymaie_h (uzseh_id, uzseh_stat_id) VALUES ('2', 99)"));
}

TEST(V3x314, Step314NumbersTheLinesAndSetsTheStatusOfOrdersThereWere) {
    Bench b(Before{"3.14"});
    // Orders entered before their later columns came, and a status 29 of another name.
    b.exec("CREATE TABLE uzsakymaie_h (uzseh_id char(10) NOT NULL PRIMARY KEY, uzseh_patvirtinta int NULL)");
    b.exec("CREATE TABLE uzsakymaie_d (uzsed_id char(10) NOT NULL PRIMARY KEY, uzsed_uzseh_id char(10) NULL)");
    b.exec("INSERT INTO uzsakymaie_h VALUES ('A', 1), ('B', 0), ('C', NULL)");
    b.exec("INSERT INTO uzsakymaie_d VALUES ('3', 'A'), ('1', 'A'), ('2', 'B'), ('4', 'A'), ('5', 'X'), ('6', NULL)");
    b.exec("IF NOT EXISTS (SELECT 1 FROM statusai WHERE stat_id = 29) INSERT INTO statusai (stat_id, stat_pav) "
           "VALUES (29, N'Mūsų')");
    // Read back instead of assumed, since the insert is skipped where a status 29 exists.
    const std::string name29 = b.value("SELECT RTRIM(stat_pav) FROM statusai WHERE stat_id = 29");
    b.run("3.14");
    EXPECT_EQ(b.rows("SELECT RTRIM(uzsed_id), ISNULL(uzsed_eilnr, -1) FROM uzsakymaie_d ORDER BY uzsed_id"),
              (Rows{"1|1", "2|1", "3|2", "4|3", "5|-1", "6|-1"}));
    // Confirmed orders (1) get status 14; 0 and NULL both give 1.
    EXPECT_EQ(b.rows("SELECT RTRIM(uzseh_id), uzseh_stat_id FROM uzsakymaie_h ORDER BY uzseh_id"),
              (Rows{"A|14", "B|1", "C|1"}));
    // A status 29 that was there before keeps its name and has place 0, which leaves it out of the
    // order list.
    EXPECT_EQ(b.rows("SELECT RTRIM(stat_pav), stat_uzse FROM statusai WHERE stat_id = 29"), (Rows{name29 + "|0"}));
}

TEST(V3x314, Step314AgainResetsThePlacesAndAddsNothing) {
    Bench b(Before{"3.14"});
    b.run("3.14");
    // The same wrong place on two statuses: the rerun returns 1 to place 10 and leaves 29 at 99.
    b.exec("UPDATE statusai SET stat_uzse = 99 WHERE stat_id IN (1, 29)");
    b.exec("UPDATE nraktai SET nr_reiksme = 7 WHERE nr_lentele = 'uzsakymaie_h'");
    b.exec("DROP INDEX statusai.stat_uzse");
    const std::string rights = "SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE '%userv%'";
    const std::string all = b.value(rights);
    b.run("3.14");
    Rows places = kStatuses;
    places.erase(places.begin() + 6);  // 29 is only given its place when it is made
    // Appended last because the query sorts by place and 99 comes after 80.
    places.push_back("29|Dalinai atliktas|99");
    EXPECT_EQ(b.rows(kStatusList), places);
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'uzsakymaie_h'"), "7");
    EXPECT_FALSE(tk::indeksas(b.s, "statusai", "stat_uzse"));
    // Compared with the count after the first run, so the test holds whatever the number of rights
    // is.
    EXPECT_EQ(b.value(rights), all);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'uzsake1'"), "1");
}

}  // namespace
