// What steps 6.47 to 6.99 leave: the sales without a warehouse, the warehouse codes and the POS
// receipts of the demo firm; the amounts and accounts of receipts moved by the credit column and
// repaired; the warehouse of stock lines; the mandatory flag and the reservations rebuilt; the
// order tables re-keyed with every reference; the FIFO prices of returns and the settlement account
// (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::change_lines;
using Rows = std::vector<std::string>;

// Columns that steps below 6.47 give the tables these steps clear or read, for a branch whose
// chain does not yet hold those steps: each is added only where it is missing, as those steps add it.
void chain_before_647(Bench& b) {
    struct Col {
        const char *table, *column, *type;
    };
    for (const Col& c : std::vector<Col>{{"pirkimai_h", "pirh_parh_id", "int"},
                                         {"pos_h", "posh_bzh_id", "int"},
                                         {"pos_h", "posh_pirh_id", "int"},
                                         {"pirkimai_d", "pird_kiekis", "numeric(14,3) DEFAULT 0"}})
        if (!tk::laukas(b.s, c.table, c.column))
            b.exec(std::string("ALTER TABLE ") + c.table + " ADD " + c.column + " " + c.type + " NULL");
    if (!tk::lentele(b.s, "bzurnalas_d"))
        b.exec("CREATE TABLE bzurnalas_d (bzd_id int IDENTITY(1,1) PRIMARY KEY, bzd_bzh_id int NULL, bzd_parh_id int NULL)");
}

// The demo firm's rows of these steps: its sales carry their id as their number, its receipts are
// known by the time they were entered.
std::string sale_id(Bench& b, const std::string& number) {
    return b.value("SELECT parh_id FROM pardavimai_h WHERE parh_nr = '" + number + "'");
}
std::string receipt(const std::string& time) { return "posh_idata = '2005.03.01 " + time + "'"; }

TEST(V6x647, Step649PurgesTheSalesThatNeverHadAWarehouseAndKeepsCodesItDoesNotKnow) {
    Bench b(Before{"6.49"});
    chain_before_647(b);
    const std::string gone = sale_id(b, "D647S1"), unknown = sale_id(b, "D647S2"), lower = sale_id(b, "D647S3");
    ASSERT_FALSE(gone.empty());
    const std::string receipts = b.value("SELECT COUNT(*) FROM pos_h"), payments = b.value("SELECT COUNT(*) FROM mokejimai_d");
    // A sale whose code is the catalogue's letter for letter is not written; one in other letters is.
    const std::string held = "parh_san_id IS NOT NULL AND parh_id NOT IN (" + unknown + ", " + lower + ")",
                      other = "parh_id = " + lower;
    const std::string held_before = b.row_versions("pardavimai_h", held), other_before = b.row_versions("pardavimai_h", other);
    const std::vector<std::string> out = b.run("6.49");
    EXPECT_EQ(b.row_versions("pardavimai_h", held), held_before);
    EXPECT_NE(b.row_versions("pardavimai_h", other), other_before);
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(out, (Rows{"Tikrinama versija v6.49 Versija ideta 2020.06.15", "Tvarko pardavimus be sandelio", ""}));
    // The sale and both its lines are gone; its receipt, receipt line and payment stay, unlinked.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_id = " + gone), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_parh_id = " + gone), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h"), receipts);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d"), payments);
    EXPECT_EQ(b.rows("SELECT posh_parh_id FROM pos_h WHERE " + receipt("10:00:00")), Rows{"NULL"});
    EXPECT_EQ(b.rows("SELECT mokd_parh_id FROM mokejimai_d WHERE mokd_dok_nr = 'D647S1'"), Rows{"NULL"});
    EXPECT_EQ(b.rows("SELECT d.posd_pard_id FROM pos_d d JOIN pos_h h ON h.posh_id = d.posd_posh_id WHERE h." +
                     receipt("10:00:00")),
              Rows{"NULL"});
    // A code the catalogue does not know is kept (and so is its sale); one in other letters is the catalogue's.
    EXPECT_EQ(b.rows("SELECT parh_san_id FROM pardavimai_h WHERE parh_id IN (" + unknown + ", " + lower + ") ORDER BY parh_id"),
              (Rows{"SENAS", "A"}));
    // Nothing is left for a second run, which prints no purge line and writes no sale.
    const std::string all = b.row_versions("pardavimai_h", "true");
    EXPECT_EQ(b.run("6.49"), (Rows{"Tikrinama versija v6.49 Versija ideta 2020.06.15"}));
    EXPECT_EQ(b.row_versions("pardavimai_h", "true"), all);
}

TEST(V6x647, Step649LeavesEverySaleWhenAReferenceCannotBeCleared) {
    Bench b(Before{"6.49"});
    chain_before_647(b);
    const std::string sales = b.value("SELECT COUNT(*) FROM pardavimai_d");
    const std::string without = b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_san_id IS NULL");
    b.exec("DROP VIEW v_bzurnal");  // the journal view stands on the table
    b.exec("DROP TABLE bzurnalas_d");
    b.run("6.49");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d"), sales);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_san_id IS NULL"), without);
}

TEST(V6x647, Step648RepairsQuantitiesOfPurchaseAndRelatedLines) {
    Bench b(Before{"6.48"});
    chain_before_647(b);
    b.exec("UPDATE pirkimai_d SET pird_kiekis = 0, pird_pirkta = 5 WHERE pird_id = (SELECT MIN(pird_id) FROM pirkimai_d)");
    b.exec("UPDATE pirkimai_d SET pird_kiekis = 0, pird_pirkta = 0 WHERE pird_id = (SELECT MAX(pird_id) FROM pirkimai_d)");
    const std::string a = b.value("SELECT MIN(pre_id) FROM prekes"), c = b.value("SELECT MAX(pre_id) FROM prekes");
    b.exec("INSERT INTO pre_susije (pres_pre_id, pres_pre_id_susije, pres_norma) VALUES ('" + c + "', '" + a + "', 0)");
    b.exec("UPDATE pardavimai_d SET pard_eilnr_susije = 1, pard_kiekis_susije = 0, pard_pre_id = CASE WHEN pard_id = "
           "(SELECT MIN(pard_id) FROM pardavimai_d) THEN '" + a + "' ELSE '" + c + "' END WHERE pard_id IN ((SELECT "
           "MIN(pard_id) FROM pardavimai_d), (SELECT MAX(pard_id) FROM pardavimai_d))");
    b.run("6.48");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT pird_kiekis FROM pirkimai_d WHERE pird_id IN ((SELECT MIN(pird_id) FROM pirkimai_d), "
                     "(SELECT MAX(pird_id) FROM pirkimai_d)) ORDER BY pird_id"),
              (Rows{"5.000", "0.000"}));
    EXPECT_EQ(b.value("SELECT pres_norma FROM pre_susije"), "1.000");
    // The related product takes the relation's norm; a product no relation names gets none.
    EXPECT_EQ(b.rows("SELECT pard_kiekis_susije FROM pardavimai_d WHERE pard_eilnr_susije = 1 ORDER BY pard_id"),
              (Rows{"1.000", "NULL"}));
}

TEST(V6x647, Step655DeletesHistoryRowsOfTheDamagedDateAsTheServerComparesTexts) {
    Bench b(Before{"6.55"});
    b.exec("DELETE FROM istorija");
    b.exec("INSERT INTO istorija (ist_lent, ist_pav, ist_old, ist_new) VALUES ('prekes', 'a', 'feb 29 2  ', 'x'), "
           "('prekes', 'b', 'y', 'Feb 29 2'), ('prekes', 'c', 'Feb 29 2020', 'z'), ('prekes', 'd', NULL, NULL)");
    b.run("6.55");
    EXPECT_EQ(b.rows("SELECT ist_pav FROM istorija ORDER BY ist_pav"), (Rows{"c", "d"}));
}

TEST(V6x647, Step660MovesReceiptAmountsAndCardAccountsOnce) {
    Bench b(Before{"6.60"});
    chain_before_647(b);
    b.exec("UPDATE pos_h SET posh_moketi = 10, posh_grynais = 20, posh_kortele = 0 WHERE " + receipt("11:00:00"));
    b.exec("UPDATE pos_h SET posh_moketi = 15, posh_grynais = 0, posh_kortele = 15 WHERE " + receipt("11:10:00"));
    b.run("6.60");
    // Due 10, cash 20: due 20, cash 10. Card alone (15): due 15, the account moves to the card's.
    EXPECT_EQ(b.rows("SELECT posh_moketi, posh_grynais, posh_kreditu, posh_spl_id, posh_spl_id2 FROM pos_h WHERE "
                     "posh_idata IN ('2005.03.01 11:00:00', '2005.03.01 11:10:00') ORDER BY posh_idata"),
              (Rows{"20.0000|10.0000|0.0000|271|NULL", "15.0000|0.0000|0.0000|NULL|271"}));
    EXPECT_EQ(b.rows("SELECT eka_spl_id_kreditu FROM eka"), b.rows("SELECT eka_spl_id FROM eka"));
    const Rows after = b.rows("SELECT posh_id, posh_moketi, posh_grynais, posh_spl_id FROM pos_h ORDER BY posh_id");
    EXPECT_TRUE(change_lines(b.run("6.60")).empty());
    EXPECT_EQ(b.rows("SELECT posh_id, posh_moketi, posh_grynais, posh_spl_id FROM pos_h ORDER BY posh_id"), after);
}

// The underpaid sale receipt of 11:00 (due 20, cash 10, as 6.60 leaves a sale of 10 paid with 20 in
// cash) and the change receipt of its register 20 seconds later, numbered next, placed per case.
TEST(V6x647, Step662FindsTheChangeReceiptByTimeOrByNumber) {
    struct Case {
        const char* name;
        const char* setup;
        const char* cash;  // of the sale receipt afterwards
    };
    const Case cases[] = {
        {"within 50 seconds", "", "20.0000"},
        {"later, numbered next", "UPDATE pos_h SET posh_idata = DATEADD(minute, 5, posh_idata) WHERE posh_idata = '2005.03.01 11:00:20'",
         "20.0000"},
        {"later, numbered apart",
         "UPDATE pos_h SET posh_idata = DATEADD(minute, 5, posh_idata), posh_nr = '0200' WHERE posh_idata = '2005.03.01 11:00:20'",
         "10.0000"},
        {"two within 50 seconds",
         "INSERT INTO pos_h (posh_tipas, posh_nr, posh_moketi, posh_grynais, posh_kortele, posh_kreditu, posh_grazinti, "
         "posh_eka_id, posh_idata) SELECT 7, '0300', 0, 5, 0, 0, 5, posh_eka_id, posh_idata FROM pos_h WHERE posh_idata = "
         "'2005.03.01 11:00:20'",
         "10.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(Before{"6.62"});
        // 6.50 purges the demo firm's change receipt (no lines, no purchase, in no journal entry), so
        // the case lays its own beside the sale receipt.
        b.exec("INSERT INTO pos_h (posh_tipas, posh_nr, posh_moketi, posh_grynais, posh_kortele, posh_kreditu, "
               "posh_grazinti, posh_eka_id, posh_spl_id, posh_idata, posh_ivede) SELECT 7, '0100', 10, 10, 0, 0, 10, "
               "posh_eka_id, posh_spl_id, '2005.03.01 11:00:20', 'jonas' FROM pos_h WHERE " + receipt("11:00:00") +
               " AND NOT EXISTS (SELECT 1 FROM pos_h WHERE " + receipt("11:00:20") + ")");
        b.exec("UPDATE pos_h SET posh_moketi = 20, posh_grynais = 10, posh_kortele = 0, posh_kreditu = 0 WHERE " +
               receipt("11:00:00"));
        b.exec("UPDATE pos_h SET posh_moketi = 10, posh_grynais = 10, posh_kortele = 0, posh_kreditu = 0, posh_grazinti = "
               "10 WHERE " + receipt("11:00:20"));
        if (*c.setup) b.exec(c.setup);
        b.run("6.62");
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        EXPECT_EQ(b.value("SELECT posh_grynais FROM pos_h WHERE " + receipt("11:00:00")), c.cash);
        // Purchase receipts owe nothing; the change receipt's cash is what it gave back.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_tipas = 7 AND posh_moketi <> 0"), "0");
    }
}

TEST(V6x647, Step668GivesEveryStockLineTheWarehouseOfItsHeader) {
    Bench b(Before{"6.68"});
    b.exec("UPDATE pardavimai_h SET parh_san_id = NULL WHERE parh_id = (SELECT MIN(parh_id) FROM pardavimai_h)");
    b.run("6.68");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE "
                      "ISNULL(d.pard_san_id, '-') <> ISNULL(h.parh_san_id, '-')"),
              "0");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_san_id IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM perkelimai_d d JOIN perkelimai_h h ON h.perh_id = d.perd_perh_id WHERE "
                      "d.perd_san1_id <> h.perh_san1_id OR d.perd_san2_id <> h.perh_san2_id"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM gamyba_z z JOIN gamyba_h h ON h.gamh_id = z.gamz_gamh_id WHERE "
                      "ISNULL(z.gamz_san1_id, '-') <> ISNULL(h.gamh_san1_id, '-')"),
              "0");
}

TEST(V6x647, Step675MovesTheMandatoryFlagWithoutItsValues) {
    Bench b(Before{"6.75"});
    b.exec("UPDATE prekes SET pre_privaloma = 1");
    b.run("6.75");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_FALSE(tk::laukas(b.s, "prekes", "pre_privaloma"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM likuciai WHERE lik_privaloma <> 0 OR lik_privaloma IS NULL"), "0");
    // A new buyer price list needs its own key.
    EXPECT_THROW(b.exec("INSERT INTO kainynai_pirk_h (kaiph_pav) VALUES ('x')"), std::exception);
}

TEST(V6x647, Step686RegistersTheReservationsOfUnconfirmedDocumentsOnly) {
    Bench b(Before{"6.86"});
    const std::string open_sale = b.value("SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 0");
    ASSERT_FALSE(open_sale.empty());
    b.exec("UPDATE pardavimai_h SET parh_patvirtinta = NULL WHERE parh_id = " + open_sale);
    b.exec("INSERT INTO lik_panaudotas (likp_ivesta, likp_parh_id, likp_pard_id, likp_pre_id, likp_kiekis_out) SELECT 1, "
           "pard_parh_id, pard_id, pard_pre_id, 99 FROM pardavimai_d WHERE pard_parh_id = " + open_sale);
    b.run("6.86");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM lik_panaudotas WHERE likp_parh_id = " + open_sale), "0");
    // Every goods or tare line of an unconfirmed sale has one entered reservation of its quantity.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE "
                      "h.parh_patvirtinta <> 1 AND d.pard_tipas IN (1, 3) AND NOT EXISTS (SELECT 1 FROM lik_panaudotas "
                      "l WHERE l.likp_pard_id = d.pard_id AND l.likp_ivesta = 1 AND l.likp_kiekis_out = d.pard_parduota)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM lik_panaudotas l JOIN pardavimai_d d ON d.pard_id = l.likp_pard_id WHERE "
                      "d.pard_tipas = 2"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM lik_panaudotas l JOIN perkelimai_h h ON h.perh_id = l.likp_perh_id WHERE "
                      "l.likp_san_id <> h.perh_san1_id"),
              "0");
}

// Every reference to an order row names the same row after the re-keying as before: the kept old
// keys of child and parent agree wherever the new ones do, and the other way round.
TEST(V6x647, Step692RekeysTheOrderTablesWithEveryReference) {
    Bench b(Before{"6.92"});
    b.run("6.92");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    const Rows refs = b.rows(
        "SELECT fk.TABLE_NAME, fk.COLUMN_NAME, pk.TABLE_NAME, pk.COLUMN_NAME FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS "
        "r JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE fk ON fk.CONSTRAINT_NAME = r.CONSTRAINT_NAME JOIN "
        "INFORMATION_SCHEMA.KEY_COLUMN_USAGE pk ON pk.CONSTRAINT_NAME = r.UNIQUE_CONSTRAINT_NAME WHERE pk.TABLE_NAME LIKE "
        "'uzsakymai%'");
    ASSERT_FALSE(refs.empty());
    for (const std::string& r : refs) {
        std::vector<std::string> f;
        for (size_t a = 0, z; a <= r.size(); a = z + 1) f.push_back(r.substr(a, (z = std::min(r.find('|', a), r.size())) - a));
        SCOPED_TRACE(r);
        EXPECT_EQ(b.value("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = '" + f[2] +
                          "' AND COLUMN_NAME = '" + f[3] + "'"),
                  "int");
        if (!tk::laukas(b.s, f[0], f[1] + "_old")) continue;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + f[0] + " c LEFT JOIN " + f[2] + " p ON p." + f[3] + " = c." + f[1] +
                          " WHERE ISNULL(c." + f[1] + "_old, '') <> ISNULL(p." + f[3] + "_old, '') AND NOT (c." + f[1] +
                          " IS NULL AND LTRIM(ISNULL(c." + f[1] + "_old, '')) = '')"),
                  "0");
    }
    // The lines of every order kind, whether or not a key declares it, name their own header.
    for (const char* k : {"t", "p", "g", "s", "e"}) {
        const std::string line = std::string("uzs") + k + "d_uzs" + k + "h_id", head = std::string("uzs") + k + "h_id";
        SCOPED_TRACE(line);
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM uzsakymai") + k + "_d d LEFT JOIN uzsakymai" + k + "_h h ON h." +
                          head + " = d." + line + " WHERE ISNULL(d." + line + "_old, '') <> ISNULL(h." + head + "_old, '')"),
                  "0");
        if (*k == 'p' || *k == 't') {
            EXPECT_NE(b.value(std::string("SELECT COUNT(*) FROM uzsakymai") + k + "_d WHERE " + line + " IS NOT NULL"), "0");
        }
    }
    EXPECT_EQ(b.rows("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME IN ('uzsth_id', 'uzspd_id', "
                     "'uzseh_id') AND TABLE_NAME LIKE 'uzsakymai%' ORDER BY COLUMN_NAME"),
              (Rows{"int", "int", "int"}));
    EXPECT_TRUE(change_lines(b.run("6.92")).empty());
}

TEST(V6x647, Step693And697CopyTheFifoPricesOfReturns) {
    Bench b(Before{"6.93"});
    const std::string line = b.value("SELECT MIN(pargd_id) FROM pardavimaig_d");
    ASSERT_FALSE(line.empty());
    const std::string product = b.value("SELECT pargd_pre_id FROM pardavimaig_d WHERE pargd_id = " + line);
    b.exec("DELETE FROM fifas WHERE fif_iskur = 'PS' AND fif_iskur_id = " + line);
    for (const char* price : {"1.5", "2.5"})
        b.exec(std::string("INSERT INTO fifas (fif_pre_id, fif_iskur, fif_iskur_id, fif_pirk, fif_pirkp, fif_savik, "
                           "fif_savikp) VALUES ('") + product + "', 'PS', " + line + ", " + price + ", " + price + ", " +
               price + ", " + price + ")");
    const Rows others = b.rows("SELECT pargd_id, pargd_pirk FROM pardavimaig_d WHERE pargd_id NOT IN (SELECT fif_iskur_id "
                               "FROM fifas WHERE fif_iskur = 'PS') ORDER BY pargd_id");
    b.run("6.93");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT pargd_savikp FROM pardavimaig_d WHERE pargd_id = " + line), "2.500000");
    EXPECT_EQ(b.rows("SELECT pargd_id, pargd_pirk FROM pardavimaig_d WHERE pargd_id NOT IN (SELECT fif_iskur_id FROM fifas "
                     "WHERE fif_iskur = 'PS') ORDER BY pargd_id"),
              others);
}

TEST(V6x647, Step699AddsTheSettlementAccountWithItsValueOnce) {
    Bench b(Before{"6.99"});
    b.run("6.99");
    EXPECT_EQ(b.value("SELECT para_sudengimas FROM para"), "277");
    b.exec("UPDATE para SET para_sudengimas = '278'");
    EXPECT_TRUE(change_lines(b.run("6.99")).empty());
    EXPECT_EQ(b.value("SELECT para_sudengimas FROM para"), "278");
}

}  // namespace
