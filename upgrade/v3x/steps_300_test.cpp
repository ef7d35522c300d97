// What steps 3.00 to 3.10 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The posting templates of other payments with the sides the step before left them on, and a
// line of a third kind that no step of these versions touches.
void other_payment_templates(Bench& b) {
    for (const char* id : {"kitisl120", "kitisl220", "kitisl320", "kitpaj121", "kitpaj221", "kitpaj321"}) {
        const std::string key = std::string("'") + id + "'";
        b.exec("IF NOT EXISTS (SELECT 1 FROM autooperacijos_h WHERE aoph_id = " + key +
               ") INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES (" + key + ", 'mok1_20', " + key + ")");
        b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = " + key);
        const bool expense = id[3] == 'i';
        b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_suma1, aopd_teig_debkre, aopd_neig_debkre) "
               "VALUES (" + key + ", 1, 1, " + (expense ? "2, 1" : "1, 2") + "), (" + key + ", 2, 1, " +
               (expense ? "1, 2" : "2, 1") + "), (" + key + ", 3, 1, 0, 0)");
    }
}

TEST(V3x300, Step300RetitlesTheStockListAndTurnsTheOtherPaymentSidesBack) {
    Bench b(Before{"3.00"});
    other_payment_templates(b);
    // The title compares as the server compares it: letter case and trailing blanks aside.
    b.exec("INSERT INTO sablonai (sab_pav, sab_pastaba, sab_rep_forma, sab_rep_reportas) VALUES "
           "(N'PREKIŲ LIKUČIŲ SĄRAŠAS  ', N'kitas', 'at_pre_lik', 'at_pre_lik9'), "
           "(N'Prekių likučių sąrašas 2', N'kitas', 'prekes', 'pre1')");
    b.run("3.00");
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_pav), RTRIM(sab_pastaba), RTRIM(sab_rep_reportas) FROM sablonai "
                     "WHERE sab_pav LIKE N'Prekių likučių sąrašas%' ORDER BY sab_rep_reportas, sab_pav"),
              (Rows{"Prekių likučių sąrašas (be konsignacinių išdavimų)|kitas|at_pre_lik9",
                    "Prekių likučių sąrašas (be konsignacinių išdavimų)|Prekių likučių sąrašas|pre1",
                    "Prekių likučių sąrašas 2|kitas|pre1"}));
    const std::string sides = "SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre "
                              "FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'kit%' ORDER BY aopd_aoph_id, aopd_hiddet";
    const Rows turned = {"kitisl120|1|1|2", "kitisl120|2|2|1", "kitisl120|3|0|0", "kitisl220|1|1|2", "kitisl220|2|2|1",
                         "kitisl220|3|0|0", "kitisl320|1|1|2", "kitisl320|2|2|1", "kitisl320|3|0|0", "kitpaj121|1|2|1",
                         "kitpaj121|2|1|2", "kitpaj121|3|0|0", "kitpaj221|1|2|1", "kitpaj221|2|1|2", "kitpaj221|3|0|0",
                         "kitpaj321|1|2|1", "kitpaj321|2|1|2", "kitpaj321|3|0|0"};
    EXPECT_EQ(b.rows(sides), turned);

    // Again: a template that got the old title since is retitled; the sides are written again.
    b.exec("UPDATE sablonai SET sab_pav = N'Prekių likučių sąrašas' WHERE sab_rep_reportas = 'at_pre_lik9'");
    b.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 9 WHERE aopd_aoph_id = 'kitpaj221' AND aopd_hiddet = 2");
    b.run("3.00");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_pav = N'Prekių likučių sąrašas'"), "0");
    EXPECT_EQ(b.rows(sides), turned);
}

TEST(V3x300, Step301MakesLinesWithoutAKindGoodsOnEveryRun) {
    Bench b(Before{"3.01"});
    const std::string kinds = "SELECT ISNULL(uzspd_tipas, -1), COUNT(*) FROM uzsakymaip_d GROUP BY uzspd_tipas ORDER BY 1";
    // The demo firm's lines without a kind, null and 0, beside its goods and service lines.
    Rows before = b.rows(kinds);
    ASSERT_GE(before.size(), 3u);
    EXPECT_EQ(before[0].substr(0, 3), "-1|");
    EXPECT_EQ(before[1].substr(0, 2), "0|");
    const std::string goods = b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE ISNULL(uzspd_tipas, 0) IN (0, 1)");
    const std::string others = b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_tipas > 1");
    b.run("3.01");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_tipas = 1"), goods);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_tipas > 1"), others);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE ISNULL(uzspd_tipas, 0) = 0"), "0");

    // A line entered without a kind since becomes a goods line; a tare line stays one.
    std::string line = b.value("SELECT MIN(uzspd_id) FROM uzsakymaip_d");
    std::string tare = b.value("SELECT MAX(uzspd_id) FROM uzsakymaip_d");
    b.exec("UPDATE uzsakymaip_d SET uzspd_tipas = 0 WHERE uzspd_id = '" + line + "'");
    b.exec("UPDATE uzsakymaip_d SET uzspd_tipas = 3 WHERE uzspd_id = '" + tare + "'");
    EXPECT_EQ(b.run("3.01"), (Rows{"Tikrinama versija v3.01 Versija ideta 2013.01.15"}));
    EXPECT_EQ(b.rows("SELECT uzspd_tipas FROM uzsakymaip_d WHERE uzspd_id IN ('" + line + "', '" + tare +
                     "') ORDER BY uzspd_tipas"),
              (Rows{"1", "3"}));
}

}  // namespace
