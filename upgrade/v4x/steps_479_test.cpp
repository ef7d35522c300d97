// What steps 4.79 to 4.99 leave besides the keys: the VAT classifier and the classes of headers
// and lines, the class PVM100, the FIFO mode, the refreshes of item and fixed-asset costs, the
// stored texts of two templates and the unordered quantity of stock balances (transcripts:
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

// Each case gets a database of its own, because the step writes the header classes and a second
// case on the same data would find them filled. The later parts use new databases too: one for the
// rows and the second run, one for a classifier that already exists.
TEST(V4x479, TheClassifierComesOnceAndHeadersTakeTheFirmsVatStatus) {
    struct Case {
        const char* name;
        const char* firm;  // the own firm's row of rekvizitai, changed so
        // The text NULL stands for a database null here, since the queries below turn nulls into
        // that word before comparing.
        const char* headers;
    } cases[] = {
        {"a VAT payer", "UPDATE rekvizitai SET rek_mokpvm = 1", "PVM1"},
        {"no VAT payer", "UPDATE rekvizitai SET rek_mokpvm = 0", "NULL"},
        {"no firm's row", "DELETE FROM rekvizitai", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(Before{"4.79"});
        b.exec(c.firm);
        b.run("4.79");
        // The streamed text is evaluated only when the check fails, so the first dialog is never
        // read from an empty list.
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        // DISTINCT must return exactly one row, so the check fails if two headers differ, and also
        // if a table holds no header at all.
        for (const char* sql : {"SELECT DISTINCT ISNULL(RTRIM(pirh_pvmk_id), 'NULL') FROM pirkimai_h",
                                "SELECT DISTINCT ISNULL(RTRIM(parh_pvmk_id), 'NULL') FROM pardavimai_h",
                                "SELECT DISTINCT ISNULL(RTRIM(pargh_pvmk_id), 'NULL') FROM pardavimaig_h",
                                "SELECT DISTINCT ISNULL(RTRIM(pirgh_pvmk_id), 'NULL') FROM pirkimaig_h"})
            EXPECT_EQ(b.rows(sql), Rows{c.headers}) << sql;
    }
    // The firm's row stays as the bench made it. The null count after the second run relies on
    // that, because a firm that pays no VAT would leave its headers without a class.
    Bench b(Before{"4.79"});
    b.run("4.79");
    EXPECT_EQ(b.rows("SELECT RTRIM(pvmk_id), RTRIM(pvmk_tarifas), RTRIM(pvmk_pav), RTRIM(pvmk_pastaba), "
                     "ISNULL(pvmk_ivede, 'NULL') FROM pvm_klasif ORDER BY pvmk_id"),
              (Rows{"PVM1|21|Šalies teritorijoje patiektos prekės ir / ar suteiktos paslaugos||NULL",
                    "PVM12|0|Prekių eksportas (PVMĮ 41 straipsnis)|Patiektos ir išgabentos iš ES teritorijos prekės|NULL",
                    "PVM13|0|ES PVM mokėtojams patiektos prekės (PVMI 49 str.. 1,4 dalys)|Patiektos ir i kitą valstybę narę "
                    "išgabentos prekes. Pateikiama FR0564 forma|NULL",
                    "PVM20|21|Iš užsienio valstybiu (išskyrus iš ES PVM moketoju) isigytos paslaugos, kuriu pardavimo PVM "
                    "apskaičiuoja pirkėjas|Paslaugos iš trečiuju valstybiu, kuriu teikimo vieta pagal PVM istatymo 13 str. 2 d. "
                    "1 p. – šalies teritorija|NULL"}));
    EXPECT_TRUE(tk::indeksaspk(b.s, "pvm_klasif", "pvmk_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "servisas_h", "serh_pvmk_id", "pvm_klasif", "pvmk_id"));
    // Deleted classes do not come back; a header entered without a class gets one on the next run.
    b.exec("UPDATE pardavimai_h SET parh_pvmk_id = NULL WHERE parh_id = (SELECT MIN(parh_id) FROM pardavimai_h)");
    // Four classes less one leaves three. A step that added whichever classes are missing would
    // bring the count back to four on the next run.
    b.exec("DELETE FROM pvm_klasif WHERE pvmk_id = 'PVM20'");
    b.run("4.79");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pvm_klasif"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_pvmk_id IS NULL"), "0");

    // A classifier made before the step keeps its rows and gets its key.
    Bench own(Before{"4.79"});
    // The table is made without a primary key, so the key found at the end must come from the
    // step. The id column is NOT NULL because a primary key cannot be put on a nullable column.
    own.exec("CREATE TABLE pvm_klasif (pvmk_id char(10) NOT NULL, pvmk_pav char(120) NULL, pvmk_pastaba char(250) NULL, "
             "pvmk_tarifas char(10) NULL)");
    own.exec("INSERT INTO pvm_klasif (pvmk_id, pvmk_pav) VALUES ('PVM1', 'Savas')");
    own.run("4.79");
    // The single expected row shows two things: the own name is not overwritten, and the standard
    // classes are not added to a classifier that already has rows.
    EXPECT_EQ(own.rows("SELECT RTRIM(pvmk_id), RTRIM(pvmk_pav) FROM pvm_klasif"), Rows{"PVM1|Savas"});
    EXPECT_TRUE(tk::indeksaspk(own.s, "pvm_klasif", "pvmk_id"));
}

// The firm is set to pay no VAT, the setting that leaves headers without a class in 4.79. Lines
// get PVM1 all the same, so their class does not depend on the firm's status.
TEST(V4x479, EveryLineTakesTheFirstClassAndPvm100ComesOnce) {
    Bench b(Before{"4.83"});
    b.exec("UPDATE rekvizitai SET rek_mokpvm = 0");
    b.run("4.83");
    for (const char* t : {"pirkimai_d", "pirkimaig_d", "pardavimai_d", "pardavimaig_d"}) {
        const std::string col = std::string(t) == "pirkimai_d"    ? "pird_pvmk_id"
                                : std::string(t) == "pirkimaig_d" ? "pirgd_pvmk_id"
                                : std::string(t) == "pardavimai_d" ? "pard_pvmk_id"
                                                                   : "pargd_pvmk_id";
        // DISTINCT counts null as a value, so a line left without a class would show up as a
        // second row.
        EXPECT_EQ(b.rows("SELECT DISTINCT RTRIM(" + col + ") FROM " + t), Rows{"PVM1"}) << t;
        EXPECT_TRUE(tk::forenkey(b.s, t, col, "pvm_klasif", "pvmk_id")) << t;
    }
    b.run("4.84");
    b.run("4.85");
    b.run("4.86");
    // The name is changed before 4.87 runs, so the result also shows that adding PVM100 leaves the
    // existing classes alone.
    b.exec("UPDATE pvm_klasif SET pvmk_pav = 'Savas' WHERE pvmk_id = 'PVM1'");
    b.run("4.87");
    b.run("4.87");
    // The brackets tell an empty text from a null: joining a null to text gives null, so [] proves
    // that an empty text is stored.
    EXPECT_EQ(b.rows("SELECT RTRIM(pvmk_id), '[' + RTRIM(pvmk_pav) + ']', '[' + RTRIM(pvmk_tarifas) + ']' FROM pvm_klasif "
                     "WHERE pvmk_id IN ('PVM1', 'PVM100') ORDER BY pvmk_id"),
              (Rows{"PVM1|[Savas]|[21]", "PVM100|[]|[]"}));
}

TEST(V4x479, EveryInstallationButThreeRecomputesTheFifoLayersInFull) {
    // The last pair is an installation with an empty code. It counts as an ordinary one and gets
    // mode 1.
    for (auto [code, mode] : {std::pair{"0009", "0"}, {"15042", "0"}, {"TS301246", "0"}, {"F8716", "1"}, {"", "1"}}) {
        Bench b(Before{"4.89"});
        // The settings field of 4.13, where that step is not in the chain.
        if (!tk::laukas(b.s, "para", "para_143")) b.exec("ALTER TABLE para ADD para_143 int NULL DEFAULT 0 WITH VALUES");
        // The starting value 7 is neither expected mode, so the step has to write both the 0 and
        // the 1. Starting from the default 0, the first three pairs would pass even if nothing
        // were written.
        b.exec(std::string("UPDATE para SET para_82 = '") + code + "', para_143 = 7");
        // The code is set in the table and in the host's copy of the settings, so the two agree
        // whichever one a step reads.
        b.host_para["para_82"] = db::Value(std::string(code));
        b.run("4.89");
        EXPECT_EQ(b.value("SELECT para_143 FROM para"), mode) << code;
    }
}

// The items of one refresh case, with the source rows each has.
TEST(V4x479, ItemCostsComeFromTheNewestIncomingLine) {
    Bench b(Before{"4.92"});
    // Items: A's newest row is a purchase with zero prices; B has a production output of 12-01 and
    // a purchase of 11-30; C only a stock-take that found no more than the books held; D a
    // purchase without values; E a service; F nothing. Every item starts at 9.
    const Rows items = {"D492A", "D492B", "D492C", "D492D", "D492E", "D492F"};
    for (const std::string& id : items)
        b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1) VALUES ('" + id +
               "', 'Prekė', " + (id == "D492E" ? "2" : "1") + ", 9, 9, 9, 9)");
    b.exec("INSERT INTO pirkimai_h (pirh_data) VALUES ('20161101'), ('20161130'), ('20161130'), ('20161110')");
    // The insert does not return the new ids, so they are looked up by date. Two headers share 30
    // November and MIN settles on one, which then takes the lines of both A and B.
    const std::string nov01 = b.value("SELECT MIN(pirh_id) FROM pirkimai_h WHERE pirh_data = '20161101'");
    const std::string nov30 = b.value("SELECT MIN(pirh_id) FROM pirkimai_h WHERE pirh_data = '20161130'");
    const std::string nov10 = b.value("SELECT MIN(pirh_id) FROM pirkimai_h WHERE pirh_data = '20161110'");
    // For A the later zeros must win over the earlier 5 and 6, so a zero price is a value. The
    // nulls of D are not, and D keeps its 9.
    b.exec("INSERT INTO pirkimai_d (pird_pirh_id, pird_pre_id, pird_pirk, pird_pirkp, pird_savik, pird_savikp) VALUES "
           "(" + nov01 + ", 'D492A', 5, 6, 5, 6), (" + nov30 + ", 'D492A', 0, 0, 0, 0), "
           "(" + nov30 + ", 'D492B', 3, 3.63, 3, 3.63), (" + nov10 + ", 'D492D', NULL, NULL, NULL, NULL), "
           "(" + nov10 + ", 'D492E', 4, 4, 4, 4)");
    b.exec("INSERT INTO gamyba_h (gamh_data) VALUES ('20161201')");
    b.exec("INSERT INTO gamyba_p (gamp_gamh_id, gamp_pre_id, gamp_pirk, gamp_pirkp, gamp_savik, gamp_savikp) SELECT "
           "MAX(gamh_id), 'D492B', 7.123456, 8.619382, 7.5, 9.075 FROM gamyba_h");
    b.exec("INSERT INTO inventorizacija_h (invh_data) VALUES ('20161215')");
    // Counted 5 against 5 in the books gives no surplus, so this line is no source of cost,
    // although its item has no other.
    b.exec("INSERT INTO inventorizacija_d (invd_invh_id, invd_pre_id, invd_kiekis, invd_likutis_inv, invd_pirk, invd_pirkp, "
           "invd_savik, invd_savikp) SELECT MAX(invh_id), 'D492C', 5, 5, 1, 1, 1, 1 FROM inventorizacija_h");
    b.run("4.92");
    EXPECT_EQ(b.rows("SELECT pre_id, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1 FROM prekes WHERE pre_id LIKE 'D492%' "
                     "ORDER BY pre_id"),
              (Rows{"D492A|0.000000|0.000000|0.000000|0.000000", "D492B|7.123456|8.619382|7.500000|9.075000",
                    "D492C|9.000000|9.000000|9.000000|9.000000", "D492D|9.000000|9.000000|9.000000|9.000000",
                    "D492E|9.000000|9.000000|9.000000|9.000000", "D492F|9.000000|9.000000|9.000000|9.000000"}));
    // A stock-take of more than the books held is a source, and the newest here.
    b.exec("UPDATE inventorizacija_d SET invd_likutis_inv = 4 WHERE invd_pre_id = 'D492C'");
    // Now 5 counted against 4 in the books leaves a surplus of 1, and the item takes the line's
    // price of 1 in place of 9.
    b.run("4.92");
    EXPECT_EQ(b.value("SELECT pre_pirk1 FROM prekes WHERE pre_id = 'D492C'"), "1.000000");
}

TEST(V4x479, AssetCostsComeFromTheNewestDepreciation) {
    Bench b(Before{"4.96"});
    // B is marked as a fixed asset but gets no depreciation line, while C gets a line without the
    // mark. Both must keep their 9, so the step needs the mark and the line together.
    for (const char* id : {"D496A", "D496B", "D496C"})
        b.exec(std::string("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_ilgalaikis, pre_pirk1, pre_pirkp1, pre_savik1, "
                           "pre_savikp1) VALUES ('") + id + "', 'Turtas', 1, " + (std::string(id) == "D496C" ? "0" : "1") +
               ", 9, 9, 9, 9)");
    b.exec("INSERT INTO amortizacija_h (amoh_id, amoh_data) VALUES ('D496H1', '20161031'), ('D496H2', '20161130')");
    b.exec("INSERT INTO amortizacija_d (amod_id, amod_amoh_id, amod_pre_id, amod_lik_verte_po, amod_pvm) VALUES "
           "('D496L1', 'D496H1', 'D496A', 1100, 21), ('D496L2', 'D496H2', 'D496A', 1000, 21), "
           "('D496L3', 'D496H2', 'D496C', 500, 21)");
    b.run("4.96");
    // A takes the November value 1000, not October's 1100. The prices with VAT add 21 percent:
    // 1000 * 1.21 = 1210.
    EXPECT_EQ(b.rows("SELECT pre_id, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1 FROM prekes WHERE pre_id LIKE 'D496%' "
                     "ORDER BY pre_id"),
              (Rows{"D496A|1000.000000|1210.000000|1000.000000|1210.000000", "D496B|9.000000|9.000000|9.000000|9.000000",
                    "D496C|9.000000|9.000000|9.000000|9.000000"}));
}

TEST(V4x479, TheTwoStoredTextsAndTheUnorderedQuantityOfStockBalances) {
    Bench b(Before{"4.98"});
    // This row has a title of its own but the same form and report as the stored template. The
    // count of 2 below shows that the text is replaced by form and report, whatever the title.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0) VALUES ('Kitas', 'pard_dok', 'pard_dok5', "
           "'senas')");
    b.run("4.98");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_dok5' AND "
                      "sab_text0 LIKE '<*m.rek_pav*>%<*m.rek_kodasi*>%<*m.kln_pav*>%<*m.parh_pastaba*>%pretenzij%'"),
              "2");
    // The star is an ordinary character in LIKE, so the pattern asks for a text that contains at
    // least one.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf67' AND sab_text0 LIKE '%*%'"), "1");

    // Each balance takes its item's value, one whose item holds null stays null (the balances' key
    // to the items keeps an item from going), and a balance made later gets 0.
    Bench c(Before{"4.99"});
    c.exec("UPDATE prekes SET pre_neuzsakyti_tiek = 1 WHERE pre_id = (SELECT MAX(lik_pre_id) FROM likuciai)");
    // The highest and the lowest item of the balances must differ, or this update would undo the
    // one before it.
    c.exec("UPDATE prekes SET pre_neuzsakyti_tiek = NULL WHERE pre_id = (SELECT MIN(lik_pre_id) FROM likuciai)");
    c.run("4.99");
    EXPECT_EQ(c.rows("SELECT DISTINCT lik_neuzsakyti_tiek FROM likuciai WHERE lik_pre_id = (SELECT MAX(lik_pre_id) FROM "
                     "likuciai)"),
              Rows{"1"});
    // The null is turned into -1, which keeps it apart from the 0 that a later balance gets.
    EXPECT_EQ(c.rows("SELECT DISTINCT ISNULL(lik_neuzsakyti_tiek, -1) FROM likuciai WHERE lik_pre_id = (SELECT "
                     "MIN(lik_pre_id) FROM likuciai)"),
              Rows{"-1"});
    // The insert names no unordered quantity, so the 0 must come from the table itself. The price
    // 4.99 and the missing storage place serve to find this row again.
    c.exec("INSERT INTO likuciai (lik_pre_id, lik_kaina_a) SELECT MIN(pre_id), 4.99 FROM prekes");
    EXPECT_EQ(c.value("SELECT lik_neuzsakyti_tiek FROM likuciai WHERE lik_kaina_a = 4.99 AND lik_san_id IS NULL"), "0");
}

}  // namespace
