// What steps 2.27 to 2.32 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Lines that were there keep no related line number and get a related quantity of 0.
void related_lines_start_empty(Bench& b, const std::string& table, const std::string& prefix) {
    EXPECT_NE(b.value("SELECT COUNT(*) FROM " + table), "0") << table;
    // DISTINCT folds lines that agree into one row, so the single expected row speaks for the
    // whole table; one line that differs would add a second. The cast is needed because ISNULL
    // gives back the type of its first argument and 'null' is no number.
    EXPECT_EQ(b.rows("SELECT DISTINCT ISNULL(CAST(" + prefix + "_eilnr_susije AS varchar(10)), 'null'), " + prefix +
                     "_kiekis_susije FROM " + table),
              Rows{"null|0.000"})
        << table;
}

TEST(V2x227, UsersClientsTableIsMadeOnceWithEveryPairAndLeftAloneAfter) {
    Bench b(Before{"2.27"});
    if (tk::lentele(b.s, "user_kln")) b.exec("DROP TABLE user_kln");  // where 2.26 made it already
    b.exec("UPDATE para SET para_105 = 0");
    // A login that does not fit the table's column loses its own pairs only.
    b.exec("INSERT INTO useriai (user_id, user_pav) VALUES ('_ULONGNAME', 'ilgas_prisijungimas')");
    // Counted after the insert, so the 19 characters of 'ilgas_prisijungimas' have to be filtered
    // out by length to keep that login out of the expected product.
    const std::string users = b.value("SELECT COUNT(*) FROM useriai WHERE LEN(user_pav) <= 10");
    const std::string clients = b.value("SELECT COUNT(*) FROM klientai");
    ASSERT_NE(users, "0");
    ASSERT_NE(clients, "0");

    b.run("2.27");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln"), std::to_string(std::stoi(users) * std::stoi(clients)));
    // The count alone would also come out right with one pair doubled and another missing; this
    // looks for each pair by itself.
    EXPECT_EQ(b.rows("SELECT COUNT(*) FROM useriai u JOIN klientai k ON 1 = 1 WHERE LEN(u.user_pav) <= 10 AND NOT "
                     "EXISTS (SELECT 1 FROM user_kln x WHERE x.uk_user_pav = u.user_pav AND x.uk_kln_id = k.kln_id)"),
              Rows{"0"});
    // One row for the whole table: every pair carries the same user and a date with no time of
    // day, unlike the stamps on the posting templates of 2.32.
    EXPECT_EQ(b.rows("SELECT DISTINCT uk_idata, uk_ivede FROM user_kln"), Rows{"2026.01.15 00:00:00|tester"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln WHERE uk_kln1_id <> uk_kln_id OR uk_kln1_id IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT para_105 FROM para"), "3");
    EXPECT_TRUE(tk::forenkey(b.s, "user_kln", "uk_kln1_id", "klientai", "kln_id"));
    EXPECT_EQ(b.rec.dialogs().size(), 1u);  // the long login's

    // Once the table is there, the same block in 2.29 changes nothing: no refill, para_105 kept.
    b.exec("DELETE FROM user_kln WHERE uk_user_pav = 'jonas'");
    // 7 is a value the block does not write, so a rewrite to 3 would show. The deleted pairs do
    // the same for a refill, as the count to compare with is taken after they are gone.
    b.exec("UPDATE para SET para_105 = 7");
    const std::string left = b.value("SELECT COUNT(*) FROM user_kln");
    // The complete output is compared, so a line about user_kln would fail the test as surely as a
    // changed row.
    EXPECT_EQ(b.run("2.29"), (Rows{"Tikrinama versija v2.29  Versija ideta 2011.09.11",
                                   "Pridedamas laukas pre_tara , lentelei:prekes",
                                   "Pridedamas indeksas pre_tara , lentelei:prekes"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln"), left);
    EXPECT_EQ(b.value("SELECT para_105 FROM para"), "7");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tara IS NULL OR pre_tara <> 0"), "0");
}

TEST(V2x227, NoUsersLeavesTheTableEmptyAndStillSetsTheSetting) {
    Bench b(Before{"2.27"});
    if (tk::lentele(b.s, "user_kln")) b.exec("DROP TABLE user_kln");
    b.exec("DELETE FROM reportai_user");
    b.exec("DELETE FROM useriai");
    b.run("2.27");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln"), "0");
    EXPECT_EQ(b.value("SELECT para_105 FROM para"), "3");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x230, RelatedLinesStartEmptyAndTheRightsFunctionAnswersTemplateGrants) {
    Bench b(Before{"2.30"});
    b.run("2.30");
    related_lines_start_empty(b, "pardavimai_d", "pard");
    related_lines_start_empty(b, "pirkimai_d", "pird");
    // The function is there: the template registration asked it for every user without a dialog
    // and granted the list to each of them.
    b.exec("INSERT INTO teises (tei_id, tei_forma, tei_usergrup_id, tei_visible, tei_enable) SELECT '_U00000001', "
           "'bandymas', user_grup_id, 1, 0 FROM useriai WHERE user_pav = 'jolanta'");
    // The grant was stored for jolanta's group, so the function has to find the group from the
    // login. Of its ten digits the first alone is 1, from tei_visible 1 with tei_enable 0.
    EXPECT_EQ(b.value("SELECT dbo.f_teises('jolanta', 'bandymas')"), "1000000000");
    // A form without a grant answers null, which value gives as the text NULL, and not ten zeros.
    EXPECT_EQ(b.value("SELECT dbo.f_teises('jolanta', 'nera_tokios')"), "NULL");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user r JOIN sablonai s ON s.sab_id = r.repu_sab_id "
                      "WHERE s.sab_rep_forma = 'pardavimai' AND s.sab_rep_reportas = 'pard1'"),
              b.value("SELECT COUNT(*) FROM useriai"));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x231, TheActsTextsAreWrittenAgainOnEveryRun) {
    Bench b(Before{"2.31"});
    b.run("2.31");
    // The casts let the texts be compared as plain strings and cut them at 200 and 400 characters,
    // so the comparisons cover them up to there.
    const std::string texts = "SELECT CAST(sab_text0 AS varchar(200)), CAST(sab_text1 AS varchar(400)), "
                              "CAST(sab_text2 AS varchar(400)) FROM sablonai WHERE sab_rep_forma = 'nuras_dok' AND "
                              "sab_rep_reportas = 'nur_aktas2'";
    const Rows written = b.rows(texts);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].find("6193"), std::string::npos);
    // The expression between the marks has to reach the table as written; it is not worked out
    // when the template is stored.
    EXPECT_NE(written[0].find("<*alltrim(m.rek_pav)*>"), std::string::npos);
    EXPECT_NE(written[0].find("\n3. ___"), std::string::npos);
    EXPECT_TRUE(b.rec.dialogs().empty());

    b.exec("UPDATE sablonai SET sab_text0 = 'savas', sab_text1 = 'savas', sab_text2 = NULL WHERE sab_rep_forma = "
           "'nuras_dok'");
    // Both a changed text and a null have to give way, and silently: the second run prints its
    // version line and nothing else.
    EXPECT_EQ(b.run("2.31"), Rows{"Tikrinama versija v2.31  Versija ideta 2011.09.21"});
    EXPECT_EQ(b.rows(texts), written);
    EXPECT_TRUE(tk::forenkey(b.s, "nurasymai_h", "nurh_kln_id", "klientai", "kln_id"));
}

// The posting templates as the journal reads them, in the order of their lines.
const char* kTemplates =
    "SELECT RTRIM(h.aoph_id), h.aoph_kas, h.aoph_pav, h.aoph_pagrindinis, h.aoph_aktyvus, h.aoph_ivede, h.aoph_idata, "
    "d.aopd_hiddet, d.aopd_grup, ISNULL(d.aopd_spl_id, 'null'), d.aopd_suma1, d.aopd_suma2 + d.aopd_suma3 + "
    "d.aopd_suma4 + d.aopd_suma5 + d.aopd_suma6 + d.aopd_suma7 + d.aopd_suma8, d.aopd_pvm1, d.aopd_pvm2 + d.aopd_pvm3 "
    "+ d.aopd_pvm4, d.aopd_teig_debkre, d.aopd_neig_debkre, d.aopd_turinys, '[' + RTRIM(d.aopd_turinys_pav) + ']', "
    "d.aopd_ivede, d.aopd_idata FROM autooperacijos_h h JOIN autooperacijos_d d ON d.aopd_aoph_id = h.aoph_id "
    "WHERE h.aoph_kas IN ('pirkpos', 'mok4_9') ORDER BY h.aoph_id, d.aopd_id";

TEST(V2x232, PostingTemplatesGoInOnlyForAKindWithoutOne) {
    // The stamp of user and time stands twice in a row of kTemplates, once for the header and once
    // for the line, as each carries its own.
    const std::string at = "|tester|2026.01.15 10:30:00";
    const Rows payment = {
        "eka_pirk|mok4_9|Pirkimo apmokėjimas per EKA(POS)|1|1" + at + "|1|1|null|1|0|0|0|2|2|1|[]" + at,
        "eka_pirk|mok4_9|Pirkimo apmokėjimas per EKA(POS)|1|1" + at + "|2|1|null|1|0|0|0|1|1|3|[Tiekėjų skolų "
        "sumažėjimas]" + at};
    const std::string pirk = "Pirk.POS|pirkpos|Pirkimai per POS|1|1" + at;
    // The figures balance: the first line takes amount and VAT (aopd_suma1 and aopd_pvm1 both 1)
    // on side 2, and the next two take one of them each on side 1. Both sign columns name the same
    // side, so a negative amount stays on the side of a positive one.
    const Rows purchase = {pirk + "|1|1|null|1|0|1|0|2|2|3|[Tiekėjų įsiskolinimas]" + at,
                           pirk + "|2|2|2431|0|0|1|0|1|1|3|[Gautinas PVM]" + at,
                           pirk + "|2|1|null|1|0|0|0|1|1|3|[Pirktos prekės ir paslaugos]" + at};
    {
        // No template of either kind: both come in with their lines.
        Bench b(Before{"2.32"});
        // Lines go first: they are found through the kind of their header, and once the headers
        // are gone the subquery finds none.
        b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id IN (SELECT aoph_id FROM autooperacijos_h WHERE "
               "aoph_kas IN ('pirkpos', 'mok4_9'))");
        b.exec("DELETE FROM autooperacijos_h WHERE aoph_kas IN ('pirkpos', 'mok4_9')");
        Rows lines = b.run("2.32");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "pridedami autooperacijos irasai: Pirk.POS"), 1);
        // The payment rows come first because 'eka_pirk' sorts before 'Pirk.POS', an order that
        // ignores case.
        Rows want = payment;
        want.insert(want.end(), purchase.begin(), purchase.end());
        EXPECT_EQ(b.rows(kTemplates), want);
        EXPECT_TRUE(b.rec.dialogs().empty());
    }
    {
        // A purchase template under another id keeps its kind: nothing is added or printed for it.
        Bench b(Before{"2.32"});
        ASSERT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = 'pirkpos' AND aoph_id = 'Pirk.POS'"),
                  "1");
        // New header, then the lines, then the old header goes: at no point is a line left without
        // a header.
        b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('Mano', 'pirkpos', 'Mano')");
        b.exec("UPDATE autooperacijos_d SET aopd_aoph_id = 'Mano' WHERE aopd_aoph_id = 'Pirk.POS'");
        b.exec("DELETE FROM autooperacijos_h WHERE aoph_id = 'Pirk.POS'");
        const std::string own = b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Mano'");
        Rows lines = b.run("2.32");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "pridedami autooperacijos irasai: Pirk.POS"), 0);
        // The id Pirk.POS is free again, yet nothing goes in under it: the kind decides, not the
        // id.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'Pirk.POS'"), "0");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Mano'"), own);
        // A second run adds nothing either.
        const std::string all = b.value("SELECT COUNT(*) FROM autooperacijos_d");
        EXPECT_EQ(b.run("2.32"), Rows{"Tikrinama versija v2.32  Versija ideta 2011.09.25"});
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d"), all);
    }
}

TEST(V2x232, LinksRelatedLinesAndRightsOfPosPurchases) {
    Bench b(Before{"2.32"});
    // related_lines_start_empty asks for at least one line, and this makes sure of one in
    // servisas_d.
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_S1')");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id) VALUES ('_S1', '_S1')");
    b.run("2.32");
    related_lines_start_empty(b, "perkelimai_d", "perd");
    related_lines_start_empty(b, "servisas_d", "serd");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE dar_kln_id_pirkpos IS NOT NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_pirh_id IS NOT NULL"), "0");
    EXPECT_TRUE(tk::forenkey(b.s, "pos_h", "posh_pirh_id", "pirkimai_h", "pirh_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "pos_d", "posd_pird_id", "pirkimai_d", "pird_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "darbuotojai", "dar_kln_id_pirkpos", "klientai", "kln_id"));
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id), tgr_pav, RTRIM(tgr_tgr_id), tgr_ivede FROM teigrupes WHERE tgr_id LIKE "
                     "'menu.pos.p%' ORDER BY tgr_id"),
              (Rows{"menu.pos.pard|POS pardavimai|menu.pos|tester", "menu.pos.pirk|POS pirkimai|menu.pos|tester"}));
    // In LIKE a bare underscore matches any one character; the brackets make it stand for itself.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), teif_pav, RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id LIKE "
                     "'menu[_]pos[_]p%' ORDER BY teif_id"),
              (Rows{"menu_pos_pard|Meniu -> POS -> POS pardavimai|menu.pos.pard",
                    "menu_pos_pirk|Meniu -> POS -> POS pirkimai|menu.pos.pirk"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x232, TheFiscalPrinterIsSetUpOnItsOneInstallationOnEveryRun) {
    Bench b(Before{"2.32"});
    b.exec("UPDATE para SET para_82 = '0009'");
    // The printer's answers: the driver is ready, nothing answers on the port, the command is refused.
    const Rows printer = {"0", "-1", "-2"};
    for (int run = 0; run < 2; ++run) {
        Rows lines = b.run("2.32");
        // The first run prints its other work as well, so just the tail is compared; the assert
        // keeps lines.end() - 3 from reaching before the start.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(Rows(lines.end() - 3, lines.end()), printer) << "run " << run;
    }
    // The whole value has to match: one that merely begins with 0009 leaves the printer alone.
    b.exec("UPDATE para SET para_82 = '00091'");
    EXPECT_EQ(b.run("2.32"), Rows{"Tikrinama versija v2.32  Versija ideta 2011.09.25"});
}

}  // namespace
