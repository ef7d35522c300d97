// What steps 3.52 to 3.59 leave on the demo firm: the journal number on every posted document and
// the kind of every journal row once the link columns are gone, the pool of free journal numbers,
// the receipt split corrections, the posting templates' number rules and the warehouse fields (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

struct Header {
    const char *table, *key, *column, *link;
};
const Header kHeaders[] = {
    {"pardavimai_h", "parh_id", "parh_bz_nr", "bz_parh_id"},    {"pardavimaig_h", "pargh_id", "pargh_bz_nr", "bz_pargh_id"},
    {"pirkimai_h", "pirh_id", "pirh_bz_nr", "bz_pirh_id"},      {"pirkimaig_h", "pirgh_id", "pirgh_bz_nr", "bz_pirgh_id"},
    {"servisas_h", "serh_id", "serh_bz_nr", "bz_serh_id"},      {"mokejimai_h", "mokh_id", "mokh_bz_nr", "bz_mokh_id"},
    {"pos_h", "posh_id", "posh_bz_nr", "bz_posh_id"},
};

// key -> the journal numbers under which the journal links to it.
std::map<std::string, std::set<std::string>> numbers_by_link(Bench& b, const Header& h) {
    std::map<std::string, std::set<std::string>> out;
    for (const std::string& r : b.rows(std::string("SELECT RTRIM(") + h.link + ") + '|' + RTRIM(bz_nr) FROM bzurnalas WHERE " +
                                       h.link + " IS NOT NULL")) {
        auto bar = r.find('|');
        out[r.substr(0, bar)].insert(r.substr(bar + 1));
    }
    return out;
}

TEST(V3x352, PurchaseNumbersAreWidenedAndReceiptsPaidOneWayGetTheirAmount) {
    Bench b(Before{"3.52"});
    b.exec("INSERT INTO bz_nr (bznr_nr) VALUES ('J352-1'), ('FREE-1')");
    b.run("3.52");
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME + ' ' + STR(CHARACTER_MAXIMUM_LENGTH, 2) FROM INFORMATION_SCHEMA.COLUMNS "
                     "WHERE TABLE_NAME = 'pirkimai_h' AND COLUMN_NAME IN ('pirh_nr', 'pirh_sf_nr') ORDER BY 1"),
              (Rows{"pirh_nr 20", "pirh_sf_nr 50"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('pirkimai_h') AND name IN ('pirh_nr', 'pirh_sf_nr')"),
              "2");
    // The pool keeps only the number the old journal does not use.
    EXPECT_EQ(b.rows("SELECT RTRIM(bznr_nr) FROM bz_nr"), (Rows{"FREE-1"}));
    // id | cash | card: cash only short of the amount, split, a return, card only short.
    EXPECT_EQ(b.rows("SELECT RTRIM(posh_id) + '|' + STR(posh_grynais, 6, 2) + '|' + STR(posh_kortele, 6, 2) FROM pos_h "
                     "WHERE posh_id LIKE '9352%' ORDER BY posh_id"),
              (Rows{"9352001|100.00|  0.00", "9352002| 60.00| 40.00", "9352003| 90.00|  0.00", "9352004|  0.00|100.00"}));
}

TEST(V3x352, ANarrowerOrWiderNumberIsSetTo20Characters) {
    Bench b(Before{"3.52"});
    b.exec("ALTER TABLE pirkimai_h ALTER COLUMN pirh_nr char(50) COLLATE Lithuanian_CI_AS NULL");
    b.exec("ALTER TABLE pirkimai_h ALTER COLUMN pirh_sf_nr char(50) COLLATE Lithuanian_CI_AS NULL");
    b.exec("CREATE INDEX pirh_sf_nr ON pirkimai_h (pirh_sf_nr)");
    auto lines = b.run("3.52");
    EXPECT_EQ(Rows(lines.begin() + 1, lines.begin() + 3),
              (Rows{"Prapleciamas laukas pirh_nr , lentelei:pirkimai_h", "Pridedamas indeksas pirh_nr , lentelei:pirkimai_h"}));
    EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'pirkimai_h' "
                      "AND COLUMN_NAME = 'pirh_nr'"),
              "20");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V3x352, EveryDocumentKeepsItsJournalNumberAndEveryRowItsKind) {
    Bench b(Before{"3.53"});
    // A service order posted in the old journal, and a journal row pointing at it.
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('S_353')");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_serh_id) VALUES ('9353001', '9353001', 'S_353')");
    b.exec("INSERT INTO pos_h (posh_id, posh_tipas, posh_aoph_id) VALUES ('9353001', 1, 'nera')");
    b.exec("UPDATE bzurnalas SET bz_posh_id = '9353001' WHERE bz_id = '9352002'");
    // A row whose only link is an advance (the chain's advance reset takes out the firm's own).
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_mav_id) SELECT '9353002', 'J353-2', MIN(mav_id) FROM mok_avansas");
    std::map<std::string, std::map<std::string, std::set<std::string>>> before;
    for (const Header& h : kHeaders) before[h.table] = numbers_by_link(b, h);
    ASSERT_GT(before["pardavimai_h"].size(), 10u);

    b.run("3.53");
    for (const Header& h : kHeaders) {
        SCOPED_TRACE(h.table);
        const auto& expected = before[h.table];
        size_t posted = 0;
        for (const std::string& r : b.rows(std::string("SELECT RTRIM(") + h.key + ") + '|' + ISNULL(RTRIM(" + h.column +
                                           "), '-') FROM " + h.table)) {
            auto bar = r.find('|');
            std::string key = r.substr(0, bar), nr = r.substr(bar + 1);
            auto it = expected.find(key);
            if (it == expected.end()) {
                EXPECT_EQ(nr, "-") << key;
            } else {
                EXPECT_TRUE(it->second.count(nr)) << key << " got " << nr;
                ++posted;
            }
        }
        EXPECT_EQ(posted, expected.size());
    }
    // Kinds: a row of each link, one linked to a sale and a payment, and rows whose only link
    // was the second payment link or an advance.
    EXPECT_EQ(b.rows("SELECT RTRIM(bz_id) + '|' + ISNULL(bz_tipas, '-') FROM bzurnalas WHERE bz_id LIKE '935[23]0%' ORDER BY bz_id"),
              (Rows{"9352001|PAG", "9352002|POS", "9352003|PIG", "9352004|MOK", "9352005|-", "9352007|PAR", "9353001|SER",
                    "9353002|-"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'bzurnalas' AND COLUMN_NAME IN "
                      "('bz_parh_id', 'bz_pargh_id', 'bz_pirh_id', 'bz_pirgh_id', 'bz_serh_id', 'bz_mokh_id', "
                      "'bz_mokh_mokh_id', 'bz_posh_id', 'bz_mav_id')"),
              "0");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // A receipt naming a template that does not exist gets the receipts' template.
    EXPECT_EQ(b.value("SELECT posh_aoph_id FROM pos_h WHERE posh_id = '9353001'"), "op_pos");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_aoph_id IS NULL AND posh_parh_id IS NOT NULL"), "0");

    // The second run fills nothing again.
    const std::string last_sale = "parh_id = (SELECT MAX(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1)";
    b.exec("UPDATE pardavimai_h SET parh_bz_nr = 'EDITED' WHERE " + last_sale);
    b.exec("UPDATE bzurnalas SET bz_tipas = 'NUR' WHERE bz_id = '9352005'");
    for (const std::string& line : b.run("3.53")) {
        EXPECT_EQ(line.find("Pridedamas"), std::string::npos) << line;
        EXPECT_EQ(line.find("Trinamas"), std::string::npos) << line;
    }
    EXPECT_EQ(b.value("SELECT parh_bz_nr FROM pardavimai_h WHERE " + last_sale), "EDITED");
    EXPECT_EQ(b.value("SELECT bz_tipas FROM bzurnalas WHERE bz_id = '9352005'"), "NUR");
}

// A fill of the journal numbers or of the kinds that the server refuses loses no link: its column
// is left out, the nine link columns stay, and the step stays due; the run after makes them.
TEST(V3x352, AFailedFillKeepsTheJournalLinksAndLeavesTheStepDue) {
    struct Case {
        const char *refusing, *column;
    };
    for (const Case& c : {Case{"pardavimai_h", "parh_bz_nr"}, Case{"bzurnalas", "bz_tipas"}}) {
        SCOPED_TRACE(c.refusing);
        Bench b(Before{"3.53"});
        auto links = [&] {
            return b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'bzurnalas' AND COLUMN_NAME IN "
                           "('bz_parh_id', 'bz_pargh_id', 'bz_pirh_id', 'bz_pirgh_id', 'bz_serh_id', 'bz_mokh_id', "
                           "'bz_mokh_mokh_id', 'bz_posh_id', 'bz_mav_id')");
        };
        const std::string column_count = std::string("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = '") +
                                         c.column + "'";
        ASSERT_EQ(links(), "9");
        const std::string posted_sales = b.value("SELECT COUNT(*) FROM pardavimai_h WHERE EXISTS (SELECT 1 FROM bzurnalas "
                                                 "WHERE bz_parh_id = pardavimai_h.parh_id)");
        const std::string kinded_rows = b.value("SELECT COUNT(*) FROM bzurnalas WHERE COALESCE(bz_parh_id, bz_pargh_id, "
                                                "bz_pirh_id, bz_pirgh_id, bz_serh_id, bz_mokh_id, bz_posh_id) IS NOT NULL");
        // Every row the fill writes is refused.
        ASSERT_GE(b.conn().execute_native(std::string("ALTER TABLE ") + c.refusing + " ADD CONSTRAINT refuse_353 CHECK (false) NOT VALID"),
                  0);
        b.run("3.53");
        EXPECT_EQ(b.rec.dialogs().size(), 1u);
        EXPECT_EQ(b.value(column_count), "0");
        EXPECT_EQ(links(), "9");
        EXPECT_TRUE(b.left_due);

        ASSERT_GE(b.conn().execute_native(std::string("ALTER TABLE ") + c.refusing + " DROP CONSTRAINT refuse_353"), 0);
        b.rec.reset();
        b.run("3.53");
        EXPECT_TRUE(b.rec.dialogs().empty());
        EXPECT_EQ(b.value(column_count), "1");
        EXPECT_EQ(links(), "0");
        EXPECT_FALSE(b.left_due);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_bz_nr IS NOT NULL"), posted_sales);
        EXPECT_EQ(b.value("SELECT COUNT(bz_tipas) FROM bzurnalas"), kinded_rows);
    }
}

// Without one link column there is nothing to fill from it: its header column and the kind of its
// rows fail with their dialogs and stay null, the rest is made and the step is done.
TEST(V3x352, AMissingLinkColumnLeavesItsNumbersAndKindsNull) {
    Bench b(Before{"3.53"});
    const std::string sales = b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_parh_id IS NOT NULL AND COALESCE(bz_pargh_id, "
                                      "bz_pirh_id, bz_pirgh_id, bz_serh_id, bz_mokh_id) IS NULL");
    ASSERT_NE(sales, "0");
    ASSERT_GE(b.conn().execute_native("ALTER TABLE bzurnalas DROP COLUMN bz_posh_id CASCADE"), 0);
    b.run("3.53");
    EXPECT_EQ(b.rec.dialogs().size(), 2u);
    EXPECT_FALSE(b.left_due);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_bz_nr IS NULL"), b.value("SELECT COUNT(*) FROM pos_h"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_tipas = 'PAR'"), sales);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'bzurnalas' AND COLUMN_NAME IN "
                      "('bz_parh_id', 'bz_pargh_id', 'bz_pirh_id', 'bz_pirgh_id', 'bz_serh_id', 'bz_mokh_id', "
                      "'bz_mokh_mokh_id', 'bz_mav_id')"),
              "0");
}

TEST(V3x352, TemplateLinesTakeTheNumberRuleOfTheirTemplate) {
    Bench b(Before{"3.53"});
    // A template named in no list, and a transfer template with a line of each side and of neither.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('kitas', 'kitas', 'Kitas')");
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) SELECT 'kas_ban', 'kas_ban', 'Kasa -> bankas' "
           "WHERE NOT EXISTS (SELECT 1 FROM autooperacijos_h WHERE aoph_id = 'kas_ban')");
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = 'kas_ban'");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('kitas', 1), ('kas_ban', 1), "
           "('kas_ban', 2), ('kas_ban', 3)");
    b.run("3.53");
    // template | side | rule, the lowest and highest rule of each
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id) + '|' + STR(aopd_hiddet, 1) + '|' + STR(MIN(aopd_numeris), 1) + "
                     "STR(MAX(aopd_numeris), 1) FROM autooperacijos_d WHERE aopd_aoph_id IN ('op_kasa', 'Serv', 'kitas', "
                     "'kas_ban', 'Pard', 'Pirk.G!PVM') GROUP BY aopd_aoph_id, aopd_hiddet ORDER BY 1"),
              (Rows{"kas_ban|1|11", "kas_ban|2|22", "kas_ban|3|00", "kitas|1|00", "op_kasa|1|11", "op_kasa|2|22",
                    "Pard|1|11", "Pard|2|11", "Pirk.G!PVM|1|11", "Pirk.G!PVM|2|11", "Serv|1|11", "Serv|2|11"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_numeris IS NULL OR aopd_numeris_pav IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_sumuoti IS NULL"), "0");
}

TEST(V3x352, OneInstallationsServiceReceiptsAreSetToWhatWasPaid) {
    for (bool theirs : {false, true}) {
        SCOPED_TRACE(theirs);
        Bench b(Before{"3.54"});
        b.exec("INSERT INTO servisas_h (serh_id) VALUES ('387'), ('39')");
        b.exec("INSERT INTO pos_h (posh_id, posh_tipas, posh_serh_id, posh_moketi, posh_grynais) VALUES "
               "('9354001', 1, '387', 10, 10), ('9354002', 1, '39', 10, 10)");
        if (theirs) b.exec("UPDATE para SET para_82 = 'DRK7148'");
        b.run("3.54");
        EXPECT_EQ(b.rows("SELECT STR(posh_moketi, 3) + STR(posh_grynais, 4) FROM pos_h WHERE posh_id LIKE '9354%' "
                         "ORDER BY posh_id"),
                  (theirs ? Rows{" 59  59", "120 120"} : Rows{" 10  10", " 10  10"}));
    }
}

TEST(V3x352, TheEnglishInvoiceTextIsWrittenOnEveryRunAndWarehousesGetTheirCountry) {
    Bench b(Before{"3.56"});
    b.run("3.56");
    std::string text = b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf46'");
    EXPECT_EQ(text.rfind("Thank you", 0), 0u) << text;
    b.exec("UPDATE sablonai SET sab_text0 = 'x' WHERE sab_rep_reportas = 'pard_sf46'");
    b.run("3.56");
    EXPECT_EQ(b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'pard_sf46'"), text);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sandeliai WHERE san_indeksas IS NULL OR san_sal_id IS NOT NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM useriai WHERE ISNULL(user_savikaina, 0) <> 1"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE CONSTRAINT_NAME = "
                      "'FK_sandeliai_salys_san_sal_id'"),
              "1");
}

TEST(V3x352, OnlyStep357TakesServiceItemsOutOfFifo) {
    for (const char* version : {"3.57", "3.58"}) {
        SCOPED_TRACE(version);
        Bench b(Before{version});
        b.exec("INSERT INTO fifas (fif_id, fif_pre_id) SELECT '9357001', MIN(pre_id) FROM prekes WHERE pre_tipas = 2");
        b.exec("INSERT INTO fifas (fif_id, fif_pre_id) SELECT '9357002', MIN(pre_id) FROM prekes WHERE pre_tipas <> 2");
        b.run(version);
        EXPECT_EQ(b.rows("SELECT RTRIM(fif_id) FROM fifas WHERE fif_id LIKE '9357%' ORDER BY fif_id"),
                  (std::string(version) == "3.57" ? Rows{"9357002"} : Rows{"9357001", "9357002"}));
    }
}

}  // namespace
