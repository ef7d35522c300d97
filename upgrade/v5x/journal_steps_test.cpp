// What the journal steps 5.31 to 5.39 leave on the demo firm: the old journal converted with every
// row accounted for, the summary entries, the merge of split entries, the texts and codes repaired,
// the catch-up posting.
//
// Each test starts from the chain as the host leaves it before the step it runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"
#include "upgrade/v5x/journal_bridge.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;
using upgrade::journal_bridge::before;

void later_journal_columns(Bench& b) { upgrade::journal_bridge::later_journal_columns(b.conn()); }

std::string one(Bench& b, const std::string& sql) { return b.value(sql); }

// --- 5.35: the conversion ------------------------------------------------------------------------

TEST(V5xJournal, DemoFirmsOldJournalConvertedWithEveryRowAccountedFor) {
    Bench b = before("5.35");
    const Rows old_rows = b.rows("SELECT COUNT(*) FROM bzurnalas");
    b.rec.reset();
    std::vector<std::string> lines = b.run_transcript("5.35");
    // Numbers that are no whole numbers of at most nine digits stay in the old journal, counted.
    const std::string whole = "LTRIM(RTRIM(b.bz_nr)) NOT LIKE '%[^0-9]%' AND LEN(LTRIM(RTRIM(b.bz_nr))) BETWEEN 1 AND 9";
    const Rows odd = b.rows("SELECT COUNT(DISTINCT b.bz_nr), COUNT(*) FROM bzurnalas b WHERE b.bz_nr IS NOT NULL AND NOT (" +
                            whole + ")");
    ASSERT_EQ(odd.size(), 1u);
    const std::string counts = odd[0].substr(0, odd[0].find('|')) + ", ju eiluciu: " + odd[0].substr(odd[0].find('|') + 1);
    EXPECT_THAT(lines, ::testing::Contains("Neperkelti BZ numeriai, kurie nera sveiki skaiciai: " + counts));
    // Every old row with a whole number is a row of the new journal, under an entry of its number
    // (or the number a split gave), with its amounts.
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM bzurnalas b WHERE b.bz_nr IS NOT NULL AND " + whole + " AND NOT EXISTS (SELECT 1 "
                     "FROM bzurnalas_d d WHERE d.bzd_sys2015 = LTRIM(RTRIM(CAST(b.bz_id AS varchar(10)))) AND "
                     "ISNULL(d.bzd_debetas, 0) = ISNULL(b.bz_debetas, 0) AND ISNULL(d.bzd_kreditas, 0) = ISNULL(b.bz_kreditas, 0))"),
              "0");
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_sys2015 NOT IN (SELECT LTRIM(RTRIM(CAST(bz_id AS "
                     "varchar(10)))) FROM bzurnalas)"),
              "0");
    // Per entry, debits and credits are those of its old rows and its totals agree.
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM bzurnalas_h h WHERE h.bzh_debetas <> (SELECT SUM(b.bz_debetas) FROM bzurnalas_d d "
                     "JOIN bzurnalas b ON LTRIM(RTRIM(CAST(b.bz_id AS varchar(10)))) = d.bzd_sys2015 WHERE d.bzd_bzh_id = "
                     "h.bzh_id) OR h.bzh_kreditas <> (SELECT SUM(b.bz_kreditas) FROM bzurnalas_d d JOIN bzurnalas b ON "
                     "LTRIM(RTRIM(CAST(b.bz_id AS varchar(10)))) = d.bzd_sys2015 WHERE d.bzd_bzh_id = h.bzh_id)"),
              "0");
    // The summary entry: its sale rows name no sale, its three sales name the entry.
    EXPECT_EQ(one(b, "SELECT CAST(COUNT(*) AS varchar(5)) + '/' + CAST(COUNT(d.bzd_parh_id) AS varchar(5)) FROM bzurnalas_d d "
                     "JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE h.bzh_nr = 5311"),
              "9/0");
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM pardavimai_h p JOIN bzurnalas_h h ON h.bzh_id = p.parh_bzh_id WHERE h.bzh_nr = 5311"),
              "3");
    // The split: the greater client keeps the number, the smaller takes the next above all in use
    // with the row without a client.
    EXPECT_THAT(b.rows("SELECT h.bzh_nr, h.bzh_kln_id, COUNT(*), h.bzh_debetas, h.bzh_kreditas FROM bzurnalas_h h JOIN "
                       "bzurnalas_d d ON d.bzd_bzh_id = h.bzh_id WHERE h.bzh_id IN (SELECT d2.bzd_bzh_id FROM bzurnalas_d d2 "
                       "JOIN bzurnalas o ON LTRIM(RTRIM(CAST(o.bz_id AS varchar(10)))) = d2.bzd_sys2015 WHERE o.bz_nr = '5312') "
                       "GROUP BY h.bzh_nr, h.bzh_kln_id, h.bzh_debetas, h.bzh_kreditas ORDER BY h.bzh_nr"),
                ElementsAre("5312|" + one(b, "SELECT MAX(kln_id) FROM klientai") + "|1|30.0000|0.0000",
                            "5320|" + one(b, "SELECT MIN(kln_id) FROM klientai") + "|2|0.0000|30.0000"));
    // Two old numbers equal as integers: two entries numbered 5313.
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM bzurnalas_h WHERE bzh_nr = 5313"), "2");
    // The documents of single postings are linked, and so are their rows.
    for (const char* kind : {"PAG", "PIR", "PIG", "POS"})
        EXPECT_EQ(one(b, std::string("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_tipas = '") + kind + "' AND bzd_sys2015 LIKE '953%' AND " +
                             "COALESCE(bzd_pargh_id, bzd_pirh_id, bzd_pirgh_id, bzd_posh_id) IS NULL"),
                  "0")
            << kind;
    EXPECT_EQ(one(b, "SELECT COUNT(*) FROM pos_h WHERE posh_bzh_id IS NOT NULL AND posh_nr = 'Z531P'"), "1");
    // A second run converts nothing again and loses nothing.
    const Rows journal = b.rows("SELECT bzh_id, bzh_nr, bzh_debetas, bzh_kreditas FROM bzurnalas_h ORDER BY bzh_id");
    const Rows rows = b.rows("SELECT bzd_id, bzd_bzh_id, bzd_debetas, bzd_kreditas FROM bzurnalas_d ORDER BY bzd_id");
    b.run("5.35");
    EXPECT_EQ(b.rows("SELECT bzh_id, bzh_nr, bzh_debetas, bzh_kreditas FROM bzurnalas_h ORDER BY bzh_id"), journal);
    EXPECT_EQ(b.rows("SELECT bzd_id, bzd_bzh_id, bzd_debetas, bzd_kreditas FROM bzurnalas_d ORDER BY bzd_id"), rows);
    EXPECT_EQ(b.rows("SELECT COUNT(*) FROM bzurnalas"), old_rows);
}

TEST(V5xJournal, ConversionSplitsByClientAndMatchesEachKindByItsQueries) {
    Bench b = before("5.35");
    b.exec("DELETE FROM bzurnalas");
    b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('K3', 'Trys'), ('K7', 'Septyni'), ('', 'Be kodo')");
    // id, number, client, account, debit, credit, kind, document number text.
    // The rows' keys are the old journal's identity; each row is named by the tag it gets.
    std::map<std::string, std::string> tags;
    auto old = [&](const char* id, const char* nr, const char* kln, const char* spl, const char* d, const char* k,
                   const char* tipas, const char* dok = "") {
        b.exec(std::string("INSERT INTO bzurnalas (bz_nr, bz_data, bz_kln_id, bz_spl_id, bz_debetas, bz_kreditas, "
                           "bz_tipas, bz_dok_nr, bz_ivede) VALUES ('") + nr + "', '20160401', " + kln + ", '" +
               spl + "', " + d + ", " + k + ", '" + tipas + "', '" + dok + "', 'jolanta')");
        tags[id] = b.value("SELECT CAST(MAX(bz_id) AS varchar(10)) FROM bzurnalas");
    };
    old("T1", "950", "NULL", "271", "1", "1", "");
    old("T2", "100", "'K3'", "241", "0", "30", "");
    old("T3", "100", "'K7'", "241", "50", "0", "");
    old("T4", "100", "NULL", "500", "0", "20", "");
    old("T5", "200", "'K3'", "241", "5", "0", "");
    old("T6", "200", "'K7'", "241", "0", "5", "");
    // Sales: two of K7 under 300 (the row links neither; both get the entry); an entry without a
    // client, whose row takes only the sale of empty client while the header links go to the sales
    // of null client.
    b.exec("INSERT INTO pardavimai_h (parh_nr, parh_kln_id, parh_bz_nr, parh_data) VALUES ('A', 'K7', '300', '20160401'), "
           "('B', 'K7', '300', '20160401'), ('C', '', '400', '20160401'), ('D', NULL, '400', '20160401')");
    old("T7", "300", "'K7'", "241", "10", "0", "PAR");
    old("T8", "400", "NULL", "241", "10", "0", "PAR");
    // Payments: two of K7 under 500 of which one has the row's account (second query); one of K3
    // under 600 for an entry of K7 (third query); one found only by its series and number (last).
    b.exec("INSERT INTO mokejimai_h (mokh_nr, mokh_serija, mokh_kln_id, mokh_spl_id, mokh_bz_nr, mokh_data) VALUES "
           "('T501', 'KA', 'K7', '271', '500', '20160401'), ('T502', 'KA', 'K7', '272', '500', '20160401'), "
           "('T601', 'KA', 'K3', '271', '600', '20160401'), ('77', 'BB', 'K7', '271', '9', '20160401')");
    old("T9", "500", "'K7'", "272", "10", "0", "MOK");
    old("T10", "600", "'K7'", "271", "10", "0", "MOK");
    old("T11", "700", "'K7'", "271", "10", "0", "MOK", "BB77");
    // A service order that nothing matches loses its kind; a write-off number of two write-offs
    // links neither row but both write-offs.
    old("T12", "800", "NULL", "271", "10", "0", "SER");
    b.exec("INSERT INTO nurasymai_h (nurh_nr, nurh_bz_nr, nurh_data) VALUES ('N1', '900', '20160401'), ('N2', '900', '20160401')");
    old("T13", "900", "NULL", "271", "10", "0", "NUR");
    b.run("5.35");
    auto entry_of = [&](const char* id) {
        return b.value(std::string("SELECT CAST(h.bzh_nr AS varchar(10)) + ' ' + ISNULL(h.bzh_kln_id, 'null') FROM bzurnalas_h h "
                                   "JOIN bzurnalas_d d ON d.bzd_bzh_id = h.bzh_id WHERE d.bzd_sys2015 = '") + tags.at(id) + "'");
    };
    EXPECT_EQ(entry_of("T3"), "100 K7");
    EXPECT_EQ(entry_of("T2"), "951 K3");
    EXPECT_EQ(entry_of("T4"), "951 K3");
    EXPECT_EQ(entry_of("T6"), "200 K7");
    EXPECT_EQ(entry_of("T5"), "952 K3");
    // The rows are numbered in the order the conversion takes them: the numbers in ascending order,
    // each number's entries greatest client first, each entry's rows one after another.
    std::map<std::string, std::string> named;
    for (const auto& [id, tag] : tags) named[tag] = id;
    std::vector<std::string> order;
    for (const std::string& tag : b.rows("SELECT RTRIM(bzd_sys2015) FROM bzurnalas_d ORDER BY bzd_id")) order.push_back(named[tag]);
    EXPECT_THAT(order, ElementsAre("T3", "T2", "T4", "T6", "T5", "T7", "T8", "T9", "T10", "T11", "T12", "T13", "T1"));
    auto link = [&](const char* id, const char* column) {
        return b.value(std::string("SELECT ISNULL(CAST(") + column + " AS varchar(10)), 'null') + ' ' + bzd_tipas FROM "
                       "bzurnalas_d WHERE bzd_sys2015 = '" + tags.at(id) + "'");
    };
    EXPECT_EQ(link("T7", "bzd_parh_id"), "null PAR");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_nr IN ('A', 'B') AND parh_bzh_id = "
                      "(SELECT bzd_bzh_id FROM bzurnalas_d WHERE bzd_sys2015 = '" + tags.at("T7") + "')"),
              "2");
    EXPECT_EQ(link("T8", "bzd_parh_id"), b.value("SELECT CAST(parh_id AS varchar(10)) FROM pardavimai_h WHERE parh_nr = 'C'") + " PAR");
    EXPECT_EQ(b.value("SELECT ISNULL(CAST(parh_bzh_id AS varchar(10)), 'null') FROM pardavimai_h WHERE parh_nr = 'C'"), "null");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_nr = 'D' AND parh_bzh_id IS NOT NULL"), "1");
    auto payment = [&](const char* nr) {
        return b.value(std::string("SELECT CAST(mokh_id AS varchar(10)) FROM mokejimai_h WHERE mokh_nr = '") + nr + "'") + " MOK";
    };
    EXPECT_EQ(link("T9", "bzd_mokh_id"), payment("T502"));
    EXPECT_EQ(link("T10", "bzd_mokh_id"), payment("T601"));
    EXPECT_EQ(link("T11", "bzd_mokh_id"), payment("77"));
    EXPECT_EQ(b.value("SELECT ISNULL(CAST(mokh_bzh_id AS varchar(10)), 'null') FROM mokejimai_h WHERE mokh_nr = '77'"),
              b.value("SELECT CAST(bzd_bzh_id AS varchar(10)) FROM bzurnalas_d WHERE bzd_sys2015 = '" + tags.at("T11") + "'"));  // by the payment links
    EXPECT_EQ(link("T12", "bzd_serh_id"), "null");
    EXPECT_EQ(link("T13", "bzd_nurh_id"), "null NUR");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM nurasymai_h WHERE nurh_bzh_id IS NOT NULL"), "2");
}

TEST(V5xJournal, AConversionRunAgainTakesOnlyNewNumbersAndKeepsPostedEntries) {
    Bench b = before("5.35");
    b.run("5.35");
    // A user's posting in the new journal, and an old number that came after the first run.
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_debetas, bzh_kreditas, bzh_sys2015) VALUES (7777, '20180101', 3, 3, "
           "'_X00000001')");
    b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_sys2015) SELECT bzh_id, '271', 3, '_X00000002' "
           "FROM bzurnalas_h WHERE bzh_nr = 7777");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas) VALUES ('953999', '953199', "
           "'20160310', '271', 4, 4)");
    const std::string entries = b.value("SELECT COUNT(*) FROM bzurnalas_h"), rows = b.value("SELECT COUNT(*) FROM bzurnalas_d");
    b.run("5.35");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_h"), std::to_string(std::stoi(entries) + 1));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d"), std::to_string(std::stoi(rows) + 1));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE h.bzh_nr = 7777"), "1");
    EXPECT_EQ(b.value("SELECT CAST(h.bzh_nr AS varchar(10)) FROM bzurnalas_h h JOIN bzurnalas_d d ON d.bzd_bzh_id = h.bzh_id "
                      "WHERE d.bzd_sys2015 = '953999'"),
              "953199");
}

TEST(V5xJournal, RefusedRowsKeepTheirWholeNumberInTheOldJournal) {
    Bench b = before("5.35");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas) VALUES "
           "('953998', '953198', '20160310', '999999', 4, 0), ('953997', '953198', '20160310', '271', 0, 4)");
    std::vector<std::string> lines = b.run("5.35");
    EXPECT_THAT(lines, ::testing::Contains("Neperkelti BZ numeriai su kodais, kuriu nera kataloguose: 1, ju eiluciu: 2"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_sys2015 IN ('953998', '953997')"), "0");
    EXPECT_GT(std::stoi(b.value("SELECT COUNT(*) FROM bzurnalas_d")), 0);
}

// --- 5.35: summary entries -------------------------------------------------------------------------

// The three sales of the demo firm's summary entry, by header lines that post them as the old
// journal holds them.
void summary_sales_template(Bench& b) {
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis) VALUES ('S531', 'pard', 'Suminis', 0)");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
           "aopd_teig_debkre, aopd_neig_debkre) VALUES ('S531', 1, 1, NULL, 1, 1, 1, 2), ('S531', 1, 0, '500', 1, 0, 2, 1), "
           "('S531', 1, 0, '4492', 0, 1, 2, 1)");
    if (tk::laukas(b.s, "autooperacijos_d", "aopd_eilnr"))
        b.exec("UPDATE autooperacijos_d SET aopd_eilnr = CASE WHEN aopd_spl_id IS NULL THEN 1 WHEN aopd_spl_id = '500' THEN 2 "
               "ELSE 3 END WHERE aopd_aoph_id = 'S531'");
    b.exec("UPDATE pardavimai_h SET parh_aoph_id = 'S531' WHERE parh_nr LIKE 'S531-%'");
}

TEST(V5xJournal, SummaryEntryKeepsItsRowsWhenItsSalesCannotBePosted) {
    Bench b = before("5.35");
    summary_sales_template(b);
    std::vector<std::string> lines = b.run_transcript("5.35");
    // On a database before 7.55 the sale posting cannot read its template lines in order.
    auto at = std::find(lines.begin(), lines.end(), "Tvarkomi suminiai BZ irasai");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_THAT(*(at + 2), ::testing::StartsWith("## [SQL klaida]"));
    EXPECT_EQ(b.value("SELECT CAST(COUNT(*) AS varchar(5)) + '/' + CAST(SUM(d.bzd_debetas) AS varchar(20)) FROM bzurnalas_d d "
                      "JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE h.bzh_nr = 5311"),
              "9/205.7000");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h p JOIN bzurnalas_h h ON h.bzh_id = p.parh_bzh_id WHERE h.bzh_nr = 5311"),
              "3");
}

TEST(V5xJournal, SummaryEntrysSalesPostedAgainOneByOneWithNoRowLost) {
    Bench b = before("5.35");
    // A first run makes the journal while the old journal's numbers are hidden; the routines get
    // what they write; the second run converts and posts the summary entry's sales again.
    b.exec("UPDATE bzurnalas SET bz_nr = 'X' + bz_nr");
    b.run("5.35");
    b.exec("UPDATE bzurnalas SET bz_nr = SUBSTRING(bz_nr, 2, 20)");
    later_journal_columns(b);
    summary_sales_template(b);
    b.exec("UPDATE para SET para_104 = 3");
    b.exec("INSERT INTO periodai (per_nuo, per_iki, per_uzdarytas) VALUES ('20160101', '20161231', 0)");
    auto sums = [&] {
        return b.value("SELECT CAST(SUM(bzd_debetas) AS varchar(20)) + '/' + CAST(SUM(bzd_kreditas) AS varchar(20)) + '/' + "
                       "CAST(COUNT(*) AS varchar(10)) FROM bzurnalas_d");
    };
    b.rec.reset();
    std::vector<std::string> lines = b.run_transcript("5.35");
    auto at = std::find(lines.begin(), lines.end(), "Tvarkomi suminiai BZ irasai");
    ASSERT_NE(at, lines.end());
    for (; at != lines.end() && *at != "perkuriami pakeitimu istorijos trigeriai"; ++at) EXPECT_THAT(*at, ::testing::Not(::testing::StartsWith("## ")));
    // The summary entry's nine sale rows went; each sale has its three rows again, linked.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE h.bzh_nr = 5311 "
                      "AND d.bzd_parh_id IS NULL"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN pardavimai_h p ON p.parh_id = d.bzd_parh_id WHERE p.parh_nr LIKE "
                      "'S531-%' AND d.bzd_bzh_id = p.parh_bzh_id"),
              "9");
    EXPECT_EQ(b.value("SELECT CAST(SUM(d.bzd_debetas) AS varchar(20)) + '/' + CAST(SUM(d.bzd_kreditas) AS varchar(20)) FROM "
                      "bzurnalas_d d JOIN pardavimai_h p ON p.parh_id = d.bzd_parh_id WHERE p.parh_nr LIKE 'S531-%'"),
              "205.7000/205.7000");
    // The first sale's receipt went again too, its rows replaced, not doubled.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN pos_h r ON r.posh_id = d.bzd_posh_id WHERE r.posh_nr = 'Z531P'"), "2");
    const std::string after = sums();
    // A second run finds no summary entry left and changes nothing.
    b.run("5.35");
    EXPECT_EQ(sums(), after);
}

// --- 5.31 ------------------------------------------------------------------------------------------

TEST(V5xJournal, Step531DeletesOnlyEmptyReceiptsAndGivesTheLinesTheirChangeColumns) {
    Bench b(Before{"5.31"});
    // Without the lines' change columns, as a database of that age may be.
    b.exec("ALTER TABLE pos_d DROP COLUMN posd_koregavo");
    b.exec("ALTER TABLE pos_d DROP COLUMN posd_rdata");
    b.exec("INSERT INTO pos_h (posh_nr, posh_moketi, posh_grynais, posh_kortele, posh_grazinti) VALUES "
           "('Z531E4', 0, 0, 0.01, 0), ('Z531E5', 0, 0, NULL, 0)");
    std::vector<std::string> lines = b.run("5.31");
    EXPECT_THAT(lines, ::testing::Contains("Pridedamas laukas posd_koregavo , lentelei:pos_d"));
    EXPECT_EQ(b.rows("SELECT posh_nr FROM pos_h WHERE posh_nr LIKE 'Z531E%' ORDER BY posh_nr"),
              (Rows{"Z531E2", "Z531E3", "Z531E4", "Z531E5"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_d WHERE posd_koregavo IS NULL OR posd_koregavo <> '' OR posd_rdata IS NOT NULL"), "0");
    EXPECT_GT(std::stoi(b.value("SELECT COUNT(*) FROM pos_d")), 0);
}

// --- 5.37 ------------------------------------------------------------------------------------------

// Entries on 2019.05.05: number, debit and credit, each with one row of its totals, or none.
void one_row_entries(Bench& b, const std::vector<std::tuple<int, int, int>>& entries, bool rows = true) {
    static int n = 0;
    for (const auto& [nr, debit, credit] : entries) {
        const std::string tag = "'E" + std::to_string(++n) + "'", d = std::to_string(debit), k = std::to_string(credit);
        b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_debetas, bzh_kreditas, bzh_sys2015) VALUES (" + std::to_string(nr) +
               ", '20190505', " + d + ", " + k + ", " + tag + ")");
        if (rows)
            b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas) SELECT bzh_id, '271', " + d + ", " +
                   k + " FROM bzurnalas_h WHERE bzh_sys2015 = " + tag);
    }
}

std::string merged(Bench& b) {
    return b.value("SELECT CAST(COUNT(DISTINCT h.bzh_id) AS varchar(5)) + ' ' + CAST(COUNT(d.bzd_id) AS varchar(5)) FROM "
                   "bzurnalas_h h LEFT JOIN bzurnalas_d d ON d.bzd_bzh_id = h.bzh_id WHERE h.bzh_data = '20190505'");
}

TEST(V5xJournal, Step537MergesAOneRowEntryIntoItsOnlyCounterpart) {
    {
        Bench b = before("5.37");
        // M, debit 100, shares its number and date with a third entry: not a candidate, so it takes N's row.
        one_row_entries(b, {{9001, 0, 100}, {9002, 100, 0}});
        one_row_entries(b, {{9002, 0, 0}}, false);
        std::vector<std::string> lines = b.run("5.37");
        EXPECT_THAT(lines, ::testing::Contains("apjungia BZ irasus su skirtingais klientais, tom paciom sumom"));
        EXPECT_EQ(b.value("SELECT CAST(bzh_nr AS varchar(10)) + ' ' + CAST(bzh_debetas AS varchar(20)) + ' ' + "
                          "CAST(bzh_kreditas AS varchar(20)) FROM bzurnalas_h WHERE bzh_data = '20190505' AND bzh_debetas > 0"),
                  "9002 100.0000 100.0000");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_h WHERE bzh_nr = 9001"), "0");
        // The rows carry their entries' clients, copied once.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE "
                          "ISNULL(d.bzd_kln_id, '') <> ISNULL(h.bzh_kln_id_old, '') AND h.bzh_data <> '20190505'"),
                  "0");
        EXPECT_FALSE(b.left_due);
    }
    {
        Bench b = before("5.37");
        // Two counterparts (neither a candidate itself, each sharing its number and day): nothing changes.
        one_row_entries(b, {{9001, 0, 100}, {9002, 100, 0}, {9003, 100, 0}});
        one_row_entries(b, {{9002, 0, 0}, {9003, 0, 0}}, false);
        b.run("5.37");
        EXPECT_EQ(merged(b), "5 3");
    }
}

TEST(V5xJournal, Step537StaysDueWhenAMergeCannotRecomputeItsTotals) {
    Bench b = before("5.37");
    one_row_entries(b, {{9001, 0, 100}, {9002, 100, 0}});
    b.exec("DROP PROCEDURE p_bzh_suma");
    b.run("5.37");
    EXPECT_TRUE(b.left_due);
    EXPECT_EQ(merged(b), "2 2");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_kln_id IS NOT NULL"), "0");
    // The next run, with the procedure back, copies the clients and merges.
    std::ifstream in(upgrade::testing::update_folder() / "sql" / "p_bzh_suma_535.sql", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    b.db.run_script(text.str());
    b.run("5.37");
    EXPECT_FALSE(b.left_due);
    EXPECT_EQ(merged(b), "1 2");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_kln_id IS NOT NULL"), "0");
}

// A run killed anywhere after the clients are copied, and run again, merges as one run does: the
// copy is the step's test of being done, so it must not stay without the merge.
TEST(V5xJournal, Step537KilledBetweenCopyAndMergeMergesOnTheNextRun) {
    struct Killed {};
    long long sent = 0;
    {
        Bench b = before("5.37");
        one_row_entries(b, {{9001, 0, 100}, {9002, 100, 0}});
        b.s.after_statement = [&] { ++sent; };
        b.run("5.37");
        b.s.after_statement = nullptr;
        ASSERT_EQ(merged(b), "1 2");
    }
    // The step's last statements: the copy, the merge's reads and writes, its commit.
    for (long long k = std::max(1LL, sent - 12); k <= sent; ++k) {
        Bench b = before("5.37");
        one_row_entries(b, {{9001, 0, 100}, {9002, 100, 0}});
        long long n = 0;
        b.s.after_statement = [&] {
            if (++n == k) throw Killed{};
        };
        EXPECT_THROW(b.run("5.37"), Killed);
        // The next run is a new program: what the killed one had open is rolled back.
        b.conn().execute("ROLLBACK TRANSACTION");
        b.s.after_statement = nullptr;
        b.s.close_all();
        b.s.unit = {};
        b.run("5.37");
        EXPECT_EQ(merged(b), "1 2") << "killed after statement " << k << " of " << sent;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE "
                          "ISNULL(d.bzd_kln_id, '') <> ISNULL(h.bzh_kln_id_old, '') AND h.bzh_data <> '20190505'"),
                  "0")
            << "killed after statement " << k;
    }
}

// --- 5.38 ------------------------------------------------------------------------------------------

TEST(V5xJournal, Step538RepairsCodesAndMovesCoveredNumbersOutOfTheTexts) {
    Bench b = before("5.38");
    b.exec("INSERT INTO splanas (spl_id, spl_pav) VALUES ('6111', 'a'), ('522', 'b'), ('73', 'c')");
    b.exec("INSERT INTO mokejimai_h (mokh_nr, mokh_data, mokh_spl_id) VALUES ('C1', '20140101', '61116'), "
           "('C2', '20140101', '52227'), ('C3', '20140101', '73338'), ('C4', '20140101', '84449')");
    b.exec("INSERT INTO pardavimai_h (parh_nr, parh_data, parh_spl_id) VALUES ('C5', '20140101', 'X')");
    // One row per rule, and one that meets none.
    const std::vector<std::tuple<std::string, std::string, std::string>> texts = {
        {"Mokėjimas per POS(EKA) už:Op.nr. 123", "Mokėjimas per POS(EKA)", " 123"},
        {"Mokėjimas per POS(EKA) už:SF 45", "Mokėjimas per POS(EKA)", "SF 45"},
        {"Operacijos apmokėtos per kasą Dok.Nr: 7", "Operacijos apmokėtos per kasą", " 7"},
        {"Operacijos apmokėtos per banką Dok.Nr: 8", "Operacijos apmokėtos per banką", " 8"},
        {"Operacijos apmokėtos per darb.skolas Dok.Nr:9", "Operacijos apmokėtos per darb.skolas", "9"},
        {"Mokėjimas iš avanso Nr: A1", "Mokėjimas iš avanso", " A1"},
        {"Operacijos (Dok.Nr: 61) apmokėjimas iš avanso", "apmokėjimas iš avanso", " 61) apmokėji"},
        {"Operacijų sudengimas su Dok.Nr:12, 13", "Operacijų sudengimas", "12, 13"},
        {"Mokėjimas per darb.skolas, už operaciją Nr: 5", "Mokėjimas per darb.skolas", " 5"},
        {"Mokėjimas per kasą, už operaciją Nr: 12, 13", "Mokėjimas per kasą", " 12, 13"},
        {"Mokėjimas per banką, už operaciją Nr: 14", "Mokėjimas per banką", " 14"},
        // The rules ignore letter case, as the database compares texts.
        {"MOKĖJIMAS PER KASĄ, UŽ OPERACIJĄ NR: 3", "MOKĖJIMAS PER KASĄ", " 3"},
        {"operacijų sudengimas su dok.nr:4", "operacijų sudengimas", "4"},
        {"Pardavimas", "Pardavimas", ""},
    };
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (9100, '20190101')");
    for (const auto& [text, left, number] : texts)
        b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_turinys) SELECT bzh_id, N'" + text + "' FROM bzurnalas_h WHERE bzh_nr = 9100");
    // A template text of the old form, and a header line whose settled amounts a user switched on.
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_suma3, aopd_turinys_pav) VALUES ('op_kasa', 1, 1, "
           "N'Mokėjimas per kasą, už operaciją Nr: <*doknr(m.mokh_id,5)*>')");
    std::vector<std::string> lines = b.run_transcript("5.38");
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"Tvarkomi mokejimuose nesami SPL kodai", "61116", "Tvarkomi pardavimuose nesami SPL kodai",
                                                "X", "Pridedamas laukas bzd_dengiamas_dok_nr , lentelei:bzurnalas_d"}));
    EXPECT_EQ(b.rows("SELECT ISNULL(mokh_spl_id, 'NULL') FROM mokejimai_h WHERE mokh_nr LIKE 'C_' ORDER BY mokh_nr"),
              (Rows{"6111", "522", "73", "NULL"}));
    EXPECT_EQ(b.value("SELECT parh_spl_id FROM pardavimai_h WHERE parh_nr = 'C5'"), "X");
    EXPECT_TRUE(tk::forenkey(b.s, "mokejimai_h", "mokh_spl_id", "splanas", "spl_id"));
    EXPECT_FALSE(tk::forenkey(b.s, "pardavimai_h", "parh_spl_id", "splanas", "spl_id"));
    Rows want;
    for (const auto& [text, left, number] : texts) want.push_back(left + "|" + std::string(tk::rtrim(number)));
    const std::string q = "SELECT bzd_turinys, bzd_dengiamas_dok_nr FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = "
                          "d.bzd_bzh_id WHERE h.bzh_nr = 9100 ORDER BY d.bzd_id";
    EXPECT_EQ(b.rows(q), want);
    EXPECT_EQ(b.rows("SELECT aopd_turinys_pav, aopd_suma3 FROM autooperacijos_d WHERE aopd_aoph_id = 'op_kasa' AND "
                     "aopd_turinys_pav LIKE N'Mokėjimas per kasą%'"),
              (Rows{"Mokėjimas per kasą|0"}));
    // A second run leaves every text and number as the first left them.
    b.run("5.38");
    EXPECT_EQ(b.rows(q), want);
}

TEST(V5xJournal, CatchUpPostsTheDocumentsTheOldJournalKnowsFrom2014On) {
    Bench b = before("5.38");
    later_journal_columns(b);
    b.exec("UPDATE para SET para_104 = 3, para_51 = 1");
    b.exec("INSERT INTO periodai (per_nuo, per_iki, per_uzdarytas) VALUES ('20130101', '20141231', 0)");
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('P538', 'pirk', 'Pirkimas')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_eilnr, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
           "aopd_teig_debkre, aopd_neig_debkre) VALUES ('P538', 1, 1, 0, '201', 1, 1, 1, 2), ('P538', 2, 1, 1, NULL, 1, 1, 2, 1)");
    const std::string supplier = b.value("SELECT MIN(kln_id) FROM klientai");
    b.exec("INSERT INTO pirkimai_h (pirh_nr, pirh_data, pirh_kln_id, pirh_aoph_id, pirh_spl_id, pirh_pir_pirk, pirh_pir_pirkp, "
           "pirh_bz_nr) VALUES ('U1', '20140101', '" + supplier + "', 'P538', '443', 10, 12.1, '9381'), ('U2', '20131231', '" +
           supplier + "', 'P538', '443', 10, 12.1, '9382'), ('U3', '20140102', '" + supplier + "', 'P538', '443', 10, 12.1, '9383')");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas) VALUES ('953811', '9381', '20140101', '201', 0), "
           "('953812', '9382', '20131231', '201', 0)");
    b.run("5.38");
    // U1 is posted under its own number; U2 is from 2013; U3's number the old journal does not hold.
    EXPECT_EQ(b.rows("SELECT pirh_nr, ISNULL(RTRIM(pirh_bz_nr), 'NULL'), CASE WHEN pirh_bzh_id IS NULL THEN 'no' ELSE 'yes' END FROM "
                     "pirkimai_h WHERE pirh_nr LIKE 'U_' ORDER BY pirh_nr"),
              (Rows{"U1|9381|yes", "U2|9382|no", "U3|9383|no"}));
    EXPECT_EQ(b.value("SELECT CAST(SUM(d.bzd_debetas) AS varchar(20)) + '/' + CAST(SUM(d.bzd_kreditas) AS varchar(20)) FROM "
                      "bzurnalas_d d JOIN pirkimai_h p ON p.pirh_id = d.bzd_pirh_id WHERE p.pirh_nr = 'U1'"),
              "12.1000/12.1000");
    EXPECT_FALSE(b.left_due);
}

TEST(V5xJournal, Step538StaysDueWhenTheCatchUpCannotRecomputeTotals) {
    Bench b = before("5.38");
    // An entry of 2014 whose totals disagree with its rows, and no totals procedure to mend it.
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_debetas) VALUES (9200, '20140505', 7)");
    b.exec("DROP PROCEDURE p_bzh_suma");
    b.run("5.38");
    ASSERT_TRUE(b.left_due);
    EXPECT_THAT(*b.left_due, ::testing::HasSubstr("catch-up"));
}

}  // namespace
