// Steps 2.33 to 2.39: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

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
