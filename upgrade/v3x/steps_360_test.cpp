// What steps 3.60 to 3.65 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// One FIFO row moved onto a service item, which the step must take out again.
void put_service_item_in_fifo(Bench& b) {
    // MIN on both sides picks one item and one FIFO row without fixing demo ids in the test. The
    // row is repointed, not added, so the number of FIFO rows stays as it was.
    b.exec("UPDATE fifas SET fif_pre_id = (SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 2) "
           "WHERE fif_id = (SELECT MIN(fif_id) FROM fifas)");
    // Exactly one means no other FIFO row sits on a service item, so a later zero is the work of
    // the step. A failed ASSERT_EQ returns from this helper alone; the calling test goes on.
    ASSERT_EQ(b.value("SELECT COUNT(*) FROM fifas f JOIN prekes p ON p.pre_id = f.fif_pre_id WHERE p.pre_tipas = 2"), "1");
}

// Counts by the type of the joined item, so it finds a service row whatever its id. The count
// comes back as text and is compared with "0", not 0.
std::string service_fifo_rows(Bench& b) {
    return b.value("SELECT COUNT(*) FROM fifas f JOIN prekes p ON p.pre_id = f.fif_pre_id WHERE p.pre_tipas = 2");
}

TEST(V3x360, Step360WritesTheReceiptTextOnEveryFormAndOnEveryRunAndLeavesOtherLayoutsAlone) {
    Bench b(Before{"3.60"});
    // A receipt of the same layout on a form the step does not register, and the first layout on
    // one it does.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0) VALUES "
           "(N'Kvitas', 'kitas_dok', 'pard_ppk2', 'savas'), (N'Kvitas 1', 'pard_dok', 'pard_ppk1', 'savas')");
    put_service_item_in_fifo(b);
    b.run("3.60");
    // The CASE shortens an exact match to 'text'; otherwise the first 20 characters are shown, or
    // '-' for null, so a failure tells what the row holds instead.
    const std::string receipts =
        "SELECT RTRIM(sab_rep_forma), CASE WHEN CAST(sab_text0 AS nvarchar(400)) = N'Už paslaugas pagal sąskaitą "
        "<*m.saskaita*>, <*alltrim(m.rek_pav)*>, įm. kodas <*alltrim(m.rek_kodasi)*>' THEN 'text' ELSE "
        "ISNULL(CAST(sab_text0 AS varchar(20)), '-') END FROM sablonai WHERE sab_rep_reportas = 'pard_ppk2' "
        "ORDER BY sab_rep_forma";
    // kitas_dok is the row inserted above: its 'savas' turns into the receipt text although the
    // step does not register that form, so the layout name decides which rows are written. A
    // duplicate or absent form would also break the comparison.
    const Rows written = {"kitas_dok|text", "pard_dok|text",  "pardk_dok|text", "serv_dok|text",
                          "servit_dok|text", "servm_dok|text", "servn_dok|text"};
    EXPECT_EQ(b.rows(receipts), written);
    // The counterpart: this row shares the form pard_dok with a written receipt but has the layout
    // pard_ppk1, so it keeps its text.
    EXPECT_EQ(b.value("SELECT CAST(sab_text0 AS varchar(20)) FROM sablonai WHERE sab_pav = N'Kvitas 1'"), "savas");
    EXPECT_EQ(b.rows("SELECT RTRIM(CAST(sab_text3 AS nvarchar(100))) FROM sablonai WHERE sab_rep_forma = 'servm_dok' "
                     "AND sab_rep_reportas = 'serv_samata1'"),
              (Rows{"Apsaugos ir gaisro signalizacijos montavimo darbų sąmata"}));
    EXPECT_EQ(service_fifo_rows(b), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_forma) FROM sablonai WHERE sab_rep_reportas = 'predok_k8' ORDER BY 1"),
              (Rows{"akcijos", "at_pre1", "at_pre3", "paslaugos_dok", "prekes_dok"}));

    // Again: a user's edit of the receipt text is overwritten; no template is added twice.
    b.exec("UPDATE sablonai SET sab_text0 = 'kita' WHERE sab_rep_reportas = 'pard_ppk2'");
    // Counted after the first run, so the templates which that run added are already in the number
    // and the second run must leave it equal.
    const std::string templates = b.value("SELECT COUNT(*) FROM sablonai");
    b.run("3.60");
    EXPECT_EQ(b.rows(receipts), written);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai"), templates);
}

TEST(V3x360, TheStickerOf361StaysOneRowAfter362) {
    Bench b(Before{"3.62"});
    const std::string sticker = "SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'at_pre1' AND "
                                "sab_rep_reportas = 'lipdukas_30x62'";
    // The bench starts with the sticker already present, so 3.62 runs against an existing row; a
    // second insert would make the count 2.
    EXPECT_EQ(b.value(sticker), "1");
    b.run("3.62");
    EXPECT_EQ(b.value(sticker), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'predok_k10'"), "2");
}

// The empty steps change what their preamble changes and nothing else.
TEST(V3x360, Steps363And364OnlyPruneTheJournalPoolAndTheServiceFifo) {
    for (const char* version : {"3.63", "3.64"}) {
        SCOPED_TRACE(version);
        // A fresh bench for each version, since a FIFO or pool already pruned by 3.63 would leave
        // 3.64 nothing to show.
        Bench b(Before{version});
        put_service_item_in_fifo(b);
        // 9017 is both used in the journal and offered in the pool, while 9018 is only in the
        // pool. The run must drop the first and keep the second.
        b.exec("INSERT INTO bzurnalas (bz_id, bz_nr) VALUES ('_B1', '9017')");
        b.exec("INSERT INTO bz_nr (bznr_nr) VALUES ('9017'), ('9018')");
        const std::string templates = b.value("SELECT COUNT(*) FROM sablonai");
        const std::string rights = b.value("SELECT COUNT(*) FROM teisiu_formos");
        b.run(version);
        EXPECT_EQ(service_fifo_rows(b), "0");
        // Limited to the two inserted numbers, so whatever else the pool holds cannot affect the
        // result.
        EXPECT_EQ(b.rows("SELECT RTRIM(bznr_nr) FROM bz_nr WHERE bznr_nr IN ('9017', '9018')"), (Rows{"9018"}));
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai"), templates);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos"), rights);
    }
}

TEST(V3x360, Step365RegistersThePurchaseRightsOnceUnderTheEntryGroups) {
    Bench b(Before{"3.65"});
    b.run("3.65");
    const std::string rights = "SELECT RTRIM(teif_id), RTRIM(teif_tgr_id), RTRIM(teif_pav) FROM teisiu_formos "
                               "WHERE teif_id IN ('pard_iv_5+', 'serv_iv_3+') ORDER BY teif_id";
    const Rows registered = {"pard_iv_5+|pard.iv|Pardavimo įvedime, pridėti prekes iš pirkimo (5+)",
                             "serv_iv_3+|serv.iv|Serviso įvedime, pridėti prekę iš pirkimo (3+)"};
    EXPECT_EQ(b.rows(rights), registered);
    // The second run meets both rights already registered; a repeated insert would show as an
    // extra row in the list.
    b.run("3.65");
    EXPECT_EQ(b.rows(rights), registered);
}

}  // namespace
