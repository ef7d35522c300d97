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

TEST(V2x269, Step273FlagsForeignCurrencyDocumentsOnceAndLeavesAFoundCounterAlone) {
    Bench b(Before{"2.73"});
    struct Doc {
        const char *table, *key, *currency, *flag;
    };
    const Doc docs[] = {{"pirkimai_h", "pirh", "pirh_val_id", "pirh_importas"},
                        {"pirkimaig_h", "pirgh", "pirgh_val_id", "pirgh_importas"},
                        {"pardavimai_h", "parh", "parh_val_id", "parh_eksportas"},
                        {"pardavimaig_h", "pargh", "pargh_val_id", "pargh_eksportas"},
                        {"servisas_h", "serh", "serh_val_id", "serh_eksportas"}};
    // Each header gets a document in litas, in euro, in dollars and without a currency.
    for (const Doc& d : docs)
        b.exec(std::string("INSERT INTO ") + d.table + " (" + d.key + "_id, " + d.currency +
               ") VALUES ('_LTL', 'LTL'), ('_EUR', 'EUR'), ('_USD', 'USD'), ('_NULL', NULL)");
    b.exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('kainynai_tiek_h', 7)");
    b.run("2.73");
    for (const Doc& d : docs) {
        const std::string flags = std::string("SELECT RTRIM(") + d.key + "_id), " + d.flag + " FROM " + d.table +
                                  " WHERE " + d.key + "_id LIKE '[_]%' ORDER BY " + d.key + "_id";
        EXPECT_EQ(b.rows(flags), (Rows{"_EUR|1", "_LTL|0", "_NULL|0", "_USD|1"})) << d.table;
        // The demo firm's documents alike: those of a foreign currency only.
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM ") + d.table + " WHERE " + d.flag + " <> CASE WHEN " +
                          d.currency + " <> 'LTL' THEN 1 ELSE 0 END"),
                  "0")
            << d.table;
    }
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'kainynai_tiek_h'"), Rows{"7"});
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id = 'menu_pirk_atask6'"),
              Rows{"Meniu->Atsargos.->Apyvartumas|menu.ats.atask"});
    EXPECT_EQ(b.value("SELECT RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'menu_pard_atask9'"),
              "Meniu->Pardavimai->\"Eksporto muitinei\"");
    // The flags are derived in the run that adds them, never again: a currency changed later either
    // way, a flag set by hand and a document entered since keep their flags when the step runs again.
    for (const Doc& d : docs) {
        const std::string t = d.table, key = std::string(d.key) + "_id";
        b.exec("UPDATE " + t + " SET " + d.currency + " = 'LTL' WHERE " + key + " = '_EUR'");
        b.exec("UPDATE " + t + " SET " + d.currency + " = 'EUR' WHERE " + key + " = '_LTL'");
        b.exec("UPDATE " + t + " SET " + d.flag + " = 0 WHERE " + key + " = '_USD'");
        b.exec("INSERT INTO " + t + " (" + key + ", " + d.currency + ") VALUES ('_NEW', 'USD')");
    }
    b.run("2.73");
    for (const Doc& d : docs)
        EXPECT_EQ(b.rows(std::string("SELECT RTRIM(") + d.key + "_id), " + d.flag + " FROM " + d.table + " WHERE " +
                         d.key + "_id LIKE '[_]%' ORDER BY " + d.key + "_id"),
                  (Rows{"_EUR|1", "_LTL|0", "_NEW|0", "_NULL|0", "_USD|0"}))
            << d.table;
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x269, Step273PriceListsAndTheHistoryOfMassUpdates) {
    Bench b(Before{"2.74"});
    // A line belongs to a price list that is there; its prices keep four decimals.
    b.exec("INSERT INTO kainynai_tiek_h (kaith_id, kaith_kln_id, kaith_val_id) SELECT '1', MIN(kln_id), 'EUR' FROM klientai");
    b.exec("INSERT INTO kainynai_tiek_d (kaitd_kaith_id, kaitd_code, kaitd_pirk) VALUES ('1', 'A-1', 1.23456)");
    EXPECT_EQ(b.rows("SELECT kaitd_id, RTRIM(kaith_pav), kaitd_pirk, kaitd_pard_a, '[' + RTRIM(kaitd_pav) + ']' "
                     "FROM kainynai_tiek_d JOIN kainynai_tiek_h ON kaith_id = kaitd_kaith_id"),
              Rows{"1||1.2346|0.0000|[]"});
    EXPECT_THROW(b.exec("INSERT INTO kainynai_tiek_d (kaitd_kaith_id) VALUES ('2')"), std::exception);
    EXPECT_THROW(b.exec("INSERT INTO kainynai_tiek_h (kaith_id, kaith_val_id) VALUES ('3', 'XXX')"), std::exception);
    // Every changed row of a mass update of the five headers is recorded, with who changed it.
    const char* const headers[][2] = {{"pirkimai_h", "pirh"}, {"pirkimaig_h", "pirgh"}, {"pardavimai_h", "parh"},
                                      {"pardavimaig_h", "pargh"}, {"servisas_h", "serh"}};
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_S1'), ('_S2')");
    for (const auto& h : headers) {
        const std::string t = h[0], by = std::string(h[1]) + "_koregavo";
        b.exec("UPDATE " + t + " SET " + by + " = 'pirmas'");
        b.exec("UPDATE " + t + " SET " + by + " = 'antras'");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + t), b.value("SELECT COUNT(*) FROM istorija WHERE ist_lent = '" + t +
                                                                "' AND ist_pav = '" + by + "' AND ist_koregavo = 'antras' "
                                                                "AND RTRIM(ist_old) = 'pirmas' AND RTRIM(ist_new) = 'antras'"))
            << t;
    }
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pirkimai_h"), "0");
    b.exec("DELETE FROM servisas_h WHERE serh_id = '_S2'");
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_pav), RTRIM(ist_old) FROM istorija WHERE ist_lent = 'servisas_h' AND "
                     "ist_new IS NULL AND ist_pav IN ('serh_id', 'serh_koregavo') ORDER BY ist_pav"),
              (Rows{"serh_id|_S2", "serh_koregavo|antras"}));
}

// Receipts linked to a sale, a sale return and a purchase: the customer of the first linked
// document that has one, and never another one once given.
TEST(V2x269, Step274GivesReceiptsTheCustomerOfTheFirstLinkedDocumentThatHasOne) {
    Bench b(Before{"2.74"});
    const std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    const std::string other = b.value("SELECT MAX(kln_id) FROM klientai");
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_kln_id) SELECT '_S1', MIN(kln_id) FROM klientai");
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_kln_id) VALUES ('_S0', NULL)");
    b.exec("INSERT INTO pardavimaig_h (pargh_id, pargh_kln_id) SELECT '_G1', MAX(kln_id) FROM klientai");
    b.exec("INSERT INTO pirkimai_h (pirh_id, pirh_kln_id) SELECT '_P1', MAX(kln_id) FROM klientai");
    b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('_K0', 'Be pirkėjo')");
    // receipt, sale, sale return, purchase
    b.exec("INSERT INTO pos_h (posh_id, posh_parh_id, posh_pargh_id, posh_pirh_id) VALUES "
           "('_R_SALE', '_S1', '_G1', '_P1'), ('_R_NOKLN', '_S0', NULL, '_P1'), ('_R_RET', NULL, '_G1', NULL), "
           "('_R_PURCH', NULL, NULL, '_P1'), ('_R_NONE', NULL, NULL, NULL), ('_R_EMPTY', '_S0', NULL, NULL)");
    b.run("2.74");
    const std::string customers = "SELECT RTRIM(posh_id), ISNULL(RTRIM(posh_kln_id), '-') FROM pos_h "
                                  "WHERE posh_id LIKE '[_]R[_]%' ORDER BY posh_id";
    EXPECT_EQ(b.rows(customers), (Rows{"_R_EMPTY|-", "_R_NOKLN|" + other, "_R_NONE|-", "_R_PURCH|" + other,
                                       "_R_RET|" + other, "_R_SALE|" + kln}));
    // The demo firm's receipts of a sale have its customer.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h h JOIN pardavimai_h p ON p.parh_id = h.posh_parh_id "
                      "WHERE p.parh_kln_id IS NOT NULL AND (h.posh_kln_id IS NULL OR h.posh_kln_id <> p.parh_kln_id)"),
              "0");
    EXPECT_TRUE(tk::indeksas(b.s, "pos_h", "posh_kln_id"));
    // Again: a filled customer stays although its sale now has another; an empty one is filled.
    b.exec("UPDATE pardavimai_h SET parh_kln_id = '_K0' WHERE parh_id IN ('_S1', '_S0')");
    b.run("2.74");
    EXPECT_EQ(b.rows(customers), (Rows{"_R_EMPTY|_K0", "_R_NOKLN|" + other, "_R_NONE|-", "_R_PURCH|" + other,
                                       "_R_RET|" + other, "_R_SALE|" + kln}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf31' AND sab_text8 LIKE "
                      "'%<*month(m.parh_data_dok)*>%'"),
              "1");
}

const char* kAdvanceTemplates =
    "SELECT RTRIM(aoph_id), RTRIM(aoph_kas), aoph_pagrindinis FROM autooperacijos_h WHERE aoph_kas LIKE "
    "'mok_[_]1[3-6]' ORDER BY aoph_id";

TEST(V2x269, Step274MergesKinds15And16IntoTheAdvanceKindsAnd275FindsNothingLeft) {
    Bench b(Before{"2.74"});
    b.run("2.74");
    // The demo firm's templates: kas_avp and ban_avp stop being main, kas_avp2 stays main; 15
    // joins 14 with its flag, 16 joins 13 as not main; the customers' advance templates of kind 13
    // that are not main and the cash register's supplier template stay as they are.
    const Rows merged{"avp_ban|mok2_13|0", "avp_darb|mok3_13|0", "avp_kasa|mok1_13|0", "avt_eka|mok4_14|0",
                      "ban_av16|mok2_13|0", "ban_avp|mok2_14|0", "dar_av16|mok3_13|0", "kas_av15|mok1_14|1",
                      "kas_avg|mok1_13|1", "kas_avp|mok1_14|0", "kas_avp2|mok1_14|1"};
    EXPECT_EQ(b.rows(kAdvanceTemplates), merged);
    EXPECT_EQ(b.run("2.75"), (Rows{"Tikrinama versija v2.75 Versija ideta 2012.07.04"}));
    EXPECT_EQ(b.rows(kAdvanceTemplates), merged);
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x269, Step275MergesWhatIsLeftOfKinds15And16) {
    Bench b(Before{"2.75"});
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis) VALUES "
           "('_T15', 'mok3_15', 'Vėlesnis', 1), ('_T16', 'mok1_16', 'Vėlesnis', 1), ('dar_avp', 'mok3_14', 'Avansas', 1)");
    // The cash-desk id on the bank's kind is not the bank's named template.
    b.exec("UPDATE autooperacijos_h SET aoph_kas = 'mok2_14', aoph_pagrindinis = 1 WHERE aoph_id = 'kas_avp'");
    EXPECT_EQ(b.run("2.75"), (Rows{"Tikrinama versija v2.75 Versija ideta 2012.07.04"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_id), RTRIM(aoph_kas), aoph_pagrindinis FROM autooperacijos_h "
                     "WHERE aoph_id IN ('_T15', '_T16', 'dar_avp', 'kas_avp') ORDER BY aoph_id"),
              (Rows{"_T15|mok3_14|1", "_T16|mok1_13|0", "dar_avp|mok3_14|0", "kas_avp|mok2_14|1"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x269, Step276WidensTheCodesToTwentyFiveWithTheirIndexes) {
    Bench b(Before{"2.76"});
    b.exec("CREATE INDEX IX_pre_code ON prekes (pre_code)");
    b.exec("UPDATE prekes SET pre_code = '12345678901234567890' WHERE pre_id = (SELECT MIN(pre_id) FROM prekes)");
    b.run("2.76");
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_code"), db::Value(25));
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_gamkodas"), db::Value(25));
    EXPECT_FALSE(tk::indeksas(b.s, "prekes", "IX_pre_code"));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_code"));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_gamkodas"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_code = '12345678901234567890'"), "1");
    EXPECT_EQ(b.run("2.76"), (Rows{"Tikrinama versija v2.76 Versija ideta 2012.07.10", ".F."}));
}

TEST(V2x269, Step276NarrowsAWiderCodeUnlessAValueIsTooLong) {
    Bench b(Before{"2.76"});
    b.run("2.76");
    b.exec("DROP INDEX prekes.pre_code");
    b.exec("ALTER TABLE prekes ALTER COLUMN pre_code char(30) COLLATE Lithuanian_CI_AS");
    b.exec("CREATE INDEX pre_code ON prekes (pre_code)");
    // A value of 26 characters keeps the column as it was, with its index made again.
    b.exec("UPDATE prekes SET pre_code = '12345678901234567890123456' WHERE pre_id = (SELECT MIN(pre_id) FROM prekes)");
    b.rec = {};
    EXPECT_EQ(b.run("2.76"), (Rows{"Tikrinama versija v2.76 Versija ideta 2012.07.10",
                                   "Prapleciamas laukas pre_code , lentelei:prekes",
                                   "Pridedamas indeksas pre_code , lentelei:prekes", ".F."}));
    EXPECT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_code"), db::Value(30));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_code"));
    // Shorter values: narrowed to 25.
    b.exec("UPDATE prekes SET pre_code = 'TRUMPAS' WHERE pre_code = '12345678901234567890123456'");
    b.run("2.76");
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_code"), db::Value(25));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_code"));
}

TEST(V2x269, Step279GivesTheCentTextFiveCharactersOnEveryRun) {
    Bench b(Before{"2.79"});
    b.exec("ALTER TABLE valiuta ALTER COLUMN val_ct char(2) COLLATE Lithuanian_CI_AS");
    b.exec("UPDATE valiuta SET val_ct = 'ct' WHERE val_id = 'EUR'");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(b.run("2.79"), (Rows{"Tikrinama versija v2.79 Versija ideta 2012.08.08"}));
        EXPECT_EQ(tk::plotis_c(b.s, "valiuta", "val_ct"), db::Value(5));
    }
    EXPECT_EQ(b.value("SELECT RTRIM(val_ct) FROM valiuta WHERE val_id = 'EUR'"), "ct");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // Without the column: the error dialog, and the step ends as usual.
    b.exec("EXEC sp_rename 'valiuta.val_ct', 'val_ct_senas', 'COLUMN'");
    EXPECT_EQ(b.run("2.79"), (Rows{"Tikrinama versija v2.79 Versija ideta 2012.08.08"}));
    EXPECT_EQ(b.rec.dialogs().size(), 1u);
}

}  // namespace
