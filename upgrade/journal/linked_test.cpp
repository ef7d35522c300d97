// The linked postings (payments, advances, cash-register receipts), the number texts of payments and
// the posted-number lookup, on the fixture firm.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "upgrade/journal/journal.h"
#include "upgrade/journal/journal_fixture.h"

namespace journal_test {
namespace {

using ::testing::ElementsAre;

class Linked : public JournalDb {
protected:
    Linked() {
        // The sale that the payments, the advance and the receipt pay.
        run("INSERT INTO pardavimai_h (parh_nr, parh_serija, parh_sf_nr, parh_data, parh_kln_id, parh_spl_id) "
            "VALUES ('100', 'B', '15', '20260310', 'K1', '241')");
    }
    // A cash payment of 100 for the sale, 30 of it settled, posted by a goods-document template.
    void payment(const std::string& kind = "mok1_22") {
        add_template("OPK", kind,
                     {"1, 1, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 1, '', 1, ''",
                      "2, 2, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Apmokėta <*m.mokh_nr*>', 1, ''",
                      "3, 2, 1, NULL, 0,0,1,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Užskaita <*doknr(m.mokh_id,1)*>', 1, ''"});
        run("INSERT INTO mokejimai_h (mokh_nr, mokh_serija, mokh_data, mokh_pajamos, mokh_kln_id, mokh_dar_id, mokh_spl_id, "
            "mokh_aoph_id, mokh_turinys) VALUES ('12', 'KA', '20260312', 100, 'K1', 'D1', '271', 'OPK', 'Pinigai')");
        run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_spl_id, mokd_moko_id, mokd_pajamos, mokd_sudengta, mokd_dok_nr, "
            "mokd_parh_id) VALUES (1, '241', 22, 100, 30, 'B 15', 1)");
    }
};

TEST_F(Linked, PaymentWithSettledPart) {
    payment();
    db::Value nr = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_EQ(nr, db::Value(int64_t(1)));
    EXPECT_THAT(journal(), ElementsAre("271 D 100.00 MOK KA12|B 15|Pinigai|21", "241 K 70.00 MOK B 15|KA12|Apmokėta 12|22",
                                       "241 K 30.00 MOK B 15||Užskaita B 15|23"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_dar_id = 'D1' AND bzd_kln_id = 'K1' AND bzd_mokh_id = 1"), "3");
    EXPECT_EQ(one("SELECT CAST(bzd_sudengimas AS varchar(2)) + CAST(bzd_kln_poz AS varchar(2)) FROM bzurnalas_d "
                  "WHERE bzd_eilnr = 21"),
              "01");
    EXPECT_EQ(one("SELECT bzd_sudengimas FROM bzurnalas_d WHERE bzd_eilnr = 23"), "1");
    EXPECT_EQ(one("SELECT CAST(mokh_bzh_id AS varchar(5)) + '|' + mokh_bz_nr FROM mokejimai_h"), "1|1");
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(1)));
    EXPECT_EQ(journal::f_perkelta(s, "pard", 1), db::Value(int64_t(0)));

    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(0)));
}

TEST_F(Linked, RemoveThenPostWithAnOldNumberDuplicatesNothing) {
    payment();
    db::Value nr = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr));
    db::Value zero = 0;
    EXPECT_TRUE(journal::mok_bzurnalas(s, 1, 0, zero));  // true at once, nothing removed
    db::Value old = "55";
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, old));
    EXPECT_EQ(old, db::Value(int64_t(2)));  // no entry 55 on the date: a new number
    EXPECT_EQ(count("bzurnalas_d"), 3);
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_bzh_id = 2"), "3");
}

TEST_F(Linked, PostedAgainInItsOwnEntryAndRemovedWithoutANewOne) {
    payment();
    db::Value nr = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr));
    db::Value again = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, again));
    EXPECT_EQ(again, db::Value(int64_t(1)));
    EXPECT_EQ(count("bzurnalas_h"), 1);
    EXPECT_EQ(count("bzurnalas_d"), 3);
    // Removed under a number that has no entry on the date: the rows leave entry 1, whose totals
    // follow, and no entry is made for the number.
    db::Value other = 55;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 0, other)) << testing::PrintToString(dialogs());
    EXPECT_EQ(other, db::Value(int64_t(55)));
    EXPECT_EQ(count("bzurnalas_h"), 1);
    EXPECT_EQ(count("bzurnalas_d"), 0);
    EXPECT_EQ(one("SELECT CAST(bzh_debetas AS varchar(20)) + '/' + CAST(bzh_kreditas AS varchar(20)) FROM bzurnalas_h"),
              "0.0000/0.0000");
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
}

TEST_F(Linked, FailedStatementsLeaveNoHalfPosting) {
    struct Case {
        const char* name;
        const char* setup;
    } cases[] = {
        {"totals procedure", "DROP PROCEDURE p_bzh_suma"},
        {"balance view", "DROP VIEW v_bzurnal"},
        {"covered numbers of 5.38", "EXEC sp_rename 'bzurnalas_d.bzd_dengiamas_dok_nr', 'x_dengiamas', 'COLUMN'"},
        {"payment's link", "EXEC sp_rename 'mokejimai_h.mokh_bz_nr', 'x_bz_nr', 'COLUMN'"},
    };
    payment();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        run(c.setup);
        db::Value nr = 0;
        EXPECT_FALSE(journal::mok_bzurnalas(s, 1, 1, nr)) << c.name;
        EXPECT_EQ(count("bzurnalas_h"), 0) << c.name;
        EXPECT_EQ(count("bzurnalas_d"), 0) << c.name;
        run("ROLLBACK");
    }
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
}

TEST_F(Linked, PaymentKindsWithoutCheckAreNotLinked) {
    payment("mok2_18");
    run("UPDATE mokejimai_d SET mokd_sudengta = 0");  // unbalanced: 100 against 100 + 0
    run("DELETE FROM autooperacijos_d WHERE aopd_eilnr = 2");
    db::Value nr = 0;
    EXPECT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr));
    EXPECT_THAT(journal(), ElementsAre("271 D 100.00 MOK KA12|B 15|Pinigai|21"));
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
}

TEST_F(Linked, PaymentBalanceRefusalWritesNothing) {
    payment();
    run("DELETE FROM autooperacijos_d WHERE aopd_eilnr = 3");
    run("UPDATE mokejimai_d SET mokd_sudengta = 40");  // 100 against 60
    db::Value nr = 0;
    EXPECT_FALSE(journal::mok_bzurnalas(s, 1, 1, nr));
    EXPECT_THAT(dialogs(), ElementsAre("Bendram žurnale netinka debeto ir kredito balansas (Mokėjimas)\n"
                                       "       100.0000                  60.0000"));
    EXPECT_EQ(count("bzurnalas_d"), 0);
    EXPECT_EQ(count("bzurnalas_h"), 0);
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
}

TEST_F(Linked, SummingPaymentsOfOneEmployeeAndBankAccount) {
    add_template("OPS", "mok1_21",
                 {"1, 1, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 0, '', 0, ''",
                  "2, 2, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 0, '', 0, ''"},
                 1);
    run("INSERT INTO mokejimai_h (mokh_nr, mokh_data, mokh_pajamos, mokh_dar_id, mokh_rekb_id, mokh_spl_id, mokh_aoph_id) "
        "VALUES ('1', '20260312', 10, 'D1', NULL, '271', 'OPS'), ('2', '20260312', 20, 'D1', NULL, '271', 'OPS'), "
        "('3', '20260312', 30, 'D1', 4, '273', 'OPS')");
    run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_spl_id, mokd_moko_id, mokd_pajamos) VALUES (1, '500', 21, 10), "
        "(2, '500', 21, 20), (3, '500', 21, 30)");
    for (int id : {1, 2, 3}) {
        db::Value nr = 0;
        EXPECT_TRUE(journal::mok_bzurnalas(s, id, 1, nr)) << id;
    }
    EXPECT_EQ(one("SELECT CAST(COUNT(*) AS varchar(5)) + '/' + CAST(MAX(bzh_nr) AS varchar(5)) FROM bzurnalas_h"), "2/2");
    EXPECT_EQ(one("SELECT COUNT(DISTINCT mokh_bzh_id) FROM mokejimai_h WHERE mokh_id IN (1, 2)"), "1");
}

TEST_F(Linked, AdvanceAppliedToASale) {
    add_template("op_avp", "mok13_22",
                 {"1, 1, 0, '444', 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 3, 'Avansas <*bz_dok_nr*>', 1, ''",
                  "2, 2, 1, NULL, 1,0,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Avansas <*bz_dok_nr*>', 2, ''"});
    run("INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, mav_parh_id, mav_suma) "
        "VALUES ('1', 'AV1', '20260315', 'K1', 'AVP', 1, 100), ('2', 'AV2', '20260315', 'K1', 'AVT', 1, 50)");
    db::Value nr = 0;
    ASSERT_TRUE(journal::ava_bzurnalas(s, "1", 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("444 D 100.00 AVA AV1|B 15|Avansas AV1|11", "241 K 100.00 AVA B 15|AV1|Avansas B 15|12"));
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) FROM bzurnalas_h"), "2026.03.15");
    // The pairing links the two rows to each other.
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d a JOIN bzurnalas_d b ON a.bzd_bzd_id = b.bzd_id AND b.bzd_bzd_id = a.bzd_id"),
              "2");
    EXPECT_EQ(one("SELECT CAST(mav_bzh_id AS varchar(5)) + '|' + mav_bz_nr FROM mok_avansas WHERE mav_id = 1"), "1|1");
    ASSERT_TRUE(journal::ava_bzurnalas(s, "1", 0, nr));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(one("SELECT mav_bzh_id FROM mok_avansas WHERE mav_id = 1"), "null");
    // A supplier's advance reads the templates of the other kind, of which there are none.
    rec.reset();
    db::Value other = 0;
    EXPECT_FALSE(journal::ava_bzurnalas(s, "2", 1, other));
    EXPECT_THAT(dialogs(), ElementsAre("Nenurodyta avanso autooperacija, perkelti negalima"));
}

TEST_F(Linked, AdvanceSidesNumbersAndEntries) {
    add_template("op_avp", "mok13_22",
                 {"1, 1, 0, '444', 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 0, '', 1, ''",
                  "2, 2, 1, NULL, 1,0,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 0, '', 2, ''"});
    run("UPDATE pardavimai_h SET parh_sf_nr = ''");
    run("INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, mav_parh_id, mav_suma) VALUES "
        "('1', 'AV3', '20260315', 'K1', 'AVP', 1, -40), ('2', 'AV4', '20260315', 'K1', 'AVP', 1, 0)");
    run("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (8, '20260301')");
    run("UPDATE para SET para_104 = 4");  // today's date
    db::Value nr = 8;                     // an entry of another date: a new number
    ASSERT_TRUE(journal::ava_bzurnalas(s, "1", 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_EQ(nr, db::Value(int64_t(9)));
    // A negative sum swaps both sides; a sale without an invoice number is "Op.nr." and its number.
    EXPECT_THAT(journal(), ElementsAre("444 K 40.00 AVA AV3|Op.nr.100||11", "241 D 40.00 AVA Op.nr.100|AV3||12"));
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) FROM bzurnalas_h WHERE bzh_nr = 9"), "2026.03.20");
    // A sum of 0 writes no row, and the advance is still linked to its entry.
    db::Value none = 0;
    ASSERT_TRUE(journal::ava_bzurnalas(s, "2", 1, none));
    EXPECT_EQ(count("bzurnalas_d"), 2);
    EXPECT_EQ(one("SELECT CAST(mav_bzh_id AS varchar(5)) FROM mok_avansas WHERE mav_id = 2"),
              one("SELECT CAST(MAX(bzh_id) AS varchar(5)) FROM bzurnalas_h"));
}

TEST_F(Linked, AdvanceWithATextKeyIsKeptByItsEntry) {
    // The rows' advance column is an int: a key of letters leaves it null, and the advance is found
    // again through the entry it links to, beside an advance with a whole-number key.
    add_template("op_avp", "mok13_22",
                 {"1, 1, 0, '444', 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 0, '', 1, ''",
                  "2, 2, 1, NULL, 1,0,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 0, '', 2, ''"});
    run("INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, mav_parh_id, mav_suma) VALUES "
        "('A7', 'AV7', '20260315', 'K1', 'AVP', 1, 70), ('12', 'AV12', '20260315', 'K1', 'AVP', 1, 12)");
    db::Value text_nr = 0, whole_nr = 0;
    ASSERT_TRUE(journal::ava_bzurnalas(s, "A7", 1, text_nr)) << testing::PrintToString(dialogs());
    ASSERT_TRUE(journal::ava_bzurnalas(s, "12", 1, whole_nr)) << testing::PrintToString(dialogs());
    auto rows_of = [&](const char* key) {
        return journal("bzd_bzh_id = (SELECT mav_bzh_id FROM mok_avansas WHERE mav_id = '" + std::string(key) + "')");
    };
    EXPECT_THAT(rows_of("A7"), ElementsAre("444 D 70.00 AVA AV7|B 15||11", "241 K 70.00 AVA B 15|AV7||12"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_mav_id IS NULL"), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_mav_id = 12"), "2");
    EXPECT_EQ(one("SELECT mav_bz_nr FROM mok_avansas WHERE mav_id = 'A7'"), text_nr.text());
    // Posted again, it replaces its rows in its own entry.
    db::Value again = 0;
    ASSERT_TRUE(journal::ava_bzurnalas(s, "A7", 1, again)) << testing::PrintToString(dialogs());
    EXPECT_EQ(again.text(), text_nr.text());
    EXPECT_EQ(rows_of("A7").size(), 2u);
    EXPECT_EQ(count("bzurnalas_h"), 2);
    // Removed, it takes its own rows and leaves the other advance's.
    ASSERT_TRUE(journal::ava_bzurnalas(s, "A7", 0, again)) << testing::PrintToString(dialogs());
    EXPECT_EQ(one("SELECT mav_bzh_id FROM mok_avansas WHERE mav_id = 'A7'"), "null");
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_mav_id IS NULL"), "0");
    EXPECT_EQ(count("bzurnalas_d"), 2);
    // Under a summing template a second advance without a number key takes an entry of its own
    // (beside the first one's rows it could not be told apart); one with a number key joins.
    run("UPDATE autooperacijos_h SET aoph_sumuoti = 1");
    run("INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, mav_parh_id, mav_suma) VALUES "
        "('B8', 'AV8', '20260315', 'K1', 'AVP', 1, 8), ('13', 'AV13', '20260315', 'K1', 'AVP', 1, 13)");
    db::Value b8 = 0;
    for (const char* key : {"A7", "B8", "13"}) {
        db::Value nr = 0;
        ASSERT_TRUE(journal::ava_bzurnalas(s, key, 1, nr)) << key << testing::PrintToString(dialogs());
        if (std::string(key) == "B8") b8 = nr;
    }
    EXPECT_EQ(one("SELECT COUNT(DISTINCT mav_bzh_id) FROM mok_avansas WHERE mav_id IN ('A7', 'B8')"), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM mok_avansas a JOIN mok_avansas b ON b.mav_bzh_id = a.mav_bzh_id "
                  "WHERE a.mav_id = '13' AND b.mav_id = '12'"),
              "1");
    ASSERT_TRUE(journal::ava_bzurnalas(s, "B8", 0, b8)) << testing::PrintToString(dialogs());
    EXPECT_EQ(rows_of("A7").size(), 2u);
    EXPECT_EQ(sql_errors(), 0u) << testing::PrintToString(dialogs());
}

TEST_F(Linked, TransferTakesTheLinkedPaymentsSideAndLinksBoth) {
    add_template("OPT", "mok1_3",
                 {"1, 1, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 1, '', 1, ''",
                  "2, 2, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 1, '', 1, ''"});
    run("INSERT INTO darbuotojai (dar_id, dar_pav) VALUES ('D2', 'Petras')");
    run("INSERT INTO mokejimai_h (mokh_nr, mokh_serija, mokh_data, mokh_islaidos, mokh_dar_id, mokh_spl_id, mokh_aoph_id, "
        "mokh_turinys, mokh_mokh_id) VALUES ('5', 'KI', '20260312', 200, 'D1', '271', 'OPT', 'Į banką', 2), "
        "('6', 'BP', '20260312', 0, 'D2', '273', NULL, 'Iš kasos', 1)");
    run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_spl_id, mokd_moko_id, mokd_islaidos, mokd_dok_nr) "
        "VALUES (1, '273', 3, 200, '')");
    db::Value nr = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("271 K 200.00 MOK KI5||Į banką|21", "273 D 200.00 MOK |BP5|Iš kasos|22"));
    EXPECT_EQ(one("SELECT bzd_dar_id FROM bzurnalas_d WHERE bzd_eilnr = 22"), "D2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_bzh_id = 1 AND mokh_bz_nr = '1'"), "2");
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 0, nr));
    EXPECT_EQ(one("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_bzh_id IS NULL"), "2");
}

class Receipts : public Linked {
protected:
    Receipts() {
        add_template("op_pos", "mok4_22",
                     {"1, 1, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 1, '', 1, ''",
                      "2, 2, 1, NULL, 1,1,1,0, 1,0,0,0, 0,0,0,0, 2, 1, 2, '', 1, ''"});
        run("UPDATE pardavimai_h SET parh_sf_nr = ''");
    }
    void receipt(const char* values) {
        run(std::string("INSERT INTO pos_h (posh_nr, posh_parh_id, posh_pradetas, posh_spl_id, posh_aoph_id, posh_moketi, "
                        "posh_grynais, posh_kortele, posh_kreditu, posh_grazinti) VALUES ") + values);
    }
};

TEST_F(Receipts, CashAndCardPartsAgainstTheSale) {
    receipt("('R5', 1, '20190315 12:30', '272', 'op_pos', 60, 30, 20, 0, 0)");  // a closed period is no hindrance
    db::Value nr = 0;
    ASSERT_TRUE(journal::pos_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("272 D 50.00 POS R5|Op.nr.100|Mokėjimas per POS(EKA)|11",
                                       "241 K 50.00 POS 100|R5|Pirkėjų skolos|12"));
    EXPECT_EQ(one("SELECT CAST(SUM(bzd_kln_poz) AS varchar(5)) + '/' + CAST(COUNT(bzd_idata) AS varchar(5)) FROM bzurnalas_d "
                  "WHERE bzd_kln_id = 'K1'"),
              "1/2");
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) FROM bzurnalas_h"), "2019.03.15");
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_bzd_id IS NOT NULL"), "2");
    ASSERT_TRUE(journal::pos_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
}

TEST_F(Receipts, AmountsOfTheParts) {
    // Change given back: the cash part is its negative, on the credit side; alone in its entry it is
    // refused (a debit of 0 against a credit), and nothing is written.
    receipt("('R6', 1, '20260315', '272', 'op_pos', 60, 0, 0, 0, 15)");
    db::Value nr = 0;
    EXPECT_FALSE(journal::pos_bzurnalas(s, 1, 1, nr));
    EXPECT_EQ(dialogs().back(), "Bendram žurnale  netinka debeto ir kredito balansas(POS mokėjimas)\n"
                                "         0.0000                  15.0000");
    // Cash over the amount due: the cash part is capped (40 + 20 = 60) while the document side takes
    // 50 + 20 = 70, and the question answered "Ne" leaves nothing behind.
    receipt("('R7', 1, '20260315', '272', 'op_pos', 60, 50, 20, 0, 0)");
    rec.answer(false);
    EXPECT_FALSE(journal::pos_bzurnalas(s, 2, 1, nr));
    EXPECT_EQ(dialogs().back(), "Bendram žurnale netinka debeto ir kredito balansas(POS mokėjimas)\n"
                                "        60.0000                  70.0000\nAr fiksuoti perkėlimą į bendrą žurnalą?");
    EXPECT_EQ(count("bzurnalas_d"), 0);
    EXPECT_EQ(count("bzurnalas_h"), 0);
}

TEST_F(Receipts, SaleReturnReceiptPaysTheCashBack) {
    run("INSERT INTO pardavimaig_h (pargh_nr, pargh_serija, pargh_sf_nr, pargh_data, pargh_kln_id, pargh_spl_id) "
        "VALUES ('G4', 'GR', '', '20260316', 'K1', '241')");
    // 15.00 paid back in cash: the cash part is capped at the -15.00 due, to the register's credit, and
    // the document side is minus the cash, to the debit of the return's account.
    run("INSERT INTO pos_h (posh_nr, posh_pargh_id, posh_pradetas, posh_spl_id, posh_aoph_id, posh_moketi, posh_grynais, "
        "posh_kortele, posh_kreditu, posh_grazinti) VALUES ('R10', 1, '20260316', '272', 'op_pos', -15, 15, 0, 0, 0)");
    db::Value nr = 0;
    ASSERT_TRUE(journal::pos_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("272 K 15.00 POS R10|Op.nr.G4|Mokėjimas per POS(EKA)|11",
                                       "241 D 15.00 POS G4|R10|Pirkėjų skolos|12"));
}

TEST_F(Receipts, RefusedWithoutStartOrTemplate) {
    receipt("('R8', 1, NULL, '272', 'op_pos', 10, 10, 0, 0, 0), ('R9', 1, '20260315', '272', '0', 10, 10, 0, 0, 0)");
    db::Value nr = 0;
    EXPECT_FALSE(journal::pos_bzurnalas(s, 1, 1, nr));
    EXPECT_FALSE(journal::pos_bzurnalas(s, 2, 1, nr));
    EXPECT_THAT(dialogs(), ElementsAre("Nematau POS mokėjimo datos. Apmokėjimas neperkeltas į BŽ",
                                       "Nenurodyta EKA(POS) autooperacija, perkelti negalima"));
    EXPECT_EQ(count("bzurnalas_h"), 0);
}

TEST_F(Linked, NumberTextsAndSetOffSplit) {
    run("INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('1', '20260312')");
    run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_spl_id, mokd_dok_nr, mokd_pajamos, mokd_islaidos, mokd_parh_id) VALUES "
        "(1, '241', 'A1', 100, 0, 1), (1, '241', 'A2', 50, 0, NULL), (1, '443', 'B7', 0, 40, NULL), "
        "(1, '443', 'B8', 0, 80, NULL), (1, '443', 'B9', 0, 70, NULL)");
    EXPECT_EQ(journal::mokd_dok_nr(s, 1), "A1, A2, B7, B8, B9");
    EXPECT_EQ(journal::mokd_dok_nr(s, 1, "241"), "A1, A2");
    EXPECT_EQ(journal::mokd_dok_nr(s, 1, "", "K1"), "A1");
    EXPECT_EQ(journal::mokd_dok_nr(s, 1, db::Value()), "");
    journal::mok_sudengimai(s, 1);
    EXPECT_EQ(one("SELECT STR(SUM(CASE mokd_dok_nr WHEN 'B9' THEN mokd_sudengta ELSE 0 END), 6, 2) FROM mokejimai_d"), " 30.00");
    EXPECT_EQ(one("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_sudengta = mokd_pajamos + mokd_islaidos"), "4");
    EXPECT_EQ(journal::doknr(s, 1, 1), "A1,A2");
    EXPECT_EQ(journal::doknr(s, 1, 2), "B7,B8,B9");
    EXPECT_EQ(journal::doknr(s, 1, 5), "B9");
    EXPECT_EQ(journal::doknr(s, 1, 7), "");
    run("UPDATE mokejimai_d SET mokd_islaidos = 0 WHERE mokd_islaidos > 0");
    journal::mok_sudengimai(s, 1);
    EXPECT_EQ(one("SELECT SUM(mokd_sudengta) FROM mokejimai_d"), "0.0000");

    run("INSERT INTO pos_h (posh_nr, posh_parh_id) VALUES ('R1', 1), ('R2', NULL)");
    run("UPDATE pardavimai_h SET parh_serija = 'SF', parh_sf_nr = '0012'");
    EXPECT_EQ(journal::eka_doknr(s, 1), "SF 0012");
    run("UPDATE pardavimai_h SET parh_sf_nr = '', parh_nr = '345'");
    EXPECT_EQ(journal::eka_doknr(s, 1), "Op.Nr. 345");
    EXPECT_EQ(journal::eka_doknr(s, 2), "");
}

TEST_F(Linked, SetOffSplitOfManyPaymentsAsOneByOne) {
    // Payment 1 settles its smaller side whole, 2 is even, 3 has one side only, 4 no lines, 5 is
    // refused its write.
    run("INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('1', '20260312'), ('2', '20260312'), ('3', '20260312'), "
        "('4', '20260312'), ('5', '20260312')");
    run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_dok_nr, mokd_pajamos, mokd_islaidos, mokd_sudengta) VALUES "
        "(1, 'A1', 100, 0, 7), (1, 'B7', 0, 40, 7), (1, 'B8', 0, 80, 7), (2, 'C1', 30, 0, 7), (2, 'C2', 0, 30, 7), "
        "(3, 'D1', 15, 0, 7), (5, 'E1', 20, 0, 7), (5, 'E2', 0, 20, 7)");
    run("ALTER TABLE mokejimai_d ADD CONSTRAINT ck_no_split CHECK (mokd_sudengta = 7 OR mokd_mokh_id <> 5)");
    journal::mok_sudengimai(s, std::vector<db::Value>{1, 2, 3, 4, 5});
    EXPECT_EQ(sql_errors(), 1u);
    std::string settled;
    for (const db::Row& r : rows("SELECT RTRIM(mokd_dok_nr) + '=' + LTRIM(STR(mokd_sudengta, 4, 0)) FROM mokejimai_d ORDER BY mokd_id").rows)
        settled += r[0].text() + " ";
    EXPECT_EQ(settled, "A1=100 B7=40 B8=60 C1=30 C2=30 D1=0 E1=7 E2=7 ");
}

TEST_F(Linked, PaidUpToADay) {
    run("INSERT INTO pardavimaig_h (pargh_nr, pargh_kln_id) VALUES ('G1', 'K1')");
    run("INSERT INTO servisas_h (serh_nr, serh_kln_id) VALUES ('S1', 'K1')");
    run("INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('1', '20260312 16:00'), ('2', '20260320')");
    run("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_parh_id, mokd_pargh_id, mokd_serh_id) VALUES "
        "(1, 100, 0, 1, NULL, NULL), (2, 50, 0, 1, NULL, NULL), (1, 0, 30, NULL, 1, NULL), (1, 40, 0, NULL, NULL, 1)");
    EXPECT_EQ(one("SELECT STR(dbo.f_pard_mok('20260312', 1), 8, 2) + STR(dbo.f_pard_mok('20260320', parh_id), 8, 2) "
                  "FROM pardavimai_h"),
              "  100.00  150.00");
    EXPECT_EQ(one("SELECT STR(dbo.f_pardg_mok('20260315', 1), 8, 2) + STR(dbo.f_serv_mok('20260315', 1), 8, 2)"),
              "   30.00   40.00");
    EXPECT_EQ(one("SELECT STR(dbo.f_serv_mok('20260311', 1), 8, 2)"), "    0.00");
}

// The lookup is planned once a session; a table it reads that changes under it (a column dropped,
// added or retyped) is read as it is now.
TEST_F(Linked, PostedNumberLookupFollowsItsTablesWithinASession) {
    payment();
    db::Value nr = 0;
    ASSERT_TRUE(journal::mok_bzurnalas(s, 1, 1, nr));
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(1)));
    // Without its link the payment is looked up in the old journal, which does not know it.
    ASSERT_GT(db.conn().execute_native("ALTER TABLE mokejimai_h DROP COLUMN mokh_bzh_id CASCADE"), 0) << db.conn().last_error();
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(0)));
    // The link made again, at another place of the row, and set: the same lookup finds the entry.
    ASSERT_GT(db.conn().execute_native("ALTER TABLE mokejimai_h ADD COLUMN mokh_bzh_id int"), 0) << db.conn().last_error();
    run("UPDATE mokejimai_h SET mokh_bzh_id = (SELECT MAX(bzh_id) FROM bzurnalas_h)");
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(1)));
    EXPECT_EQ(journal::f_perkelta(s, "mok", 2), db::Value(int64_t(0)));
    // The entry number given another type: the kept plan, whose result was an int, is made again.
    // The journal view reads the number, so it goes first (the lookup does not read it).
    ASSERT_GT(db.conn().execute_native("DROP VIEW IF EXISTS v_bzurnal CASCADE"), 0) << db.conn().last_error();
    ASSERT_GT(db.conn().execute_native("ALTER TABLE bzurnalas_h ALTER COLUMN bzh_nr TYPE bigint"), 0) << db.conn().last_error();
    EXPECT_EQ(journal::f_perkelta(s, "mok", 1), db::Value(int64_t(1)));
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(Linked, PostedNumberLookupThatFailsGivesNoNumber) {
    ASSERT_GT(db.conn().execute_native("DROP FUNCTION f_perkelta(text, text) CASCADE"), 0);
    EXPECT_TRUE(journal::f_perkelta(s, "mok", 1).is_null());
    EXPECT_EQ(sql_errors(), 1u);
}

TEST_F(Linked, OlderPaymentPostingRefusesToPostOnEverySchema) {
    payment();
    db::Value nr = 0;
    EXPECT_FALSE(journal::mok_bzurnalas_new(s, 1, 1, nr));
    EXPECT_EQ(count("bzurnalas_h"), 0);
    EXPECT_EQ(count("bzurnalas_d"), 0);
    EXPECT_EQ(one("SELECT mokh_bzh_id FROM mokejimai_h"), "null");
    EXPECT_EQ(sql_errors(), 1u);
    // A removal chooses no entry, so it needs no entry client: it takes out what the payment has.
    db::Value given = 5;
    EXPECT_TRUE(journal::mok_bzurnalas_new(s, 1, 0, given));
    EXPECT_EQ(count("bzurnalas_h"), 0);
}

}  // namespace
}  // namespace journal_test
