// What steps 2.69 to 2.79 leave: write-off line numbers, goods weights and origin, supplier price
// lists with the import and export flags, the customer of POS receipts, the merged advance kinds,
// item code widths and the cent text of currencies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

TEST(V2x269, Step270NumbersTheLinesOfEachWriteOffOnceInKeyOrder) {
    Bench b(Before{"2.70"});
    // The entry-form groups the two rights hang on.
    for (const char* group : {"inv.iv", "nur.iv"})
        b.exec(std::string("IF NOT EXISTS (SELECT * FROM teigrupes WHERE tgr_id = '") + group +
               "') INSERT INTO teigrupes (tgr_id, tgr_pav) VALUES ('" + group + "', 'Įvedimas')");
    b.exec("INSERT INTO nurasymai_h (nurh_id) VALUES ('_N3'), ('_N0'), ('_N1')");
    // Three lines of one document entered out of key order, one line of another, one without a
    // document; _N0 has none.
    b.exec("INSERT INTO nurasymai_d (nurd_id, nurd_nurh_id) VALUES ('_L3c', '_N3'), ('_L3a', '_N3'), "
           "('_L1', '_N1'), ('_L3b', '_N3'), ('_LX', NULL)");
    std::vector<std::string> first = b.run("2.70");
    EXPECT_EQ(first.back(), "Pridedamas laukas nurd_eilnr , lentelei:nurasymai_d");
    const std::string numbers = "SELECT RTRIM(nurd_id), ISNULL(CAST(nurd_eilnr AS varchar(5)), '-') FROM nurasymai_d "
                                "WHERE nurd_id LIKE '[_]L%' ORDER BY nurd_id";
    EXPECT_EQ(b.rows(numbers), (Rows{"_L1|1", "_L3a|1", "_L3b|2", "_L3c|3", "_LX|-"}));
    // A line entered later gets the default; a run again renumbers nothing, changed numbers stay.
    b.exec("INSERT INTO nurasymai_d (nurd_id, nurd_nurh_id) VALUES ('_L0', '_N0')");
    b.exec("UPDATE nurasymai_d SET nurd_eilnr = 7 WHERE nurd_id = '_L3a'");
    EXPECT_EQ(b.run("2.70"), (Rows{"Tikrinama versija v2.70 Versija ideta 2012.05.30"}));
    EXPECT_EQ(b.rows(numbers), (Rows{"_L0|0", "_L1|1", "_L3a|7", "_L3b|2", "_L3c|3", "_LX|-"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id IN ('inv_iv_1+', "
                     "'nur_iv_1+') ORDER BY teif_id"),
              (Rows{"inv_iv_1+|inv.iv", "nur_iv_1+|nur.iv"}));
}

TEST(V2x269, Step272GivesGoodsZeroWeightsAndNoCountry) {
    Bench b(Before{"2.72"});
    b.run("2.72");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_svorisb_vnt <> 0 OR pre_svorisb_pak <> 0 "
                      "OR pre_svorisb_vnt IS NULL OR pre_svorisb_pak IS NULL OR pre_sal_id IS NOT NULL"),
              "0");
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_sal_id"));
    b.exec("INSERT INTO prekes (pre_id, pre_pav) VALUES ('_P1', 'Vėlesnė')");
    EXPECT_EQ(b.rows("SELECT pre_svorisb_vnt, pre_svorisb_pak, ISNULL(CAST(pre_sal_id AS varchar(5)), '-') "
                     "FROM prekes WHERE pre_id = '_P1'"),
              (Rows{"0.000|0.000|-"}));
    // The country is a reference: one that is not in the catalogue is refused.
    b.exec("UPDATE prekes SET pre_sal_id = (SELECT MIN(sal_id) FROM salys) WHERE pre_id = '_P1'");
    EXPECT_THROW(b.exec("UPDATE prekes SET pre_sal_id = 9999 WHERE pre_id = '_P1'"), std::exception);
    EXPECT_EQ(b.run("2.72"), (Rows{"Tikrinama versija v2.72 Versija ideta 2012.06.20"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

}  // namespace
