// What steps 2.80 to 2.90 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Lines = std::vector<std::string>;

// Answers from what the recorder holds at the moment of the call, so it has to be asked after the
// run it is meant to judge.
bool has_dialog(Bench& b) { return !b.rec.dialogs().empty(); }

TEST(V2x280, Step280GivesContactPersonsTheirContractFieldsAndSaleReturnsTheirServiceLine) {
    Bench b(Before{"2.80"});
    std::string persons = b.value("SELECT COUNT(*) FROM kln_kontaktai");
    // With no contact person the DISTINCT query below would return no row, and nothing would show
    // what old rows receive.
    ASSERT_NE(persons, "0");
    b.run("2.80");
    // DISTINCT folds all persons into one row, so a single expected line speaks for every one of
    // them. The brackets tell a blank text from NULL: a blank gives [], while NULL would make the
    // whole expression NULL.
    EXPECT_EQ(b.rows("SELECT DISTINCT '[' + RTRIM(klnk_pav1) + ']', '[' + RTRIM(klnk_pareigos1) + ']', klnk_sut FROM kln_kontaktai"),
              (Lines{"[]|[]|0"}));
    // A person entered later without the contract fields: no default for the two names.
    b.exec("INSERT INTO kln_kontaktai (klnk_pav) VALUES ('Vėlesnis')");
    // Only klnk_sut has a value here, so the blanks seen on the older persons were written by the
    // run and do not come from a column default.
    EXPECT_EQ(b.rows("SELECT klnk_pav1, klnk_pareigos1, klnk_sut FROM kln_kontaktai WHERE klnk_pav = 'Vėlesnis'"),
              (Lines{"NULL|NULL|0"}));
    // The two counts belong together: the first would also be 0 for an empty table, and the second
    // rules that out.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimaig_d WHERE pargd_serd_id IS NOT NULL"), "0");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pardavimaig_d"), "0");
    EXPECT_TRUE(tk::indeksas(b.s, "pardavimaig_d", "pargd_serd_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "pardavimaig_d", "pargd_serd_id", "servisas_d", "serd_id"));
    // Goes to the connection itself because the statement is expected to fail. No servisas_d row
    // has the key 'NERA', so the foreign key refuses it, and a result of 0 or less means that no
    // row was changed.
    EXPECT_LE(b.conn().execute("UPDATE pardavimaig_d SET pargd_serd_id = 'NERA' WHERE pargd_id = "
                               "(SELECT MIN(pargd_id) FROM pardavimaig_d)"),
              0);
}

// The rows read after the first run are kept in first; the texts are then spoilt by hand, the step
// is run again and the same query has to give the same rows.
TEST(V2x280, Step280WritesTheContractAndTheCarriageNoteOnEveryRun) {
    Bench b(Before{"2.80"});
    b.run("2.80");
    std::string contract = "SELECT sab_text1, sab_text2, sab_text3, sab_text4, sab_text5, sab_text6, sab_text7 "
                           "FROM sablonai WHERE sab_rep_forma = 'kln_dok' AND sab_rep_reportas = 'kln_sut1'";
    Lines first = b.rows(contract);
    // Fatal, because the checks below index first[0]; it also shows that the form and report pair
    // has a single template.
    ASSERT_EQ(first.size(), 1u);
    // The search covers all seven fields joined into one string. Together with the later check
    // that nothing after the first separator opens a placeholder, it places all six in sab_text1.
    for (const char* p : {"<*alltrim(m.kln_pav)*>", "<*alltrim(m.klnk_pareigos1)*>", "<*alltrim(m.klnk_pav1)*>",
                          "<*alltrim(m.rek_pav)*>", "<*alltrim(m.par_pav1)*>", "<*alltrim(m.dar_pav1)*>"})
        EXPECT_NE(first[0].find(p), std::string::npos) << p;
    // The seven sections, numbered, one a field; placeholders only in the first.
    std::string cells = first[0];
    for (int i = 1; i <= 7; ++i) EXPECT_NE(cells.find(std::to_string(i) + ". "), std::string::npos) << i;
    // The bench joins the fields of a row with '|', so the first bar ends sab_text1 and the search
    // from there covers sab_text2 to sab_text7.
    EXPECT_EQ(cells.find("<*", cells.find('|')), std::string::npos);
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_forma), SUBSTRING(sab_text1, 1, 24) FROM sablonai WHERE sab_rep_reportas = 'pard_sf35' "
                     "ORDER BY sab_rep_forma"),
              (Lines{"pard_dok|Krovinių vežimo paslaugo", "pardk_dok|Krovinių vežimo paslaugo"}));
    // A user's edits go; every template, column, index and key is found in place.
    b.exec("UPDATE sablonai SET sab_text1 = 'x', sab_text7 = 'y' WHERE sab_rep_reportas IN ('kln_sut1', 'pard_sf35')");
    // Counted after the edit and before the second run, so that a template inserted anew instead
    // of rewritten would raise the number.
    std::string templates = b.value("SELECT COUNT(*) FROM sablonai");
    // The whole transcript is compared, so a single extra line, such as one about an added column,
    // fails the test.
    EXPECT_EQ(b.run("2.80"), (Lines{"Tikrinama versija v2.80 Versija ideta 2012.08.23", ".F.",
                                    "Ivykdytas SQL skriptas: p_fifas1_280.sql"}));
    // The edit replaced the first and the last of the seven fields; equality with first shows that
    // both were written back.
    EXPECT_EQ(b.rows(contract), first);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf35' AND SUBSTRING(sab_text1, 1, 8) = "
                      "'Krovinių'"),
              "2");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai"), templates);
}

// No step is run here. The triggers are already present in the firm as it stands before 2.83, and
// plain statements fire them. The history is emptied before each statement under test, so that the
// rows read afterwards come from that statement alone.
TEST(V2x280, HistoryTriggersRecordMassUpdatesOfGoodsAndPayments) {
    Bench b(Before{"2.83"});
    ASSERT_TRUE(tk::lentele(b.s, "istorija"));
    b.exec("DELETE FROM istorija");
    Lines goods = b.rows("SELECT TOP 3 pre_id FROM prekes ORDER BY pre_id");
    // All three ids are used below: the first two rows get marked, the third stays as the unmarked
    // one.
    ASSERT_EQ(goods.size(), 3u);
    // Two rows marked as changed by someone, one not: only the marked ones are recorded, each of
    // them once per changed column; the text compares without regard to case.
    b.exec("UPDATE prekes SET pre_koregavo = 'jonas' WHERE pre_id IN ('" + goods[0] + "', '" + goods[1] + "')");
    // Marking the rows is itself an update of prekes, so whatever it recorded is cleared before
    // the statement that counts.
    b.exec("DELETE FROM istorija");
    // One statement changes two columns on three rows, which could give six records. UPPER changes
    // only the case, so pre_pav counts as unchanged, and the third row carries no mark: two price
    // records remain.
    b.exec("UPDATE prekes SET pre_pav = UPPER(pre_pav), pre_kaina_a = pre_kaina_a + 1 WHERE pre_id IN ('" + goods[0] +
           "', '" + goods[1] + "', '" + goods[2] + "')");
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent), RTRIM(ist_lent_id), RTRIM(ist_pav), RTRIM(ist_koregavo) FROM istorija "
                     "ORDER BY ist_id"),
              (Lines{"prekes|" + goods[0] + "|pre_kaina_a|jonas", "prekes|" + goods[1] + "|pre_kaina_a|jonas"}));
    // The history holds old and new values of any column, so both are cast to numbers before they
    // are compared. The query counts the records whose new price is not the old one plus 1, and
    // there must be none.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija WHERE CAST(ist_new AS numeric(14,4)) <> CAST(ist_old AS "
                      "numeric(14,4)) + 1"),
              "0");
    // A value that becomes null is recorded whoever changed it.
    b.exec("DELETE FROM istorija");
    // Uses the third row, the unmarked one whose price change left no record above, so the record
    // found now can only be due to the NULL.
    b.exec("UPDATE prekes SET pre_pav = NULL WHERE pre_id = '" + goods[2] + "'");
    // Reads the history without a filter: one line means that nothing else was recorded.
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_pav), ist_new FROM istorija"), (Lines{"pre_pav|NULL"}));
    // Payments: a deleted row records each column that held a value.
    std::string pay = b.value("SELECT MIN(mokh_id) FROM mokejimai_h");
    // MIN over an empty table gives NULL, which the bench returns as the text "NULL"; without a
    // payment the update below would match nothing.
    ASSERT_NE(pay, "NULL");
    b.exec("DELETE FROM istorija");
    // The mark and the new text are set by the same statement, unlike the goods above, which were
    // marked beforehand. The query then filters on mokh_turinys, so records of other columns do
    // not matter.
    b.exec("UPDATE mokejimai_h SET mokh_koregavo = 'ona', mokh_turinys = 'Pakeista' WHERE mokh_id = '" + pay + "'");
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent), RTRIM(ist_pav), RTRIM(ist_new) FROM istorija WHERE ist_pav = 'mokh_turinys'"),
              (Lines{"mokejimai_h|mokh_turinys|Pakeista"}));
    // A row entered for the purpose has a known key and text, which gives the old values to expect
    // once it is deleted.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_turinys) VALUES ('_U_DEL', 'Trinamas')");
    b.exec("DELETE FROM istorija");
    b.exec("DELETE FROM mokejimai_h WHERE mokh_id = '_U_DEL'");
    // On deletion the value moves to ist_old and ist_new is NULL. The filter keeps the two columns
    // filled above, since others may hold values from defaults.
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent_id), RTRIM(ist_pav), RTRIM(ist_old), ist_new FROM istorija "
                     "WHERE ist_pav IN ('mokh_id', 'mokh_turinys') ORDER BY ist_id"),
              (Lines{"_U_DEL|mokh_id|_U_DEL|NULL", "_U_DEL|mokh_turinys|Trinamas|NULL"}));
}

// Four separate firms are used, one for each state the step can meet: the normal table, a column
// that is too wide, a column that cannot be altered and a missing table.
TEST(V2x280, Step282WidensTheContentTextAndKeepsItsIndexOnFailure) {
    Bench b(Before{"2.82"});
    Lines texts = b.rows("SELECT tur_id, tur_pav FROM turinys ORDER BY tur_id");
    // An empty list would make the later comparison of the texts pass without proving anything.
    ASSERT_FALSE(texts.empty());
    b.run("2.82");
    EXPECT_EQ(tk::plotis_c(b.s, "turinys", "tur_pav"), db::Value(254));
    // The old index does not survive the change of width; its place is taken by one named after
    // the column.
    EXPECT_FALSE(tk::indeksas(b.s, "turinys", "IX_turinys_1"));
    EXPECT_TRUE(tk::indeksas(b.s, "turinys", "tur_pav"));
    EXPECT_EQ(b.rows("SELECT tur_id, tur_pav FROM turinys ORDER BY tur_id"), texts);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM kainynai_tiek_d WHERE kaitd_aprasymas IS NULL"), "0");
    EXPECT_FALSE(has_dialog(b));

    // Wider than 254: narrowed to it.
    Bench w(Before{"2.82"});
    // SQL Server refuses to alter a char column while an index holds it, so the index goes first.
    // The step therefore also meets a table without the index it normally replaces.
    w.exec("DROP INDEX turinys.IX_turinys_1");
    w.exec("ALTER TABLE turinys ALTER COLUMN tur_pav char(300) COLLATE Lithuanian_CI_AS NULL");
    w.run("2.82");
    EXPECT_EQ(tk::plotis_c(w.s, "turinys", "tur_pav"), db::Value(254));

    // A change that fails (another index holds the column) leaves the width and brings the index
    // back on the old column.
    Bench f(Before{"2.82"});
    // The step removes the index it knows, but this second one still holds tur_pav, so the server
    // refuses the change of width.
    f.exec("CREATE INDEX IX_turinys_2 ON turinys (tur_pav)");
    Lines lines = f.run_transcript("2.82");
    // Proves that the widening was attempted; the old width found below is then the result of a
    // failure and not of a skipped step.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Prapleciamas laukas tur_pav , lentelei:turinys"), lines.end());
    EXPECT_TRUE(has_dialog(f));
    // 100 is the width from before the step. The index is nevertheless back under its new name, so
    // a failed change does not leave the column without one.
    EXPECT_EQ(tk::plotis_c(f.s, "turinys", "tur_pav"), db::Value(100));
    EXPECT_TRUE(tk::indeksas(f.s, "turinys", "tur_pav"));

    // No table: the widening is tried and shown failing, no index statement is sent.
    Bench m(Before{"2.82"});
    m.exec("DROP TABLE turinys");
    lines = m.run_transcript("2.82");
    auto at = std::find(lines.begin(), lines.end(), "Prapleciamas laukas tur_pav , lentelei:turinys");
    ASSERT_NE(at, lines.end());
    // The line after the announcement is read next, so it has to exist.
    ASSERT_NE(at + 1, lines.end());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix. The rest of the server's message is left open and printed on failure.
    EXPECT_EQ(at[1].rfind("## [SQL klaida]", 0), 0u) << at[1];
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Pridedamas indeksas tur_pav , lentelei:turinys"), lines.end());
}

// Only 0 and NULL become 1. The cases 3 and -1 show that other values are kept, and 1 that a
// setting already on stays on. Each case has its own firm, so no run influences the next.
TEST(V2x280, Step284SwitchesSetting117OnOnlyWhereItIsOff) {
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"}, {"NULL", "1"}, {"1", "1"}, {"3", "3"}, {"-1", "-1"}}) {
        SCOPED_TRACE(before);
        Bench b(Before{"2.84"});
        // The firm may not have the column before the step; it is added here so that a starting
        // value can be set in every case.
        if (!tk::laukas(b.s, "para", "para_117")) b.exec("ALTER TABLE para ADD para_117 int NULL DEFAULT 0");
        // The value is put into the statement without quotes, so "NULL" acts as the keyword and
        // "-1" as a number.
        b.exec("UPDATE para SET para_117 = " + before);
        b.run("2.84");
        EXPECT_EQ(b.value("SELECT para_117 FROM para"), after);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'menu_pirk_atask6'"), "1");
    }
}

// The local table `user` of the bench's working folder.
dbf::Table user_table(Bench& b, dbf::Open mode = dbf::Open::Shared) {
    // Opens the file anew on each call, apart from the session's own cursor. It throws while the
    // session holds the table exclusively, so that cursor has to be closed first.
    return dbf::Table::open(b.workdir / "user.dbf", mode);
}

TEST(V2x280, Step285CopiesSettings91And92IntoEveryRowOfTheWorkstationTable) {
    Bench b(Before{"2.85"});
    // Two different values, so that a mix-up of the two settings would show; the 0 also checks
    // that a zero is copied as a value.
    b.exec("UPDATE para SET para_91 = 3, para_92 = 0");
    {
        // The inner block closes the table before the step runs, since the step needs it
        // exclusively. The appended rows give it more than one record to fill.
        dbf::Table t = user_table(b, dbf::Open::Exclusive);
        t.append({db::Value("srv2"), db::Value("db2")});
        t.append({db::Value("srv3"), db::Value("db3")});
    }
    Lines lines = b.run("2.85");
    // Compares only the last two lines, which announce the two new fields in their order.
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{"Pridedamas laukas PARAL_1 lenteleje USER", "Pridedamas laukas PARAL_2 lenteleje USER"}));
    // Left open for exclusive use.
    ASSERT_TRUE(b.s.is_open("user"));
    EXPECT_EQ(b.s.cursor("user")->table()->mode(), dbf::Open::Exclusive);
    // Even a shared open is refused while the session holds the file; the close that follows
    // releases it for the reads below.
    EXPECT_THROW(user_table(b), dbf::Error);
    b.s.close("user");
    {
        dbf::Table t = user_table(b);
        ASSERT_GE(t.records().size(), 3u);
        const dbf::Field& f = t.fields()[size_t(t.field_index("paral_1"))];
        // One digit without decimals holds 0 to 9, which is why the next test can make the step
        // fail with the setting 12.
        EXPECT_EQ(f.type, 'N');
        EXPECT_EQ(f.width, 1);
        EXPECT_EQ(f.decimals, 0);
        for (size_t rec : t.records()) {
            EXPECT_EQ(t.get(rec, "paral_1"), db::Value(3));
            EXPECT_EQ(t.get(rec, "paral_2"), db::Value(0));
        }
    }
    // Again, after the settings changed: the workstation keeps its copies; still opened exclusively.
    b.exec("UPDATE para SET para_91 = 1");
    // With both fields present only the version line is left. Setting 91 is now 1, yet the rows
    // still show the 3 copied by the first run.
    EXPECT_EQ(b.run("2.85"), (Lines{"Tikrinama versija v2.85 Versija ideta 2012.10.22"}));
    EXPECT_TRUE(b.s.is_open("user"));
    b.s.close("user");
    dbf::Table t = user_table(b);
    for (size_t rec : t.records()) EXPECT_EQ(t.get(rec, "paral_1"), db::Value(3));
}

TEST(V2x280, Step285StopsOnAUserTableItCannotChangeAndLeavesItWhole) {
    // A setting that one digit cannot hold: the step fails before any row is changed.
    Bench b(Before{"2.85"});
    // 12 needs two digits, while the new field has room for one.
    b.exec("UPDATE para SET para_91 = 12");
    EXPECT_THROW(b.run("2.85"), std::exception);
    // The step was broken off by an exception and may have left tables open in the session; they
    // are closed before the file is opened here.
    b.s.close_all();
    {
        dbf::Table t = user_table(b);
        EXPECT_FALSE(t.has_field("paral_1"));
        // The two fields the table had before the step are all it has now.
        EXPECT_EQ(t.fields().size(), 2u);
    }
    // Held by another program: nothing is changed either.
    Bench o(Before{"2.85"});
    // Makes the step give up on the held table at once instead of retrying for a while.
    o.s.env.lock_retry_seconds = 0;
    {
        // A shared handle is enough to block the exclusive open the step needs. It lives until the
        // end of the block, so it covers the whole run.
        dbf::Table other = user_table(o);
        EXPECT_THROW(o.run("2.85"), std::exception);
    }
    o.s.close_all();
    EXPECT_FALSE(user_table(o).has_field("paral_1"));
}

TEST(V2x280, Step286LinksTheJournalAndFillsTheMoneyAccountsOnlyWhenAdded) {
    Bench b(Before{"2.86"});
    // Gives one journal row a known number while the column still has its old width, so that its
    // survival can be checked after the change.
    b.exec("UPDATE bzurnalas SET bz_dok_nr = 'SF-1' WHERE bz_id = (SELECT MIN(bz_id) FROM bzurnalas)");
    b.run("2.86");
    EXPECT_EQ(b.rows("SELECT para_bankai, para_darbuotojai FROM para"), (Lines{"271|276"}));
    EXPECT_EQ(tk::plotis_c(b.s, "bzurnalas", "bz_dok_nr"), db::Value(80));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_dok_nr = 'SF-1'"), "1");
    EXPECT_FALSE(tk::indeksas(b.s, "bzurnalas", "Bzurnalas_IDX11"));
    // The new links start empty on the rows that were already in the journal.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_rekb_id IS NOT NULL OR bz_eka_id IS NOT NULL"), "0");
    for (const char* c : {"bz_rekb_id", "bz_eka_id"}) EXPECT_TRUE(tk::indeksas(b.s, "bzurnalas", c)) << c;
    EXPECT_TRUE(tk::forenkey(b.s, "bzurnalas", "bz_rekb_id", "rek_bankai", "rekb_id"));
    EXPECT_EQ(tk::plotis_c(b.s, "klientai", "kln_pav"), db::Value(100));
    // The demo firm's transfer from the cash desk to the bank: header and line rows on the standard
    // sides, its row of a third kind as it was.
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre FROM autooperacijos_d "
                     "WHERE aopd_aoph_id = 'kas_ban' ORDER BY aopd_hiddet"),
              (Lines{"1|1|2", "2|2|1", "3|1|1"}));
    // A value chosen later stays; the second run adds nothing.
    b.exec("UPDATE para SET para_bankai = '271,272', para_darbuotojai = ' '");
    // The values set before this run differ from 271 and 276, and one of them is blank. A blank
    // counts as a choice too: it must not be filled again.
    Lines again = b.run("2.86");
    for (const std::string& l : again)
        EXPECT_TRUE(l.find("Pridedamas laukas") == std::string::npos && l.find("Pridedamas indeksas") == std::string::npos)
            << l;
    EXPECT_EQ(b.rows("SELECT para_bankai, '[' + RTRIM(para_darbuotojai) + ']' FROM para"), (Lines{"271,272|[]"}));
}

TEST(V2x280, Step286NarrowsAWiderDocumentNumber) {
    Bench b(Before{"2.86"});
    // The step meets a journal without Bzurnalas_IDX11 as well as a column of 120 characters, and
    // still has to end at 80.
    b.exec("DROP INDEX bzurnalas.Bzurnalas_IDX11");
    b.exec("ALTER TABLE bzurnalas ALTER COLUMN bz_dok_nr char(120) COLLATE Lithuanian_CI_AS NULL");
    b.run("2.86");
    EXPECT_EQ(tk::plotis_c(b.s, "bzurnalas", "bz_dok_nr"), db::Value(80));
}

// Posting-template lines of one test: template, aopd_hiddet, and the two sides before the step.
struct SideRow {
    std::string id;
    // hiddet is the kind of line: the steps set the sides of kinds 1 and 2 and leave others, such
    // as 0 and 3, alone.
    int hiddet, teig, neig;
};

// Inserts the lines in the order given and marks each with the text '_T', by which sides_query
// finds them again among the firm's own lines.
void put_lines(Bench& b, const std::vector<SideRow>& rows) {
    for (const SideRow& r : rows) {
        // Several lines may share a template, and the firm may already have it, so the header is
        // inserted only when it is missing.
        b.exec("IF NOT EXISTS (SELECT * FROM autooperacijos_h WHERE aoph_id = '" + r.id + "') INSERT INTO "
               "autooperacijos_h (aoph_id, aoph_pav) VALUES ('" + r.id + "', 'Bandymas')");
        b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre, "
               "aopd_turinys_pav) VALUES ('" + r.id + "', " + std::to_string(r.hiddet) + ", " + std::to_string(r.teig) +
               ", " + std::to_string(r.neig) + ", '_T')");
    }
}

// Ordering by aopd_id gives the lines back as they were put in, so the expected list can follow
// the input line by line.
std::string sides_query() {
    return "SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre FROM autooperacijos_d "
           "WHERE aopd_turinys_pav = '_T' ORDER BY aopd_id";
}

TEST(V2x280, TransferAndPaymentTemplatesTakeTheStandardSides) {
    struct Case {
        const char* step;
        std::vector<SideRow> before;
        Lines after;
    };
    // For the templates a step knows, kind 1 becomes 1|2 and kind 2 becomes 2|1 whatever stood
    // there: kas_dar 1 goes from 2|2 to 1|2. Each case also holds lines that must stay: kind 3 and
    // kas_pard for 2.86, kind 0 and kas_dar for 2.90.
    const std::vector<Case> cases = {
        {"2.86",
         {{"kas_dar", 1, 2, 2}, {"kas_dar", 2, 1, 1}, {"dar_ban", 1, 0, 0}, {"dar_ban", 3, 1, 1}, {"kas_pard", 1, 2, 2}},
         {"kas_dar|1|1|2", "kas_dar|2|2|1", "dar_ban|1|1|2", "dar_ban|3|1|1", "kas_pard|1|2|2"}},
        {"2.90",
         {{"pard_ban", 2, 1, 2}, {"pardg_avp", 1, 2, 1}, {"serv_kas", 2, 0, 0}, {"serv_kas", 0, 2, 2},
          {"kas_dar", 1, 2, 2}},
         {"pard_ban|2|2|1", "pardg_avp|1|1|2", "serv_kas|2|2|1", "serv_kas|0|2|2", "kas_dar|1|2|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Bench b(Before{c.step});
        put_lines(b, c.before);
        b.run(c.step);
        EXPECT_EQ(b.rows(sides_query()), c.after);
        // Only 2.90 is held to showing no dialog; for 2.86 the condition is false whatever the
        // recorder contains.
        EXPECT_FALSE(has_dialog(b) && std::string(c.step) == "2.90");
        // A side changed by hand goes back on the next run.
        b.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 2 WHERE aopd_turinys_pav = '_T' AND aopd_hiddet = 1");
        // The change by hand also touched kas_pard in the first case and kas_dar in the second,
        // but their side was 2 already, so the same expected list serves both runs.
        b.run(c.step);
        EXPECT_EQ(b.rows(sides_query()), c.after);
    }
}

TEST(V2x280, Step290WritesBothLettersOverEditsAndRegistersThePaymentReportRights) {
    Bench b(Before{"2.90"});
    // The same form and report under another title gets the texts too.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_savininkas) VALUES "
           "('Sena priminimo forma', 'at_pskolos100', 'at_pskolos100', '')");
    b.run("2.90");
    // The demo firm's bank and cash payments of sales.
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre FROM autooperacijos_d "
                     "WHERE aopd_aoph_id IN ('pard_ban', 'pard_kas') ORDER BY aopd_aoph_id, aopd_id"),
              (Lines{"pard_ban|1|1|2", "pard_ban|2|2|1", "pard_kas|1|1|2", "pard_kas|1|1|2"}));
    // CHARINDEX gives a position counted from 1, or 0 when the text is absent. Each row thus tells
    // where the two placeholders and the first blank line stand in sab_text1, and whether
    // sab_text0 has any placeholder.
    std::string letters = "SELECT RTRIM(sab_rep_forma), CHARINDEX('<*m.skola_viso*>', sab_text1), "
                          "CHARINDEX('<*m.data*>', sab_text1), CHARINDEX(CHAR(10) + CHAR(10), sab_text1), "
                          "CHARINDEX('<*', sab_text0) FROM sablonai WHERE sab_rep_forma IN ('at_pskolos100', 'at_mok100') "
                          "ORDER BY sab_rep_forma, sab_id";
    Lines first = b.rows(letters);
    // One at_mok100 template and two of at_pskolos100, the second being the one inserted above.
    ASSERT_EQ(first.size(), 3u);
    for (const std::string& r : first) {
        EXPECT_EQ(r.substr(r.size() - 2), "|0") << r;  // no placeholder in the heading
        // Two zeros side by side would mean that both placeholders are absent, or that both the
        // date and the blank line are.
        EXPECT_EQ(r.find("|0|0|"), std::string::npos) << r;
    }
    // The two at_pskolos100 rows sort after at_mok100; equal positions show that the inserted
    // template received the same text.
    EXPECT_EQ(first[1], first[2]);
    EXPECT_NE(first[0].find("at_mok100|0|"), std::string::npos) << first[0];
    EXPECT_NE(b.value("SELECT CHARINDEX('<*m.skola_viso*>Lt)', sab_text1) FROM sablonai WHERE sab_pav = 'Sena "
                      "priminimo forma'"),
              "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id) + '|' + RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id IN "
                     "('menu_mok_atask', 'menu_mok_atask1', 'menu_pard_atask10') ORDER BY teif_id"),
              (Lines{"menu_mok_atask|menu.mok.atask", "menu_mok_atask1|menu.mok.atask", "menu_pard_atask10|menu.pard.atask"}));
    EXPECT_EQ(b.value("SELECT RTRIM(tgr_tgr_id) FROM teigrupes WHERE tgr_id = 'menu.mok.atask'"), "menu.mok");

    // Texts and rights follow opposite rules: the next run writes the letters again over this
    // edit, but keeps the changed title of the right below.
    b.exec("UPDATE sablonai SET sab_text0 = 'x', sab_text1 = 'y' WHERE sab_rep_forma IN ('at_pskolos100', 'at_mok100')");
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Pakeista' WHERE teif_id = 'menu_mok_atask'");
    std::string templates = b.value("SELECT COUNT(*) FROM sablonai");
    EXPECT_EQ(b.run("2.90"), (Lines{"Tikrinama versija v2.90 Versija ideta 2012.11.13"}));
    EXPECT_EQ(b.rows(letters), first);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai"), templates);
    EXPECT_EQ(b.value("SELECT RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'menu_mok_atask'"), "Pakeista");
}

}  // namespace
