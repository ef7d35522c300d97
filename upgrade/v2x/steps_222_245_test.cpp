// What steps 2.22 to 2.26 and 2.45 leave on the demo firm (their transcripts:
// upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// A production order that still names the production that fulfilled it, and its line the output
// line (only while the lines have that link).
void linked_production_order(Bench& b, bool line_link = true) {
    // Parents go in first: uzsgd_gamp_id and uzsgh_gamh_id are foreign keys until steps 2.22 and
    // 2.24 drop them, so the production and its line must exist before an order can name them.
    b.exec("INSERT INTO gamyba_h (gamh_id) VALUES ('_TG1')");
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id) VALUES ('_TP1', '_TG1')");
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id, uzsgh_gamh_id) VALUES ('_TO1', '_TG1')");
    // Pass false once step 2.22 has run: it drops uzsgd_gamp_id, and an insert naming that column
    // would fail.
    if (line_link)
        b.exec("INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_gamp_id) VALUES ('_TL1', '_TO1', '_TP1')");
}

// Works in three stages: prove that old links and a key of theirs are there, run the step, then
// check each kind of order line against one table of names. Without the asserts up front, the
// checks for missing links could pass on a database that never had them.
TEST(V2x222, Step222TurnsTheOrderLinksAroundAndDropsTheOldOnesWithTheirValues) {
    Bench b(Before{"2.22"});
    linked_production_order(b);
    // The demo firm's orders that name their purchase or sale name its line on their lines too.
    ASSERT_NE(b.value("SELECT COUNT(*) FROM uzsakymait_d WHERE uzstd_pird_id IS NOT NULL"), "0");
    ASSERT_NE(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_pard_id IS NOT NULL"), "0");
    ASSERT_TRUE(tk::forenkey(b.s, "uzsakymaig_d", "uzsgd_gamp_id", "gamyba_p", "gamp_id"));
    // A status of the new ids that is there already, under another name, stays as it is.
    b.exec("INSERT INTO statusai (stat_id, stat_pav) VALUES (25, 'Savas')");
    b.run("2.22");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.rows("SELECT stat_id, RTRIM(stat_pav), stat_uzsp, stat_uzst, stat_uzsg FROM statusai "
                     "WHERE stat_id BETWEEN 24 AND 26 ORDER BY stat_id"),
              (Rows{"24|Dalinai parduotas|65|0|0", "25|Savas|0|0|0", "26|Dalinai pagaminta|0|0|37"}));
    // Before the step an order line names its document line (old_link, held by old_fk); after it
    // the document line names the order line (link to order_key), which lets several document
    // lines share one order line while progress holds how much is fulfilled.
    struct Kind {
        const char *order_table, *progress, *old_link, *old_fk, *doc_table, *link, *order_key;
    };
    // The seven strings are placed by position and share one type, so a swapped pair still
    // compiles and would probe the wrong name.
    const Kind kinds[] = {
        {"uzsakymait_d", "uzstd_nupirkta", "uzstd_pird_id", "FK_uzsakymait_d_pirkimai_d_uzstd_pird_id", "pirkimai_d",
         "pird_uzstd_id", "uzstd_id"},
        {"uzsakymaip_d", "uzspd_parduota", "uzspd_pard_id", "FK_uzsakymaip_d_pardavimai_d_uzspd_pard_id",
         "pardavimai_d", "pard_uzspd_id", "uzspd_id"},
        {"uzsakymaig_d", "uzsgd_pagaminta", "uzsgd_gamp_id", "FK_uzsakymaig_d_gamyba_p_uzsgd_gamp_id", "gamyba_p",
         "gamp_uzsgd_id", "uzsgd_id"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.order_table);
        EXPECT_FALSE(tk::laukas(b.s, k.order_table, k.old_link));
        EXPECT_FALSE(tk::fk(b.s, k.old_fk));
        EXPECT_FALSE(tk::indeksas(b.s, k.order_table, k.old_link));
        // Every order line starts at nothing fulfilled, every document line names no order line.
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM ") + k.order_table + " WHERE " + k.progress + " IS NULL OR " +
                          k.progress + " <> 0"),
                  "0");
        // Purchase and sale lines were proved linked above, so a zero count here shows that the
        // old links are not carried over to the new column.
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM ") + k.doc_table + " WHERE " + k.link + " IS NOT NULL"), "0");
        EXPECT_TRUE(tk::indeksas(b.s, k.doc_table, k.link));
        EXPECT_TRUE(tk::forenkey(b.s, k.doc_table, k.link, k.order_table, k.order_key));
    }
    // This line named _TP1 before the run and still starts at 0.000: progress is not worked out
    // from the old link.
    EXPECT_EQ(b.value("SELECT uzsgd_pagaminta FROM uzsakymaig_d WHERE uzsgd_id = '_TL1'"), "0.000");
}

TEST(V2x222, Step222GivesADocumentLinkThatIsThereNeitherIndexNorKey) {
    Bench b(Before{"2.22"});
    // Making the column beforehand sends the step down its other path for purchases: index and key
    // come with the adding of the column, so finding it there skips all three.
    b.exec("ALTER TABLE pirkimai_d ADD pird_uzstd_id char(10) NULL");
    std::vector<std::string> lines = b.run("2.22");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas laukas pird_uzstd_id , lentelei:pirkimai_d"), 0);
    EXPECT_FALSE(tk::indeksas(b.s, "pirkimai_d", "pird_uzstd_id"));
    EXPECT_FALSE(tk::forenkey(b.s, "pirkimai_d", "pird_uzstd_id", "uzsakymait_d", "uzstd_id"));
    // The other kinds get theirs all the same.
    EXPECT_TRUE(tk::forenkey(b.s, "pardavimai_d", "pard_uzspd_id", "uzsakymaip_d", "uzspd_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "gamyba_p", "gamp_uzsgd_id", "uzsakymaig_d", "uzsgd_id"));
}

TEST(V2x222, Step223WritesTheRemarkOfTheCopyAndRetitlesOnlyThePlainTitle) {
    Bench b(Before{"2.23"});
    const std::string english(upgrade::text::kInvoiceInEnglish);
    const std::string titles = "SELECT RTRIM(sab_rep_forma), RTRIM(sab_pav), RTRIM(sab_pastaba) FROM sablonai "
                               "WHERE sab_rep_reportas = 'pard_sf20' ORDER BY sab_rep_forma, sab_pav";
    // The demo firm holds the invoice under its plain title on two print lists, one of another
    // title, and the one of step 2.20.
    ASSERT_EQ(b.rows(titles),
              (Rows{"pard_dok|" + english + "|" + english, "pard_dok|Sąskaita faktūra anglų kalba|Sąskaita faktūra anglų kalba",
                    "pard_dok|Sąskaita faktūra anglų kalba su logotipu|Sąskaita faktūra anglų kalba su logotipu",
                    "uzsakp_dok|Sąskaita faktūra anglų kalba|Sąskaita faktūra anglų kalba"}));
    b.run("2.23");
    // The title is matched whole: the one ending in 'su logotipu' stays though it begins with the
    // plain title, and uzsakp_dok changes as well as pard_dok. Two pard_dok rows now read alike,
    // so their order cannot upset the comparison.
    EXPECT_EQ(b.rows(titles), (Rows{"pard_dok|" + english + "|" + english, "pard_dok|" + english + "|" + english,
                                    "pard_dok|Sąskaita faktūra anglų kalba su logotipu|Sąskaita faktūra anglų kalba su logotipu",
                                    "uzsakp_dok|" + english + "|" + english}));
    const std::string copy = "SELECT CONVERT(varchar(8000), sab_text1) FROM sablonai WHERE sab_rep_reportas = 'pard_sf20a'";
    // Comparing the row list rather than one value also shows that there is exactly one pard_sf20a
    // template, and after the second run that none was added.
    EXPECT_EQ(b.rows(copy), (Rows{std::string(upgrade::text::kEuSupplyRemark)}));
    // Again: the remark is written over what the users entered.
    b.exec("UPDATE sablonai SET sab_text1 = 'savas' WHERE sab_rep_reportas = 'pard_sf20a'");
    b.run("2.23");
    EXPECT_EQ(b.rows(copy), (Rows{std::string(upgrade::text::kEuSupplyRemark)}));
}

TEST(V2x222, Step224DropsTheHeaderLinksWithTheirKeys) {
    Bench b(Before{"2.24"});
    linked_production_order(b, false);
    ASSERT_TRUE(tk::forenkey(b.s, "uzsakymaig_h", "uzsgh_gamh_id", "gamyba_h", "gamh_id"));
    b.run("2.24");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // The std::tuple spelled out on the first element fixes the element type; the braced ones
    // after it are built from that.
    for (auto [table, column, fk] :
         {std::tuple{"uzsakymaip_h", "uzsph_parh_id", "FK_uzsakymaip_h_pardavimai_h_uzsph_parh_id"},
          {"uzsakymait_h", "uzsth_pirh_id", "FK_uzsakymait_h_pirkimai_h_uzsth_pirh_id"},
          {"uzsakymaig_h", "uzsgh_gamh_id", "FK_uzsakymaig_h_gamyba_h_uzsgh_gamh_id"}}) {
        EXPECT_FALSE(tk::laukas(b.s, table, column)) << table;
        EXPECT_FALSE(tk::fk(b.s, fk)) << fk;
    }
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaig_h WHERE uzsgh_id = '_TO1'"), "1");
}

TEST(V2x222, Step226RegistersUnpaidSalesAndALoginTooLongLosesOnlyItsOwnPairs) {
    Bench b(Before{"2.26"});
    // Counted before the long login is added, so that login is left out of the product: with 3
    // users and 4 clients, 12 pairs are expected and not 16.
    const long long users = std::stoll(b.value("SELECT COUNT(*) FROM useriai"));
    const long long clients = std::stoll(b.value("SELECT COUNT(*) FROM klientai"));
    ASSERT_GT(users, 1);
    b.exec("INSERT INTO useriai (user_id, user_pav) VALUES ('_U_LONG', 'ilgasvardas12')");
    b.run("2.26");
    // The 13 characters of 'ilgasvardas12' do not fit a login column of 10. One dialog for all of
    // its clients shows that a login's pairs go in or fail together, and the step still goes on to
    // the setting and the rights.
    EXPECT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln u JOIN useriai x ON x.user_pav = u.uk_user_pav "
                      "JOIN klientai k ON k.kln_id = u.uk_kln_id AND k.kln_id = u.uk_kln1_id"),
              std::to_string(users * clients));
    EXPECT_EQ(b.value("SELECT para_105 FROM para"), "3");
    EXPECT_EQ(b.rows("SELECT tgr_pav, tgr_tgr_id FROM teigrupes WHERE tgr_id = 'npard'"), (Rows{"Neapmokėti pardavimai|"}));
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id FROM teisiu_formos WHERE teif_id = 'npard_ivede'"),
              (Rows{"Neapmokėti pardavimai -> Įvedė|npard"}));
}

TEST(V2x222, Step226WithNoUserOrATableThereFillsNothing) {
    {
        Bench b(Before{"2.26"});
        b.exec("DELETE FROM reportai_user");
        b.exec("DELETE FROM useriai");
        b.run("2.26");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln"), "0");
        // The setting hangs on the making of the table and not on the fill: it is 3 here with no
        // pairs at all, while below, with the table already there, it keeps its 0.
        EXPECT_EQ(b.value("SELECT para_105 FROM para"), "3");
        EXPECT_TRUE(b.rec.dialogs().empty());
    }
    Bench b(Before{"2.26"});
    b.exec("CREATE TABLE user_kln (uk_id int NOT NULL, uk_user_pav char(10) NULL, uk_kln_id char(10) NULL)");
    b.exec("UPDATE para SET para_105 = 0");
    EXPECT_EQ(b.run("2.26"), (Rows{"Tikrinama versija v2.26  Versija ideta 2011.08.31"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln"), "0");
    EXPECT_EQ(b.value("SELECT para_105 FROM para"), "0");
    EXPECT_FALSE(tk::indeksaspk(b.s, "user_kln", "uk_id"));
}

TEST(V2x245, Step245RecomputesTheItemsOfLostSaleLayersAndRegistersTheSystemRights) {
    Bench b(Before{"2.45"});
    std::string item = b.value("SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1");
    // An 'SP' row names a sale line in fif_kur_id; no line is called NERA, so this layer is lost
    // and has to go when its product is computed anew.
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_data, fif_kur, fif_kur_id) VALUES ('_LOST', '" + item +
           "', '2011-05-02', 'SP', 'NERA')");
    b.run("2.45");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_id = '_LOST'"), "0");
    // Filtering by the group and not by the two ids makes a further form under menu.sis fail the
    // test too.
    EXPECT_EQ(b.rows("SELECT teif_id, teif_tgr_id, teif_pav FROM teisiu_formos WHERE teif_tgr_id = 'menu.sis' "
                     "ORDER BY teif_id"),
              (Rows{"menu_sis_fif|menu.sis|Meniu->Sistema->FIFO perskaič.", "menu_sis_kom|menu.sis|Meniu->Sistema->Komandos"}));
    EXPECT_EQ(b.rows("SELECT tgr_pav, tgr_tgr_id FROM teigrupes WHERE tgr_id = 'menu.sis'"),
              (Rows{"Meniu -> Sistema|menu"}));
}

}  // namespace
