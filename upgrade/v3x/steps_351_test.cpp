// What step 3.51 leaves: settled parts, the re-posting of settling payments checked row by row
// against the old journal, the transaction of each payment, the employees of service lines, the
// rewritten texts and templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "upgrade/journal/journal.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Every row of a payment in the old journal: entry, date, account, debit, credit, client,
// settlement flag.
Rows payment_rows(Bench& b, const std::string& mokh) {
    return b.rows("SELECT RTRIM(bz_nr), CONVERT(char(10), bz_data, 102), RTRIM(bz_spl_id), bz_debetas, bz_kreditas, "
                  "RTRIM(bz_kln_id), bz_sudengimas FROM bzurnalas WHERE bz_mokh_id = '" + mokh +
                  "' ORDER BY bz_spl_id, bz_sudengimas, bz_debetas");
}

// Per account, what a payment's rows post (debit minus credit); and its two totals.
Rows sums(Bench& b, const std::string& mokh) {
    return b.rows("SELECT RTRIM(bz_spl_id), SUM(bz_debetas - bz_kreditas) FROM bzurnalas WHERE bz_mokh_id = '" + mokh +
                  "' GROUP BY bz_spl_id ORDER BY 1");
}
std::string totals(Bench& b, const std::string& mokh) {
    return b.value("SELECT CAST(SUM(bz_debetas) AS varchar(20)) + '/' + CAST(SUM(bz_kreditas) AS varchar(20)) FROM "
                   "bzurnalas WHERE bz_mokh_id = '" + mokh + "'");
}

// The rows of the journal, key by key, that a step leaves untouched.
Rows whole_rows(Bench& b, const std::string& where) {
    return b.rows("SELECT RTRIM(bz_id), RTRIM(bz_nr), RTRIM(bz_spl_id), bz_debetas, bz_kreditas, RTRIM(bz_turinys) FROM "
                  "bzurnalas WHERE " + where + " ORDER BY bz_id");
}

bool printed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(V3x351, TheDemoFirmsSettlingPaymentIsRepostedUnderItsEntryWithTheSameSums) {
    Bench b(Before{"3.51"});
    const std::string sale_client = b.value("SELECT RTRIM(mokh_kln_id) FROM mokejimai_h WHERE mokh_id = 'D351A'");
    const std::string supplier = b.value("SELECT RTRIM(bz_kln_id) FROM bzurnalas WHERE bz_id = '9351003'");
    const Rows before = sums(b, "D351A");
    const std::string before_totals = totals(b, "D351A");
    const Rows kept = whole_rows(b, "bz_mokh_id IN ('D351B', '9322001', '9322002')");
    const std::string last_key = b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bzurnalas'");
    std::vector<std::string> lines = b.run("3.51");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("NETINKA", 0) == 0; }),
              0);

    // Settled parts: 100 against 60 settles 60 of each; equal sides settle every line whole; the
    // smaller side whole, the larger one up to it.
    EXPECT_EQ(b.rows("SELECT RTRIM(mokd_id), mokd_sudengta FROM mokejimai_d WHERE mokd_mokh_id IN ('D351A', 'D351B', "
                     "'9322001', '9322002') ORDER BY mokd_id"),
              (Rows{"9322001|250.0000", "9322002|40.0000", "9322003|260.0000", "9322004|50.0000", "9322005|80.0000",
                    "9322006|80.0000", "D351A1|60.0000", "D351A2|60.0000", "D351B1|60.0000", "D351B2|60.0000"}));

    // The re-posted payment: the same entry and date, the same sums per account and in total, the
    // settled 60 now on rows of their own, flagged; the old rows gone, the new ones keyed from the
    // journal's counter.
    EXPECT_EQ(payment_rows(b, "D351A"),
              (Rows{"D351-1|2013.12.10|241|0.00|40.00|" + sale_client + "|0",
                    "D351-1|2013.12.10|241|0.00|60.00|" + sale_client + "|1",
                    "D351-1|2013.12.10|271|40.00|0.00|" + sale_client + "|0",
                    "D351-1|2013.12.10|443|60.00|0.00|" + supplier + "|1"}));
    EXPECT_EQ(sums(b, "D351A"), before);
    EXPECT_EQ(totals(b, "D351A"), before_totals);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_mokh_id = 'D351A' AND CAST(bz_id AS int) <= " + last_key),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_nr = 'D351-1'"), "4");
    // The settlement rows name their own documents and, in their text, those settled against.
    EXPECT_EQ(b.rows("SELECT RTRIM(bz_dok_nr) + '|' + RTRIM(bz_turinys) FROM bzurnalas WHERE bz_mokh_id = 'D351A' AND "
                     "bz_sudengimas = 1 ORDER BY bz_spl_id"),
              (Rows{"SF-351|Operacijos sudengtos su dokumentais: TSF-351",
                    "TSF-351|Operacijos sudengtos su dokumentais: SF-351"}));

    // With a row on the advances received, and without journal rows: left as they were.
    EXPECT_EQ(whole_rows(b, "bz_mokh_id IN ('D351B', '9322001', '9322002')"), kept);

    // Nothing of it is done again: no payment is left with unsettled lines on both sides.
    const Rows after = whole_rows(b, "bz_mokh_id IS NOT NULL");
    const std::string template_lines = b.value("SELECT COUNT(*) FROM autooperacijos_d");
    b.run("3.51");
    EXPECT_EQ(whole_rows(b, "bz_mokh_id IS NOT NULL"), after);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d"), template_lines);
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// A settling payment of the fixture: 100 received for the firm's first sale, 60 paid for its first
// purchase, through op_kasa, with the given rows (account, debit, credit) under entry `nr`.
void settling_payment(Bench& b, const std::string& id, const std::string& nr,
                      const std::vector<std::vector<std::string>>& rows) {
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_data, mokh_pajamos, mokh_islaidos, mokh_spl_id, "
           "mokh_aoph_id, mokh_turinys) VALUES ('" + id + "', '" + id + "', 1, '20131210', 100, 60, '271', 'op_kasa', "
           "'Užskaita')");
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, mokd_dok_nr, "
           "mokd_moko_id, mokd_parh_id, mokd_pirh_id) SELECT '" + id + "P', '" + id + "', 100, 0, '241', 'SF', 22, "
           "MIN(parh_id), NULL FROM pardavimai_h UNION ALL SELECT '" + id + "T', '" + id + "', 0, 60, '443', 'TSF', 22, "
           "NULL, MIN(pirh_id) FROM pirkimai_h");
    int k = 0;
    for (const auto& r : rows)
        b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_mokh_id) "
               "VALUES ('" + id + std::to_string(++k) + "', '" + nr + "', '20131210', '" + r[0] + "', " + r[1] + ", " +
               r[2] + ", 'Senas', '" + id + "')");
}

TEST(V3x351, OnlyBalancedEntriesOffsettingBothDebtsAreRepostedAndABlankSettingMatchesNoAccount) {
    Bench b(Before{"3.51"});
    // No advances account: an entry with rows on other accounts is not taken for one on advances.
    b.exec("UPDATE para SET para_avansasp = ''");
    settling_payment(b, "_UA", "_UA-1", {{"271", "40", "0"}, {"241", "0", "100"}, {"443", "60", "0"}});
    b.exec("UPDATE mokejimai_h SET mokh_mokh_id = 'D351C' WHERE mokh_id = '_UA'");
    settling_payment(b, "_UC", "_UC-1", {{"271", "40", "0"}, {"241", "0", "100"}});               // no suppliers
    settling_payment(b, "_UD", "_UD-1", {{"271", "40", "0"}, {"241", "0", "100"}, {"443", "50", "0"}});  // 90 / 100
    const Rows left = whole_rows(b, "bz_mokh_id IN ('_UC', '_UD')");
    std::vector<std::string> lines = b.run("3.51");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_TRUE(printed(lines, "NETINKA, kreditas su debetu........ _UD-1"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("NETINKA", 0) == 0; }),
              1);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_mokh_id = '_UA' AND bz_sudengimas = 1"), "2");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_mokh_id = '_UA' AND bz_id LIKE '[_]UA%'"), "0");
    // The new rows keep naming the payment it is linked to.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_mokh_id = '_UA' AND bz_mokh_mokh_id = 'D351C'"), "4");
    EXPECT_EQ(whole_rows(b, "bz_mokh_id IN ('_UC', '_UD')"), left);
    // Their settled parts are computed all the same.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_mokh_id IN ('_UA', '_UC', '_UD') AND "
                      "mokd_sudengta = 60"),
              "6");

    // Without the suppliers' account in the settings no entry offsets debts: none is re-posted.
    Bench c(Before{"3.51"});
    c.exec("UPDATE para SET para_skolat = ''");
    const Rows demo = whole_rows(c, "bz_mokh_id = 'D351A'");
    c.run("3.51");
    EXPECT_EQ(whole_rows(c, "bz_mokh_id = 'D351A'"), demo);
}

TEST(V3x351, APostingRefusedAfterTheRemovalIsRolledBackWithItAndTheStepGoesOn) {
    Bench b(Before{"3.51"});
    // Without its money account the header row has none: the posting refuses after the removal.
    b.exec("UPDATE mokejimai_h SET mokh_spl_id = NULL WHERE mokh_id = 'D351A'");
    const Rows before = whole_rows(b, "bz_mokh_id = 'D351A'");
    const std::string counter = b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bzurnalas'");
    std::vector<std::string> lines = b.run("3.51");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_NE(b.rec.dialogs()[0].text.find("Neprivestas sąskaitų plano kodas"), std::string::npos);
    EXPECT_EQ(whole_rows(b, "bz_mokh_id = 'D351A'"), before);
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bzurnalas'"), counter);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_mokh_id = 'D351A' AND mokd_sudengta = 60"), "2");
    EXPECT_TRUE(printed(lines, "Tvarko aotooperacijas"));
    // No transaction is left open: what the step did after it stays.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'avp_kasa' AND aopd_suma2 = 1"), "1");
}

TEST(V3x351, SettledPartsFollowTheLinesInTheirOrder) {
    Bench b(Before{"3.51"});
    // Income 100 and 50 against expense 40, 80 and 70; 60 against 60; income only.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas) VALUES ('_US1', 'S1', 1), ('_US2', 'S2', 1), "
           "('_US3', 'S3', 1)");
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos) VALUES "
           "('_US1A', '_US1', 100, 0), ('_US1B', '_US1', 50, 0), ('_US1C', '_US1', 0, 40), ('_US1D', '_US1', 0, 80), "
           "('_US1E', '_US1', 0, 70), ('_US2A', '_US2', 60, 0), ('_US2B', '_US2', 0, 60), "
           "('_US3A', '_US3', 30, 0), ('_US3B', '_US3', 20, 0)");
    b.run("3.51");
    // The third is not selected: its lines are settled again from zero by the routine itself.
    b.exec("UPDATE mokejimai_d SET mokd_sudengta = 5 WHERE mokd_mokh_id = '_US3'");
    journal::mok_sudengimai(b.s, db::Value("_US3"));
    EXPECT_EQ(b.rows("SELECT RTRIM(mokd_id), mokd_sudengta FROM mokejimai_d WHERE mokd_id LIKE '[_]US%' ORDER BY 1"),
              (Rows{"_US1A|100.0000", "_US1B|50.0000", "_US1C|40.0000", "_US1D|80.0000", "_US1E|30.0000",
                    "_US2A|60.0000", "_US2B|60.0000", "_US3A|0.0000", "_US3B|0.0000"}));
}

TEST(V3x351, ServiceLinesNamingOneEmployeeAreLinkedAndJournalTextsRewritten) {
    Bench b(Before{"3.51"});
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_UH')");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id, serd_tipas, serd_dar_pav) VALUES "
           "('_U1', '_UH', 2, '1(Jonas)'), ('_U2', '_UH', 2, '1(Jonas), 2(Petras)'), ('_U3', '_UH', 1, '1(Jonas)'), "
           "('_U4', '_UH', 2, '1 Jonas'), ('_U5', '_UH', 2, '  ')");
    std::vector<std::string> lines = b.run("3.51");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.rows("SELECT RTRIM(serdar_id), RTRIM(serdar_serd_id), RTRIM(serdar_dar_id), RTRIM(serdar_serh_id), "
                     "serdar_koef, RTRIM(serdar_ivede), CASE WHEN serdar_idata IS NULL THEN 0 ELSE 1 END FROM servisas_dar"),
              Rows{"1|_U1|1|_UH|1.00|" + b.s.system_user + "|1"});
    // Journal rows of the cash-register payment: the 2014 one names the sale it paid.
    const std::string sale = b.value(
        "SELECT LTRIM(RTRIM(parh_serija)) + ' ' + LTRIM(RTRIM(parh_sf_nr)) FROM pardavimai_h WHERE parh_id = "
        "(SELECT posh_parh_id FROM pos_h WHERE posh_id = (SELECT MIN(posh_id) FROM pos_h WHERE posh_parh_id IS NOT NULL))");
    EXPECT_EQ(b.rows("SELECT RTRIM(bz_id), RTRIM(bz_turinys) FROM bzurnalas WHERE bz_id BETWEEN '9351008' AND '9351013' "
                     "ORDER BY 1"),
              (Rows{"9351008|Senas tekstas", "9351009|Kliento sumokėtas avansas į banką",
                    "9351010|Klientui sumokėtas avansas iš kasos", "9351011|Senas tekstas",
                    "9351012|Mokėjimas per POS(EKA) už:" + sale, "9351013|Senas tekstas"}));
    // Again: the linked line is not read again, the line naming two stays unlinked.
    b.run("3.51");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_dar"), "1");
}

TEST(V3x351, JournalTextCases) {
    Bench b(Before{"3.51"});
    const std::string eka = b.value("SELECT RTRIM(MIN(eka_spl_id)) FROM eka");
    // A receipt that pays nothing; a row on an account that is no register's; payments of type 4;
    // a row with both sides, one with none.
    b.exec("INSERT INTO pos_h (posh_id) VALUES ('_UP')");
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_tipas) VALUES ('_UM2', 2), ('_UM4', 4)");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_posh_id, "
           "bz_mokh_id) VALUES ('_UJ1', 'X', '20140101', '" + eka + "', 0, 0, 'Senas', '_UP', NULL), "
           "('_UJ2', 'X', '20140201', '272', 0, 0, 'Senas', '_UP', NULL), "
           "('_UK1', 'Y', '20140101', '277', 5, 5, 'Senas', NULL, '_UM2'), "
           "('_UK2', 'Y', '20140101', '277', 5, 0, 'Senas', NULL, '_UM4'), "
           "('_UK3', 'Y', '20140101', '277', 0, 0, 'Senas', NULL, '_UM2')");
    b.run("3.51");
    EXPECT_EQ(b.rows("SELECT RTRIM(bz_id), RTRIM(bz_turinys) FROM bzurnalas WHERE bz_id LIKE '[_]U[JK]%' ORDER BY 1"),
              (Rows{"_UJ1|Mokėjimas per POS(EKA) už:", "_UJ2|Senas", "_UK1|Klientui sumokėtas avansas iš banko",
                    "_UK2|Senas", "_UK3|Senas"}));
}

TEST(V3x351, AFailingLinkOfAServiceLineIsRolledBackWholeAndEndsTheStep) {
    Bench b(Before{"3.51"});
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_UH')");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id, serd_tipas, serd_dar_pav) VALUES ('_U1', '_UH', 2, '1(Jonas)')");
    // The key the counter gives next is taken already.
    b.exec("INSERT INTO servisas_dar (serdar_id) SELECT RTRIM(CAST(nr_reiksme + 1 AS char(10))) FROM nraktai "
           "WHERE nr_lentele = 'servisas_dar'");
    const std::string counter = b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'servisas_dar'");
    std::vector<std::string> lines = b.run("3.51");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(lines.back(), "Tikrina serviso darbuotojus");
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'servisas_dar'"), counter);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_dar"), "1");
    EXPECT_EQ(b.value("SELECT RTRIM(bz_turinys) FROM bzurnalas WHERE bz_id = '9351009'"), "Senas tekstas");
}

TEST(V3x351, TemplatesGetTheirSettlementAndPaidBackLinesOnce) {
    Bench b(Before{"3.51"});
    b.run("3.51");
    b.run("3.51");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_suma1, aopd_suma2, aopd_suma3, aopd_suma4, "
                     "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, RTRIM(aopd_turinys_pav) FROM autooperacijos_d "
                     "WHERE aopd_aoph_id = 'op_kasa' ORDER BY aopd_id"),
              (Rows{"op_kasa|1|1|1|1|1|1|2|3|Apmokėta per kasą už operacijas: <*doknr(m.mokh_id,5)*>",
                    "op_kasa|2|1|1|0|0|2|1|3|Operacijos apmokėtos kasos mokėjimu Nr. <*m.mokh_nr*>",
                    "op_kasa|2|0|0|1|0|2|1|3|Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,2)*>",
                    "op_kasa|2|0|0|0|1|2|1|3|Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,1)*>"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ('op_bank', 'op_darb') AND "
                      "aopd_hiddet = 2 AND aopd_suma1 = 0 AND aopd_turinys = 3 AND aopd_teig_debkre = 2"),
              "4");
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_suma1, aopd_suma2, aopd_teig_debkre, "
                     "aopd_neig_debkre, aopd_turinys, RTRIM(aopd_turinys_pav) FROM autooperacijos_d WHERE aopd_aoph_id = "
                     "'avp_ban' ORDER BY aopd_id"),
              (Rows{"avp_ban|1|1|0|1|2|1|", "avp_ban|2|1|0|2|1|3|Kliento sumokėtas avansas į banką",
                    "avp_ban|2|0|1|2|1|3|Klientui sumokėtas avansas iš banko"}));
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_suma2, aopd_teig_debkre, aopd_neig_debkre FROM autooperacijos_d "
                     "WHERE aopd_aoph_id = 'kas_pos' ORDER BY aopd_id"),
              (Rows{"1|1|1|2", "2|1|2|1"}));
}

}  // namespace
