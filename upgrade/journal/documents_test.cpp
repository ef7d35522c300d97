// The document postings on the fixture firm: each kind posted and removed, the entry numbers, the
// balance check and what a failing statement leaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toolkit/check.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/journal_fixture.h"
#include "upgrade/journal/posting.h"

namespace journal_test {
namespace {

using ::testing::ElementsAre;

// Each test starts from the fixture's firm and builds its own template, document and settings,
// then calls the posting function for that document kind. In those calls the third argument is 1
// to post and 0 to remove, and the last one carries the entry number in and out.
class Documents : public JournalDb {
protected:
    // A sale of goods (net 10.004, gross 12.006) and a service (net 5.004, gross 6.006) for client
    // K2, whose payer is K1, posted by the template PARD1.
    void sale(const std::string& bz_nr = "NULL", const std::string& sf_nr = "15") {
        add_template("PARD1", "pard",
                     {"1, 1, 1, NULL, 1,0,0,0, 1,0,0,0, 0,0,0,0, 1, 2, 2, '', 1, ''",
                      "2, 2, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Pardavimas', 1, ''",
                      "3, 2, 0, '4492', 0,0,0,0, 1,1,0,0, 0,0,0,0, 2, 1, 3, 'PVM', 3, 'SF'"});
        // bz_nr goes into the statement as bare SQL, so the default is a real NULL and a text
        // value has to bring its own quotes. sf_nr is already quoted here.
        run("INSERT INTO pardavimai_h (parh_nr, parh_serija, parh_sf_nr, parh_data, parh_data_dok, parh_kln_id, "
            "parh_aoph_id, parh_spl_id, parh_par_pard, parh_par_pardp, parh_bz_nr) VALUES ('100', 'B', '" + sf_nr +
            "', '20260310', '20260311', 'K2', 'PARD1', '241', 15.01, 18.01, " + bz_nr + ")");
        // The lines point at header id 1, which holds as long as this is the first sale inserted
        // in the test. The third decimals are deliberate: 10.004 and 12.006 round to 10.00 and
        // 12.01, 5.004 and 6.006 to 5.00 and 6.01, while the joint sums 15.008 and 18.012 round to
        // 15.01 and 18.01.
        run("INSERT INTO pardavimai_d (pard_parh_id, pard_tipas, pard_spl_id, pard_parduota, pard_kursas, pard_pard, "
            "pard_pardp, pard_pvm) VALUES (1, 1, '500', 1, 1, 10.004, 12.006, 20), (1, 2, '5001', 1, 1, 5.004, 6.006, 20)");
        // Under mode 0 the document lines yield no rows, so a rounding mode has to be set before a
        // sale can post in full.
        run("UPDATE para SET para_6 = 1");
    }
};

// Follows one sale through its whole life: rows, entry totals and link after posting, then what a
// removal clears and what it keeps.
TEST_F(Documents, SalePostedToTheTemplateAndRemovedAgain) {
    sale();
    db::Value nr = 0;
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_EQ(nr, db::Value(int64_t(1)));
    // The VAT of goods and services is rounded once: 18.01 - 15.01, not 2.01 + 1.01.
    EXPECT_THAT(journal(), ElementsAre("241 D 18.01 PAR B 15||Pirkėjų skolos|1", "500 K 10.00 PAR B 15||Pardavimas|2",
                                       "5001 K 5.00 PAR B 15||Pardavimas|2", "4492 K 3.00 PAR SF||PVM|3"));
    // The rows carry the payer K1, while the document itself must still name K2 afterwards.
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_kln_id = 'K1' AND bzd_parh_id = 1 AND bzd_ivede = 'tester'"), "4");
    // One row of the four carries the client position mark; a sum of 4 would count the same
    // document once for each of its rows.
    EXPECT_EQ(one("SELECT SUM(bzd_kln_poz) FROM bzurnalas_d"), "1");
    EXPECT_EQ(one("SELECT bzd_idata FROM bzurnalas_d WHERE bzd_eilnr = 1"), "2026.03.20 10:00:00");
    // The entry is dated by the posting date, the 10th, and not by the document date, the 11th.
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) + ' ' + CAST(bzh_nr AS varchar(10)) FROM bzurnalas_h"), "2026.03.10 1");
    // The credits are 10.00 + 5.00 + 3.00 = 18.00 against a header of 18.01. The cent left by
    // rounding stays in the entry, as it is far inside the gap that the balance check lets pass
    // without a question.
    EXPECT_EQ(one("SELECT CAST(bzh_debetas AS varchar(20)) + '/' + CAST(bzh_kreditas AS varchar(20)) FROM bzurnalas_h"),
              "18.0100/18.0000");
    EXPECT_EQ(one("SELECT CAST(parh_bzh_id AS varchar(10)) + '|' + parh_bz_nr FROM pardavimai_h"), "1|1");
    EXPECT_EQ(one("SELECT parh_kln_id FROM pardavimai_h"), "K2");

    db::Value zero = 0;
    EXPECT_TRUE(journal::pard_bzurnalas(s, 1, 0, zero));  // removal without a number: nothing at all
    EXPECT_EQ(count("bzurnalas_d"), 4);

    // nr still holds the 1 that the posting handed back, and with a number the removal does its
    // work.
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(one("SELECT parh_bzh_id FROM pardavimai_h"), "null");
    // The link is cleared but the number stays on the document, which lets a later posting without
    // a number take up its own number again. The entry header stays too, with its totals brought
    // back to zero.
    EXPECT_EQ(one("SELECT parh_bz_nr FROM pardavimai_h"), "1");
    EXPECT_EQ(one("SELECT CAST(bzh_debetas AS varchar(20)) FROM bzurnalas_h"), "0.0000");
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_koregavo = 'tester'"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

// Each case changes the selectors of the VAT line alone, so the three amounts come from the same
// sale. Rounding per kind gives 2.01 + 1.01 = 3.02, rounding the joint amounts gives 3.00.
TEST_F(Documents, VatPairRuleOnlyWhenBothVatAmountsAreSelected) {
    struct Case {
        const char* selectors;  // pvm1, pvm2 of the VAT line
        const char* row;
    } cases[] = {
        {"1,0", "4492 K 2.01 PAR SF||PVM|3"},  // 12.01 - 10.00, the goods' VAT alone
        {"0,1", "4492 K 1.01 PAR SF||PVM|3"},  // 6.01 - 5.00, the services' VAT alone
        {"1,1", "4492 K 3.00 PAR SF||PVM|3"},  // 18.01 - 15.01, rounded once
    };
    sale();
    for (const Case& c : cases) {
        // The transaction around each case takes back both the template change and the posting, so
        // the next case starts again from an unposted sale.
        run("BEGIN TRANSACTION");
        // The selectors are read by position in the text: character 0 is pvm1, character 1 the
        // comma and character 2 pvm2. They must stay single digits with one comma between them.
        run(std::string("UPDATE autooperacijos_d SET aopd_pvm1 = ") + c.selectors[0] + ", aopd_pvm2 = " + c.selectors[2] +
            " WHERE aopd_eilnr = 3");
        // With the goods' VAT alone the credit is 17.01, a gap of 1.00 or about 5.6 % of 18.01,
        // and with the services' VAT alone it is 16.01. Both are over the 5 % that pass unasked,
        // so the answer must be ready. The third case, 18.00, asks nothing.
        rec.answer(true);  // the header's 18.01 against less than that
        db::Value nr = 0;
        EXPECT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.selectors << testing::PrintToString(dialogs());
        EXPECT_EQ(journal("bzd_eilnr = 3"), std::vector<std::string>{c.row}) << c.selectors;
        run("ROLLBACK");
    }
}

TEST_F(Documents, TemplatesThatYieldNothingStillLinkAnEntry) {
    sale();
    // A rounding mode outside 1 to 4: the document lines give nothing, the header line still posts;
    // 18.01 against nothing is refused, and the refusal leaves nothing behind.
    run("UPDATE para SET para_6 = 0");
    // The gap is the whole debit, far over 30 %, so the posting is refused outright and no answer
    // is prepared.
    db::Value nr = 0;
    EXPECT_FALSE(journal::pard_bzurnalas(s, 1, 1, nr));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(count("bzurnalas_h"), 0);
    // A template of another kind reads no lines: an entry, the link, no rows.
    run("UPDATE autooperacijos_h SET aoph_kas = 'pirk'");
    // A fresh variable is used so that this posting, like the first, starts without a number. It
    // gets 1, since the refused attempt left no entry that could hold that number.
    db::Value again = 0;
    EXPECT_TRUE(journal::pard_bzurnalas(s, 1, 1, again));
    EXPECT_EQ(again, db::Value(int64_t(1)));
    // The id is compared with the entry's real id and not with a literal 1: an insert that was
    // rolled back still uses up an identity value in SQL Server.
    EXPECT_EQ(one("SELECT CAST(parh_bzh_id AS varchar(5)) FROM pardavimai_h"), one("SELECT MAX(bzh_id) FROM bzurnalas_h"));
    EXPECT_EQ(count("bzurnalas_d"), 0);
}

// Reposting must not pile up rows or entries. The sale keeps its entry while it is alone there and
// moves to a new one as soon as the entry is shared.
TEST_F(Documents, PostingAgainReplacesTheRowsInTheDocumentsOwnEntry) {
    sale();
    db::Value nr = 0;
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr));
    // Posted again without a number: the entry that holds only its rows is its own, also when the
    // posting date moved.
    run("UPDATE pardavimai_h SET parh_data = '20260312'");
    db::Value again = 0;
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, again));
    EXPECT_EQ(again, db::Value(int64_t(1)));
    // Still one entry and four rows: the old rows were replaced, and the entry took the new date,
    // the 12th, instead of a second entry being made for it.
    EXPECT_EQ(count("bzurnalas_h"), 1);
    EXPECT_EQ(count("bzurnalas_d"), 4);
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) + ' ' + CAST(bzh_debetas AS varchar(20)) FROM bzurnalas_h"),
              "2026.03.12 18.0100");
    // Once another document has a row in that entry it is no longer the sale's own: a new number.
    run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas, bzd_debetas) VALUES (1, 'PAG', 1)");
    db::Value third = 0;
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, third)) << testing::PrintToString(dialogs());
    EXPECT_EQ(third, db::Value(int64_t(2)));
    // The sale's four rows left entry 1 and the other document's row stayed. The totals of the
    // entry left behind are recalculated as well, so its debit falls from 18.01 to the 1.00 of
    // that row.
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_bzh_id = 1"), "1");
    EXPECT_EQ(one("SELECT CAST(bzh_debetas AS varchar(20)) FROM bzurnalas_h WHERE bzh_id = 1"), "1.0000");
}

// A removal has to find the rows through the document and not through the number and date it is
// given. Both cases make that lookup miss: one moves the document's date after posting, the other
// passes number 8, which no entry has.
TEST_F(Documents, RemovalTakesTheRowsWhereverTheyAreAndMakesNoEntry) {
    struct Case {
        const char* name;
        const char* later;  // what changed between the posting and the removal
        db::Value number;   // the number the removal is given
    } cases[] = {
        {"a later posting date", "UPDATE pardavimai_h SET parh_data = '20260315'", int64_t(1)},
        {"another number", "", int64_t(8)},
    };
    sale();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        // Another document's row keeps the entry after the sale's rows leave it.
        run("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (1, '20260310')");
        // MAX(bzh_id) picks up the entry just inserted. A literal id would fail in the second
        // case, because the rollback of the first does not give its identity value back.
        run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas, bzd_spl_id, bzd_debetas, bzd_kreditas) "
            "SELECT MAX(bzh_id), 'PAG', '500', 5, 0 FROM bzurnalas_h UNION ALL "
            "SELECT MAX(bzh_id), 'PAG', '241', 0, 5 FROM bzurnalas_h");
        // Number 1 on the 10th matches the entry made above in number and date, so the sale's rows
        // join it and no second entry appears.
        db::Value nr = int64_t(1);
        ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.name << testing::PrintToString(dialogs());
        if (*c.later) run(c.later);
        // The removal gets a copy so that the case's own number stays as the reference for
        // checking that it was handed back unchanged.
        db::Value given = c.number;
        EXPECT_TRUE(journal::pard_bzurnalas(s, 1, 0, given)) << c.name << testing::PrintToString(dialogs());
        EXPECT_EQ(given, c.number) << c.name;
        // A count of 2 would mean that the removal made an entry for a number or date it did not
        // find. The totals 5/5 show that the other document's rows survived and that the sums were
        // taken again without the sale.
        EXPECT_EQ(count("bzurnalas_h"), 1) << c.name;
        EXPECT_EQ(one("SELECT CAST(bzh_debetas AS varchar(20)) + '/' + CAST(bzh_kreditas AS varchar(20)) FROM bzurnalas_h"),
                  "5.0000/5.0000")
            << c.name;
        EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_parh_id = 1"), "0") << c.name;
        EXPECT_EQ(one("SELECT parh_bzh_id FROM pardavimai_h"), "null") << c.name;
        run("ROLLBACK");
    }
}

// Unlike a sale, whose rows go to the payer, the rows of this return carry the client K2 itself.
TEST_F(Documents, SaleReturnPostsItsOwnAmountsOnly) {
    add_template("PG1", "pardg",
                 {"1, 1, 1, NULL, 1,1,0,0, 1,1,0,0, 0,0,0,0, 2, 1, 2, '', 1, ''",
                  "2, 2, 1, NULL, 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 3, 'Grąžinimas', 1, ''",
                  "3, 2, 0, NULL, 0,0,0,0, 1,0,0,0, 0,0,0,0, 1, 2, 3, 'PVM', 0, ''",
                  "4, 1, 1, NULL, 0,1,0,0, 0,1,0,0, 0,0,0,0, 1, 2, 2, '', 1, ''"});
    run("INSERT INTO pardavimaig_h (pargh_nr, pargh_serija, pargh_sf_nr, pargh_data, pargh_data_dok, pargh_kln_id, "
        "pargh_aoph_id, pargh_spl_id, pargh_gra_pard, pargh_gra_pardp) VALUES ('7', 'G', '', '20260312', '20260312', 'K2', "
        "'PG1', '241', 100, 121)");  // a series without an invoice number: the number is the series
    // Two units at 50 and 60.5 give 100 net and 121 gross, so the VAT row gets 21.00 and the two
    // debits meet the header's credit of 121.00.
    run("INSERT INTO pardavimaig_d (pargd_pargh_id, pargd_spl_id, pargd_grazinta, pargd_kursas, pargd_gkaina, pargd_gkainap, "
        "pargd_pvm) VALUES (1, '500', 2, 1, 50, 60.5, 21)");
    run("UPDATE para SET para_104 = 2");
    db::Value nr = 0;
    ASSERT_TRUE(journal::pardg_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    // Line 3 has no account of its own and takes the group's in hand; line 4 selects only the second
    // amounts, which a return does not have.
    EXPECT_THAT(journal(), ElementsAre("241 K 121.00 PAG G||Pirkėjų skolos|1", "500 D 100.00 PAG G||Grąžinimas|2",
                                       "500 D 21.00 PAG ||PVM|3"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_kln_id = 'K2' AND bzd_pargh_id = 1"), "3");
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) FROM bzurnalas_h"), "2026.03.12");
    ASSERT_TRUE(journal::pardg_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(one("SELECT pargh_bzh_id FROM pardavimaig_h"), "null");
}

TEST_F(Documents, ServiceOrderPostsAndRemovesEvenWithoutAnAccount) {
    add_template("SV1", "serv",
                 {"1, 1, 1, NULL, 1,0,0,0, 1,0,0,0, 0,0,0,0, 1, 2, 2, '', 1, ''",
                  "2, 2, 1, NULL, 1,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Servisas', 1, ''",
                  "3, 2, 0, '4492', 0,0,0,0, 1,1,0,0, 0,0,0,0, 2, 1, 3, 'PVM', 1, ''",
                  "4, 1, 1, NULL, 0,0,1,1, 0,0,1,1, 0,0,0,0, 1, 2, 2, '', 1, ''"});
    run("INSERT INTO servisas_h (serh_nr, serh_serija, serh_sf_nr, serh_data, serh_data_dok, serh_kln_id, serh_aoph_id, "
        "serh_spl_id, serh_obj_id, serh_pard, serh_pardp) VALUES ('9', 'A', '31', '20260313', '20260313', 'K2', 'SV1', '241', "
        "'O1', 50, 60.5)");
    run("INSERT INTO servisas_d (serd_serh_id, serd_tipas, serd_spl_id, serd_kiekis, serd_kursas, serd_pard, serd_pardp, "
        "serd_pvm) VALUES (1, 1, '500', 1, 1, 20, 24.2, 21), (1, 2, '5001', 2, 1, 15, 18.15, 21)");
    db::Value nr = 0;
    ASSERT_TRUE(journal::serv_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("241 D 60.50 SER A 31||Pirkėjų skolos|1", "500 K 20.00 SER A 31||Servisas|2",
                                       "5001 K 30.00 SER A 31||Servisas|2", "4492 K 10.50 SER A 31||PVM|3"));
    // The object of the order goes to the header's row alone; the three rows made from the lines
    // have none.
    EXPECT_EQ(one("SELECT bzd_obj_id FROM bzurnalas_d WHERE bzd_eilnr = 1"), "O1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_obj_id IS NULL"), "3");
    // A template line without an account stops a posting but not a removal.
    run("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_eilnr, aopd_hiddet, aopd_grup, aopd_suma1, aopd_teig_debkre) "
        "VALUES ('SV1', 0, 1, 0, 1, 1)");
    // The added template line has order 0, no account and no group, so no earlier line can lend it
    // one. With the header's account gone too, a removal that looked up accounts the way a posting
    // does would stop here.
    run("UPDATE servisas_h SET serh_spl_id = NULL");
    ASSERT_TRUE(journal::serv_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
}

TEST_F(Documents, PurchaseWithSelfAssessedVat) {
    add_template("PI1", "pirk",
                 {"1, 1, 1, NULL, 1,0,0,0, 1,0,0,0, 0,0,0,0, 2, 1, 2, '', 1, ''",
                  "2, 2, 1, NULL, 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 3, 'Prekės', 1, ''",
                  "3, 2, 0, '2441', 0,0,0,0, 1,0,0,0, 0,0,0,0, 1, 2, 3, 'PVM', 1, ''",
                  "4, 2, 0, '2441', 0,0,0,0, 0,0,0,0, 1,0,0,0, 1, 2, 3, 'Atvirkštinis PVM', 1, ''",
                  "5, 2, 0, '4492', 0,0,0,0, 0,0,0,0, 1,0,0,0, 2, 1, 3, 'Atvirkštinis PVM', 1, ''"});
    run("INSERT INTO pirkimai_h (pirh_nr, pirh_serija, pirh_sf_nr, pirh_data, pirh_data_dok, pirh_kln_id, pirh_aoph_id, "
        "pirh_spl_id, pirh_pir_pirk, pirh_pir_pirkp) VALUES ('P1', 'TT', '555', '20260314', '20260314', 'T1', 'PI1', '443', "
        "100, 121)");
    run("INSERT INTO pirkimai_d (pird_pirh_id, pird_tipas, pird_spl_id, pird_kiekis, pird_kursas, pird_pirk, pird_pirkp) "
        "VALUES (1, 1, '201', 10, 1, 10, 12.1)");
    db::Value nr = 0;
    ASSERT_TRUE(journal::pirk_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    EXPECT_THAT(journal(), ElementsAre("443 K 121.00 PIR TT 555||Skolos tiekėjams|1", "201 D 100.00 PIR TT 555||Prekės|2",
                                       "2441 D 21.00 PIR TT 555||PVM|3", "2441 D 21.00 PIR TT 555||Atvirkštinis PVM|4",
                                       "4492 K 21.00 PIR TT 555||Atvirkštinis PVM|5"));
    EXPECT_EQ(one("SELECT SUM(bzd_kln_poz) FROM bzurnalas_d WHERE bzd_kln_id = 'T1'"), "1");
    ASSERT_TRUE(journal::pirk_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
}

TEST_F(Documents, PurchaseVatDifferenceGoesToTheLargerAmount) {
    // Goods net 10.00 gross 12.104, services net 20.00 gross 24.204: 2.10 + 4.20, joint 6.31. A line
    // that selects one of the two VAT amounts takes it as it is.
    add_template("PI2", "pirk",
                 {"1, 2, 0, '2441', 0,0,0,0, 1,1,0,0, 0,0,0,0, 1, 2, 0, '', 0, ''",
                  "2, 1, 0, '443', 1,0,0,0, 1,0,0,0, 0,0,0,0, 2, 1, 0, '', 0, ''",
                  "3, 2, 0, '201', 1,1,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 0, '', 0, ''",
                  "4, 2, 0, '6000', 0,1,0,0, 0,1,0,0, 0,0,0,0, 2, 1, 0, '', 0, ''"});
    run("INSERT INTO pirkimai_h (pirh_nr, pirh_data, pirh_kln_id, pirh_aoph_id, pirh_spl_id, pirh_pir_pirk, pirh_pir_pirkp) "
        "VALUES ('P2', '20260314', 'T1', 'PI2', '443', 10.01, 12.10)");
    run("INSERT INTO pirkimai_d (pird_pirh_id, pird_tipas, pird_spl_id, pird_kiekis, pird_kursas, pird_pirk, pird_pirkp) "
        "VALUES (1, 1, '201', 1, 1, 10, 12.104), (1, 2, '201', 1, 1, 20, 24.204)");
    run("UPDATE para SET para_104 = 3");
    db::Value nr = 0;
    ASSERT_TRUE(journal::pirk_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    // The header's net and gross are kept in cents: 10.01 and the gap 2.09.
    EXPECT_THAT(journal(), ElementsAre("2441 D 6.31 PIR |||1", "443 K 12.10 PIR |||2", "201 D 30.00 PIR |||3",
                                       "6000 K 24.20 PIR |||4"));
}

// A header line that selects net and VAT gets the rounded net plus the rounded gap. For the
// consignment totals that is 1.00 + 0.21 = 1.21 (the gap is 0.214), whereas rounding the gross
// 1.218 would give 1.22.
TEST_F(Documents, HeaderVatIsTheGapRoundedOnce) {
    struct Case {
        const char* name;
        const char* kind;
        const char* selectors;  // suma1..4, pvm1..4 of the header line
        const char* totals;     // the header's columns
        const char* row;
    } cases[] = {
        // The purchase and cost totals are kept in cents, the consignment ones in finer units.
        {"purchase", "pirk", "1,0,0,0, 1,0,0,0", "pirh_pir_pirk = 10.01, pirh_pir_pirkp = 12.10", "201 D 12.10 PIR |||1"},
        {"cost", "pirk", "0,0,1,0, 0,0,1,0", "pirh_pir_savik = 20.01, pirh_pir_savikp = 24.22", "201 D 24.22 PIR |||1"},
        {"consignment received", "pirkk", "0,0,1,0, 0,0,1,0", "pirh_gau_pirk = 1.004, pirh_gau_pirkp = 1.218",
         "201 D 1.21 PIR |||1"},
        {"consignment returned", "pirkk", "0,0,0,1, 0,0,0,1", "pirh_gra_pirk = 1.004, pirh_gra_pirkp = 1.218",
         "201 D 1.21 PIR |||1"},
    };
    // The header names template PH before it exists. Each case adds PH with its own kind and
    // selectors and rolls it back, which frees the code for the next case.
    run("INSERT INTO pirkimai_h (pirh_nr, pirh_data, pirh_kln_id, pirh_aoph_id, pirh_spl_id) "
        "VALUES ('P3', '20260314', 'T1', 'PH', '443')");
    run("UPDATE para SET para_104 = 3");
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        // The same amount on the other side, so that the posting balances.
        add_template("PH", c.kind,
                     {std::string("1, 1, 0, '201', ") + c.selectors + ", 0,0,0,0, 1, 2, 0, '', 0, ''",
                      std::string("2, 1, 0, '443', ") + c.selectors + ", 0,0,0,0, 2, 1, 0, '', 0, ''"});
        run(std::string("UPDATE pirkimai_h SET ") + c.totals);
        db::Value nr = 0;
        EXPECT_TRUE(journal::pirk_bzurnalas(s, 1, 1, nr)) << c.name << testing::PrintToString(dialogs());
        // at(0) throws when the posting wrote no rows, so a failed case ends the test instead of
        // reading past the end of an empty list.
        EXPECT_EQ(journal().at(0), c.row) << c.name;
        run("ROLLBACK");
    }
}

// The first amounts hold the return value and the second ones the purchase value. The return value
// is 2 x 10 x 3.4528 = 69.056, so 69.06. The purchase value is 2 x 10 + 15 = 35.00 net and 2 x
// 12.10 + 18.15 = 42.35 gross, leaving 7.35 of VAT.
TEST_F(Documents, PurchaseReturnReturnsAtItsPrices) {
    add_template("PG2", "pirkg",
                 {"1, 1, 1, NULL, 0,1,0,0, 0,1,0,0, 0,0,0,0, 1, 2, 2, '', 1, ''",
                  "2, 2, 1, NULL, 0,1,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Grąžinta', 1, ''",
                  "3, 2, 0, '2441', 0,0,0,0, 0,1,0,0, 0,0,0,0, 2, 1, 3, 'PVM', 1, ''",
                  "4, 2, 0, '6000', 0,0,0,1, 0,0,0,1, 0,0,0,1, 2, 1, 3, 'Ketvirtos sumos', 1, ''",
                  "5, 2, 0, '6000', 1,0,0,0, 0,0,0,0, 0,0,0,0, 1, 2, 3, 'Kursas', 1, ''",
                  "6, 2, 0, '6000', 1,0,0,0, 0,0,0,0, 0,0,0,0, 2, 1, 3, 'Kursas', 1, ''"});
    run("INSERT INTO pirkimaig_h (pirgh_nr, pirgh_serija, pirgh_sf_nr, pirgh_data, pirgh_data_dok, pirgh_kln_id, "
        "pirgh_aoph_id, pirgh_spl_id, pirgh_gra_gkaina, pirgh_gra_gkainap) VALUES ('R1', 'GR', '8', '20260315', "
        "'20260316', 'T1', 'PG2', '443', 69.06, 83.56)");
    // Bought at 10.00 / 12.10 (2 units, returned at 10.00 in a currency of rate 3.4528) and at 15.00 /
    // 18.15 (1 unit): the purchase values 35.00 and 7.35, the return value 69.06.
    run("INSERT INTO pirkimaig_d (pirgd_pirgh_id, pirgd_spl_id, pirgd_grazinta, pirgd_kursas, pirgd_gkaina, pirgd_gkainap, "
        "pirgd_pirk, pirgd_pirkp) VALUES (1, '201', 2, 3.4528, 10, 12.1, 10, 12.1), (1, '201', 1, 1, 0, 0, 15, 18.15)");
    run("UPDATE para SET para_104 = 4");
    db::Value nr = 0;
    ASSERT_TRUE(journal::pirkg_bzurnalas(s, 1, 1, nr)) << testing::PrintToString(dialogs());
    // The fourth amounts do not exist for a return: line 4 writes nothing.
    EXPECT_THAT(journal(), ElementsAre("443 D 42.35 PIG GR 8||Skolos tiekėjams|1", "201 K 35.00 PIG GR 8||Grąžinta|2",
                                       "2441 K 7.35 PIG GR 8||PVM|3", "6000 D 69.06 PIG GR 8||Kursas|5",
                                       "6000 K 69.06 PIG GR 8||Kursas|6"));
    EXPECT_EQ(one("SELECT CONVERT(char(10), bzh_data, 102) FROM bzurnalas_h"), "2026.03.16");  // 4: the document date
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_obj_id IS NOT NULL"), "0");
    ASSERT_TRUE(journal::pirkg_bzurnalas(s, 1, 0, nr));
    EXPECT_TRUE(journal().empty());
}

// The three refusals come from the template, the date and the account. Each must show its own
// message, once and with nothing else, and leave neither an entry nor rows.
TEST_F(Documents, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        const char* setup;
        const char* message;
    } cases[] = {
        {"no template", "UPDATE pardavimai_h SET parh_aoph_id = NULL", "Nenurodyta autooperacija, perkelti negalima"},
        {"closed period", "UPDATE pardavimai_h SET parh_data = '20190505'",
         "Operacijos perkėlimo data patenka į uždarytą arba nesamą periodą\nVeiksmas negalimas"},
        {"no account", "UPDATE pardavimai_h SET parh_spl_id = NULL",
         "Neprivestas sąskaitų plano kodas\rPerkelti į bendrą žurnalą negalima."},
    };
    sale();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        run(c.setup);
        // Clears the dialogs of the case before; without it the exact match on a single message
        // would fail from the second case on.
        rec.reset();
        db::Value nr = 0;
        EXPECT_FALSE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.name;
        EXPECT_EQ(count("bzurnalas_h"), 0) << c.name;
        EXPECT_EQ(count("bzurnalas_d"), 0) << c.name;
        EXPECT_THAT(dialogs(), ElementsAre(c.message)) << c.name;
        run("ROLLBACK");
    }
}

// Each setup breaks a different statement of the posting. Whichever fails, the function has to
// return false and leave no entry header and no number on the document. SQL Server can roll back
// schema changes, so the ROLLBACK also restores the dropped and renamed objects for the next case.
TEST_F(Documents, FailedStatementsLeaveNoHalfEntry) {
    struct Case {
        const char* name;
        const char* setup;  // what the database lacks or refuses
    } cases[] = {
        {"totals procedure", "DROP PROCEDURE p_bzh_suma"},
        {"row column of 7.55", "EXEC sp_rename 'bzurnalas_d.bzd_eilnr', 'bzd_eilnr_x', 'COLUMN'"},
        {"template order of 7.55", "EXEC sp_rename 'autooperacijos_d.aopd_eilnr', 'aopd_eilnr_x', 'COLUMN'"},
        {"document link", "ALTER TABLE pardavimai_h DROP CONSTRAINT FK_pardavimai_h_bzurnalas_h_parh_bzh_id\n"
                          "DROP INDEX pardavimai_h.parh_bzh_id\nALTER TABLE pardavimai_h DROP COLUMN parh_bzh_id"},
        {"journal", "DROP VIEW v_bzurnal\nDROP TABLE bzurnalas_d"},
    };
    sale();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        run(c.setup);
        rec.reset();
        db::Value nr = 0;
        EXPECT_FALSE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.name;
        EXPECT_EQ(count("bzurnalas_h"), 0) << c.name;
        EXPECT_EQ(one("SELECT COUNT(*) FROM pardavimai_h WHERE parh_bz_nr IS NOT NULL"), "0") << c.name;
        // The failure must also be reported as an SQL error and not just as a false result.
        EXPECT_GE(sql_errors(), 1u) << c.name;
        run("ROLLBACK");
    }
    // The rows are counted after the loop because the last case drops this table, and a count
    // inside that case would itself fail. It also shows that the rollback brought the table back.
    EXPECT_EQ(count("bzurnalas_d"), 0);
}

// A number given by the caller is used as it is. Without one the posting may join a summing entry,
// take the document's own number, or take the highest number in use plus one, as with 40 giving
// 41. An entry is found by number and date together, so number 7 may stand on both the 9th and the
// 10th.
TEST_F(Documents, EntryNumbers) {
    struct Case {
        const char* name;
        const char* setup;
        // 0 and the empty text both mean that no number is given. A given text is read back
        // unchanged: "007" stays "007" though the entry bears 7.
        db::Value given;
        // With sumuoti set, the sale joins an entry of its date that holds rows of its own kind,
        // PAR. With nesumuoti_sf also set, a sale that has an invoice number, here 15, stays out
        // and gets a new entry.
        int64_t sumuoti, nesumuoti_sf;
        // The document's own number counts when it is plain digits above zero, so '0' and '1e3'
        // are passed over. It is dropped for a new one when another document's rows stand under
        // it, but an empty entry with that number is taken over and dated anew, from 2025 to the
        // 10th.
        db::Value expected_nr;  // what the caller reads back
        const char* entry;      // number and date of the sale's entry
        int64_t entries;        // entries afterwards
    } cases[] = {
        {"given, none of it", "", int64_t(7), 0, 0, int64_t(7), "7 2026.03.10", 1},
        {"given as text, found on the date", "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (7, '20260310')", "007", 0, 0,
         "007", "7 2026.03.10", 1},
        {"given, found on another date", "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (7, '20260309')", int64_t(7), 0, 0,
         int64_t(7), "7 2026.03.10", 2},
        {"summing entry", "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (40, '20260310') "
                          "INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas) SELECT MAX(bzh_id), 'PAR' FROM bzurnalas_h",
         int64_t(0), 1, 0, int64_t(40), "40 2026.03.10", 1},
        {"summing skips a sale with an invoice number", "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (40, '20260310') "
                                                          "INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas) SELECT MAX(bzh_id), 'PAR' FROM bzurnalas_h",
         int64_t(0), 1, 1, int64_t(41), "41 2026.03.10", 2},
        {"summing joins no entry of another kind", "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (40, '20260310') "
                                                   "INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas) SELECT MAX(bzh_id), 'PAG' FROM bzurnalas_h",
         int64_t(0), 1, 0, int64_t(41), "41 2026.03.10", 2},
        {"own number", "UPDATE pardavimai_h SET parh_bz_nr = '00123'", int64_t(0), 0, 0, "00123", "123 2026.03.10", 1},
        {"own number 0", "UPDATE pardavimai_h SET parh_bz_nr = '0'", int64_t(0), 0, 0, int64_t(1), "1 2026.03.10", 1},
        {"own number with e", "UPDATE pardavimai_h SET parh_bz_nr = '1e3'", int64_t(0), 0, 0, int64_t(1), "1 2026.03.10", 1},
        {"own number in use", "UPDATE pardavimai_h SET parh_bz_nr = '5' "
                              "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (5, '20250101') "
                              "INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas) SELECT MAX(bzh_id), 'PAG' FROM bzurnalas_h",
         "", 0, 0, int64_t(6), "6 2026.03.10", 2},
        {"own number borne by an empty entry", "UPDATE pardavimai_h SET parh_bz_nr = '5' "
                                               "INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (5, '20250101')",
         "", 0, 0, int64_t(5), "5 2026.03.10", 1},
    };
    sale();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        if (*c.setup) run(c.setup);
        run("UPDATE autooperacijos_h SET aoph_sumuoti = " + std::to_string(c.sumuoti) +
            ", aoph_nesumuoti_sf = " + std::to_string(c.nesumuoti_sf));
        db::Value nr = c.given;
        EXPECT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.name << testing::PrintToString(dialogs());
        EXPECT_EQ(nr, c.expected_nr) << c.name;
        // The entry is reached through the sale's link, so this checks the link as well as the
        // number and date, even where two entries bear the same number.
        EXPECT_EQ(one("SELECT CAST(h.bzh_nr AS varchar(10)) + ' ' + CONVERT(char(10), h.bzh_data, 102) FROM bzurnalas_h h "
                      "JOIN pardavimai_h p ON p.parh_bzh_id = h.bzh_id"),
                  c.entry)
            << c.name;
        EXPECT_EQ(count("bzurnalas_h"), c.entries) << c.name;
        run("ROLLBACK");
    }
}

// The gap is measured against the debit: up to 5 % passes, up to 30 % asks, and more is refused.
// Both limits belong to the milder side, as 105.00 and 130.00 show. Against a zero debit a single
// cent is refused, while 0.004 rounds away. Negative totals are compared by size, so -100 and -104
// pass.
TEST(BalanceCheck, Thresholds) {
    struct Case {
        const char* debit;
        const char* credit;
        bool asked;
        bool refused;
    } cases[] = {
        {"100.00", "105.00", false, false}, {"100.00", "105.01", true, false}, {"100.00", "130.00", true, false},
        {"100.00", "130.01", false, true},  {"100.00", "94.99", true, false},  {"0", "0.01", false, true},
        {"0", "0.004", false, false},        {"-100", "-104", false, false},
    };
    for (const Case& c : cases) {
        ui::Recording rec;
        // The check works on the figures it is handed, so a session without a database connection
        // is enough.
        tk::Session s(nullptr, rec, rec);
        rec.answer(true);
        journal::detail::Balance b{true, db::Decimal::of(c.debit), db::Decimal::of(c.credit)};
        bool ok = journal::detail::balance_ok(s, b, {"R", "Q"}, true);
        EXPECT_EQ(ok, !c.refused) << c.debit << " " << c.credit;
        std::vector<ui::Dialog> shown = rec.dialogs();
        EXPECT_EQ(shown.size(), (c.asked || c.refused) ? 1u : 0u) << c.debit << " " << c.credit;
        if (c.asked) {
            EXPECT_EQ(shown[0].kind, ui::DialogKind::Question);
        }
    }
    // The texts, and "Ne" refusing.
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    rec.answer(false);
    journal::detail::Balance b{true, db::Decimal::of("100"), db::Decimal::of("110")};
    // The gap of 10 % leads to the question, and answering no makes the check fail. The last
    // argument picks the closing sentence: false asks about taking out of the journal, true about
    // posting to it.
    EXPECT_FALSE(journal::detail::balance_ok(s, b, {"R", "Q"}, false));
    EXPECT_EQ(rec.dialogs().at(0).text, "Q\n       100.0000                 110.0000\nAr fiksuoti išėmimą iš bendro žurnalo?");
    // The purchase refuses on the unrounded gap: 130.004 against 100.
    journal::detail::Balance p{true, db::Decimal::of("100"), db::Decimal::of("130.004")};
    // With the third setting on, the gap of 30.004 is over the limit of 30 and refused. Rounded to
    // 130.00 it would still be a question, so the text R and not Q is what proves the difference.
    EXPECT_FALSE(journal::detail::balance_ok(s, p, {"R", "Q", true}, true));
    EXPECT_EQ(rec.dialogs().back().text, "R\n       100.0000                 130.0040");
    // Nothing found for the number: the check passes.
    EXPECT_TRUE(journal::detail::balance_ok(s, journal::detail::Balance{}, {"R", "Q"}, true));
}

// A run without a user must not wait for an answer. The host's answers are looked up by the
// context set beforehand. Where none is prepared, the question ends in ui::Stop, so the caller
// gets neither a yes nor a no.
TEST(BalanceCheck, UnattendedRunTakesTheAnswerOfTheHost) {
    ui::Recording console;
    ui::UnattendedDialogs dialogs(console, ui::Answers{{"5.38", true}});
    dialogs.set_context("5.38");
    tk::Session s(nullptr, console, dialogs);
    journal::detail::Balance b{true, db::Decimal::of("100"), db::Decimal::of("110")};
    EXPECT_TRUE(journal::detail::balance_ok(s, b, {"R", "Q"}, true));
    ui::UnattendedDialogs without(console, ui::Answers{});
    tk::Session t(nullptr, console, without);
    EXPECT_THROW(journal::detail::balance_ok(t, b, {"R", "Q"}, true), ui::Stop);
}

// The balance is judged after the rows are worked out, so a refusal has to undo work already done.
// 180 against 18 is over 30 % and refused at once; 20 against 18 is 10 % and becomes a question.
TEST_F(Documents, BalanceRefusedOrNotConfirmedLeavesNothing) {
    struct Case {
        const char* name;
        const char* amounts;  // the header's net and gross against the lines' 18.00 of credit
        bool answer;          // to the question, when it is asked
        const char* dialog;
    } cases[] = {
        {"refused", "parh_par_pard = 150, parh_par_pardp = 180", false,
         "Bendram žurnale netinka debeto ir kredito balansas (Pardavimas (1))\n       180.0000                  18.0000"},
        {"asked and answered Ne", "parh_par_pard = 15.01, parh_par_pardp = 20", false,
         "Bendram žurnale netinka debeto ir kredito balansas (Pardavimas (2))\n        20.0000                  18.0000\n"
         "Ar fiksuoti perkėlimą į bendrą žurnalą?"},
    };
    sale();
    for (const Case& c : cases) {
        run("BEGIN TRANSACTION");
        run(std::string("UPDATE pardavimai_h SET ") + c.amounts);
        rec.reset();
        rec.answer(c.answer);
        db::Value nr = 0;
        EXPECT_FALSE(journal::pard_bzurnalas(s, 1, 1, nr)) << c.name;
        EXPECT_THAT(dialogs(), ElementsAre(c.dialog)) << c.name;
        EXPECT_EQ(count("bzurnalas_d"), 0) << c.name;
        EXPECT_EQ(count("bzurnalas_h"), 0) << c.name;
        // Both the number and the link must be empty again, or a later posting would take the sale
        // for one that already has an entry.
        EXPECT_EQ(one("SELECT ISNULL(parh_bz_nr, 'null') + '|' + ISNULL(CAST(parh_bzh_id AS varchar(5)), 'null') "
                      "FROM pardavimai_h"),
                  "null|null")
            << c.name;
        run("ROLLBACK");
    }
    // A removal answered "Ne" takes nothing out either.
    db::Value nr = 0;
    // The plain sale, 18.01 against 18.00, posts without a question. The rows added next belong to
    // another document and are out of balance by themselves.
    ASSERT_TRUE(journal::pard_bzurnalas(s, 1, 1, nr));
    run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas, bzd_spl_id, bzd_debetas, bzd_kreditas) "
        "SELECT parh_bzh_id, 'PAG', '241', 100, 0 FROM pardavimai_h UNION ALL "
        "SELECT parh_bzh_id, 'PAG', '500', 0, 110 FROM pardavimai_h");
    // The rows above were inserted directly, so the entry's stored totals have to be brought up to
    // date before the removal is tried.
    run("DECLARE @e int\nSELECT @e = parh_bzh_id FROM pardavimai_h\nEXEC p_bzh_suma @e, 0");
    rec.reset();
    rec.answer(false);
    EXPECT_FALSE(journal::pard_bzurnalas(s, 1, 0, nr));
    // The question shows 100 and 110, which is what would remain without the sale's rows, and not
    // the 118.01 and 128.00 that stand there before the removal.
    EXPECT_THAT(dialogs(), ElementsAre("Bendram žurnale netinka debeto ir kredito balansas (Pardavimas (2))\n"
                                       "       100.0000                 110.0000\nAr fiksuoti išėmimą iš bendro žurnalo?"));
    // The sale's four rows and the two added ones are all still there, and the link is kept with
    // them.
    EXPECT_EQ(count("bzurnalas_d"), 6);
    EXPECT_EQ(one("SELECT COUNT(*) FROM pardavimai_h WHERE parh_bzh_id IS NOT NULL"), "1");
}

}  // namespace
}  // namespace journal_test
