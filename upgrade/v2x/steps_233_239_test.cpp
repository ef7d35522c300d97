// Steps 2.33 to 2.39: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Where 1.93 is not in the chain yet, the settings row gets its para_106 here.
void setting_106(Bench& b) {
    if (!tk::laukas(b.s, "para", "para_106")) b.exec("ALTER TABLE para ADD para_106 int NULL DEFAULT 0");
    b.exec("UPDATE para SET para_106 = 5");
}

TEST(V2x233, DebtIndexesAndTheSettingButOnInstallation0009) {
    for (bool own : {false, true}) {
        Bench b(Before{"2.33"});
        setting_106(b);
        if (own) {
            b.host_para["para_82"] = db::Value(std::string("0009"));
            b.exec("UPDATE para SET para_82 = '0009'");
        }
        b.run("2.33");
        EXPECT_TRUE(b.rec.dialogs().empty());
        EXPECT_EQ(b.value("SELECT para_106 FROM para"), own ? "5" : "1");
        for (auto [table, index] : {std::pair{"pardavimai_h", "parh_skola"}, std::pair{"pardavimaig_h", "pargh_skola"},
                                    std::pair{"servisas_h", "serh_skola"}, std::pair{"pirkimai_h", "pirh_skola"},
                                    std::pair{"pirkimaig_h", "pirgh_skola"}})
            EXPECT_TRUE(tk::indeksas(b.s, table, index)) << index;
    }
}

TEST(V2x235, CustomersThereBeforeHoldZeroNewOnesOne) {
    Bench b(Before{"2.35"});
    ASSERT_NE(b.value("SELECT COUNT(*) FROM klientai"), "0");
    EXPECT_EQ(b.run("2.35").back(), "Pridedamas laukas kln_ru1 , lentelei:klientai");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_ru1 IS NULL OR kln_ru1 <> 0"), "0");
    b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('_U0000001', 'Naujas')");
    EXPECT_EQ(b.value("SELECT kln_ru1 FROM klientai WHERE kln_id = '_U0000001'"), "1");
}

}  // namespace
