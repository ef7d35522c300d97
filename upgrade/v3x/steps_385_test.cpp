// What steps 3.85 to 3.88 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp):
// the catalogues of goods moved within the EU with their links and seeds, unit weights, card
// fields and the templates moved to the payment screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Each pair is a document header table and the prefix of its column names. expect_links joins
// prefix, underscore and catalogue code, so "pirh" with "sand_id" gives pirh_sand_id.
const char* const kHeaders[][2] = {{"pirkimai_h", "pirh"}, {"pirkimaig_h", "pirgh"}, {"pardavimai_h", "parh"},
                                   {"servisas_h", "serh"}, {"pardavimaig_h", "pargh"}};

// Replaces a shipped local table of tmp\ with a fixture (closing it when a run left it open).
void ship(Bench& b, const char* name, const char* code, const char* pav, int width, const std::string& rows) {
    tk::use0(b.s, name);
    // The fixture is described as text and parsed into a table of two character fields, a code of
    // 10 and a name of the given width. Each row is code, tab, name, newline. Code page 1257
    // stores a Lithuanian letter in one byte, so a name of 90 such letters fits a width of 100.
    dbf::write_table(b.workdir / "tmp" / (std::string(name) + ".dbf"),
                     dbf::parse_text("dbf dbase3 1257\nfield " + std::string(code) + " C(10)\nfield " + pav + " C(" +
                                         std::to_string(width) + ")\nrows\n" + rows,
                                     "test"));
}

// Appends the whole string n times, so a letter of several bytes stays intact. Zero or less gives
// an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Every header has the link column, its index and its key to the catalogue; no document got a value.
void expect_links(Bench& b, const std::string& catalogue, const std::string& code) {
    for (const auto& [header, prefix] : kHeaders) {
        const std::string column = std::string(prefix) + "_" + code;
        EXPECT_TRUE(tk::indeksas(b.s, header, column)) << column;
        EXPECT_TRUE(tk::forenkey(b.s, header, column, catalogue, code)) << column;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + std::string(header) + " WHERE " + column + " IS NOT NULL"), "0");
    }
}

TEST(V3x385, Step385MakesTheThreeCataloguesWithTheirLinksAndWidensTheWeights) {
    Bench b(Before{"3.85"});
    // Weights are compared as whole thousandths, because their text changes with the number of
    // decimals: 0.250 and 0.25000 both become 250. Digits past the third decimal are cut off and
    // so not compared.
    const std::string weights = "SELECT RTRIM(pre_id), CAST(pre_svoris_vnt * 1000 AS int), "
                                "CAST(pre_svorisb_vnt * 1000 AS int) FROM prekes ORDER BY pre_id";
    const Rows before = b.rows(weights);
    // Without a weight above zero the later comparison would prove little. The values are text,
    // which works here because a count that starts with a nonzero digit sorts after "0".
    ASSERT_GT(b.value("SELECT COUNT(*) FROM prekes WHERE pre_svoris_vnt > 0"), "0");

    b.run("3.85");
    // The streamed message is evaluated only when the check fails, so the first dialog is read
    // only when there is one.
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    for (const auto& [table, code] : {std::pair{"sandoris", "sand_id"}, std::pair{"transporto", "trru_id"},
                                      std::pair{"apskritys", "apsk_id"}}) {
        EXPECT_TRUE(tk::indeksaspk(b.s, table, code)) << table;
        expect_links(b, table, code);
    }
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sandoris"), "19");
    // ISNULL turns a null into the word NULL, so it can be told from an empty value in the joined
    // row text.
    EXPECT_EQ(b.rows("SELECT sand_id, sand_pav, ISNULL(sand_ivede, 'NULL') FROM sandoris WHERE sand_id IN ('11', '99') "
                     "ORDER BY 1"),
              (Rows{"11|Tiesioginis pirkimas ar pardavimas|NULL", "99|Kiti sandoriai|NULL"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM transporto"), "8");
    EXPECT_EQ(b.value("SELECT apsk_pav FROM apskritys WHERE apsk_id = 'SA'"), "Šiaulių apskritis");
    // A document can name them.
    b.exec("UPDATE pardavimai_h SET parh_sand_id = '11', parh_trru_id = '3', parh_apsk_id = 'VL' "
           "WHERE parh_id = (SELECT MIN(parh_id) FROM pardavimai_h)");
    // The new key has to refuse a code that is not in the catalogue. The update has no WHERE, so
    // it relies on the demo firm having purchases: with no rows to change nothing would be thrown.
    EXPECT_THROW(b.exec("UPDATE pirkimai_h SET pirh_trru_id = '6'"), std::exception);

    for (const char* column : {"pre_svoris_vnt", "pre_svorisb_vnt"})
        EXPECT_EQ(tk::plotis_n2(b.s, "prekes", column), 5) << column;
    EXPECT_EQ(b.rows(weights), before);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM vnt WHERE vnt_mpav IS NULL"), "0");
    // Guards the check above, which an empty table would also pass.
    EXPECT_GT(b.value("SELECT COUNT(*) FROM vnt"), "0");
}

TEST(V3x385, Step385SeedsOnlyMissingCodesWithNamesCutToTheColumn) {
    Bench b(Before{"3.85"});
    // Names of 90 letters outside ASCII: a cut by bytes would keep half of them.
    const std::string long_name = repeat("ž", 79) + " " + repeat("ą", 10);
    // The blanks around X1 have to go, and of the two rows for X1 the first one wins, so Antras is
    // not stored. The long name is 79 letters, a blank and 10 more: cut at 80 it ends in the
    // blank, which RTRIM in the query drops, leaving 79.
    ship(b, "sandor", "sand_id", "sand_pav", 100,
         "  X1 \t" + long_name + "\nX1\tAntras\nX2\t  Trumpas  \n");
    ship(b, "trrus", "trru_id", "trru_pav", 100, "T1\t" + repeat("ė", 90) + "\n");
    b.run("3.85");
    // The brackets make leading blanks left in a code or name visible. Trailing ones are removed
    // by RTRIM.
    EXPECT_EQ(b.rows("SELECT '[' + RTRIM(sand_id) + ']', '[' + RTRIM(sand_pav) + ']' FROM sandoris ORDER BY 1"),
              (Rows{"[X1]|[" + repeat("ž", 79) + "]", "[X2]|[Trumpas]"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(trru_id), RTRIM(trru_pav) FROM transporto"), Rows{"T1|" + repeat("ė", 50)});
    // This table was not replaced by a fixture, so it is seeded from the shipped rows.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM apskritys"), "10");

    // A later run with a newer table: a code there keeps its name, blanks around it or not.
    b.exec("UPDATE sandoris SET sand_pav = 'Pakeistas' WHERE sand_id = 'X1'");
    // X2 is absent from the newer table and has to survive, X1 has to keep its changed name, and
    // only X3 is new.
    ship(b, "sandor", "sand_id", "sand_pav", 100, " X1\tNaujas\nX3\tTrečias\n");
    // The second run prints just the banner and the three seeding lines, so nothing is created or
    // widened again.
    EXPECT_EQ(b.run("3.85"),
              (Rows{"Tikrinama versija v3.85 Versija ideta 2015.02.03", "Ideda sandorius", "Ideda transportu rusis",
                    "Ideda apskritis"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(sand_id), RTRIM(sand_pav) FROM sandoris ORDER BY 1"),
              (Rows{"X1|Pakeistas", "X2|Trumpas", "X3|Trečias"}));
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
}

TEST(V3x385, Step385LeavesAWeightWithFivePlacesOfAnotherPrecision) {
    Bench b(Before{"3.85"});
    // The column already has five decimals but 16 digits in all. The step widens by the number of
    // decimals, so it has to skip this column and not bring it to the 14 digits its neighbour
    // gets.
    b.exec("ALTER TABLE prekes ALTER COLUMN pre_svoris_vnt numeric(16,5) NULL");
    const Rows lines = b.run("3.85");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Prapleciamas laukas pre_svoris_vnt , lentelei:prekes"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Prapleciamas laukas pre_svorisb_vnt , lentelei:prekes"), 1);
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME, NUMERIC_PRECISION, NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                     "TABLE_NAME = 'prekes' AND COLUMN_NAME IN ('pre_svoris_vnt', 'pre_svorisb_vnt') ORDER BY 1"),
              (Rows{"pre_svoris_vnt|16|5", "pre_svorisb_vnt|14|5"}));
}

TEST(V3x385, Step385StopsBeforeAnyChangeWithoutALocalTable) {
    Bench b(Before{"3.85"});
    // The county table is the last of the three to be seeded, so finding no sandoris afterwards
    // shows that the tables are checked before the first change.
    std::filesystem::remove(b.workdir / "tmp" / "apsk.dbf");
    try {
        b.run("3.85");
        // Without this line a run that did not stop would pass the test.
        ADD_FAILURE() << "no stop without tmp\\apsk";
    } catch (const ui::Stop& e) {
        EXPECT_NE(std::string(e.what()).find("tmp\\apsk"), std::string::npos) << e.what();
    }
    // The run ended in an exception and returned no lines, so they are read from the recorder.
    EXPECT_EQ(b.rec.lines(), Rows{"Tikrinama versija v3.85 Versija ideta 2015.02.03"});
    EXPECT_FALSE(tk::lentele(b.s, "sandoris"));
    EXPECT_FALSE(tk::laukas(b.s, "pirkimai_h", "pirh_sand_id"));
}

TEST(V3x385, Steps386And387SeedTheSupplementaryUnitsAndLinkTheCustomsCodes) {
    Bench b(Before{"3.86"});
    // Inserted before the step adds the link column, to show that an existing customs code gets a
    // null there.
    b.exec("INSERT INTO muitines (muit_id, muit_pav) VALUES ('U386', N'Kodas')");
    const Rows lines = b.run("3.86");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas FK_key FK_muitines_mvnt_muit_mvnt_id , lentelei:muitines"),
              1);
    EXPECT_TRUE(tk::indeksaspk(b.s, "mvnt", "mvnt_id"));
    expect_links(b, "mvnt", "mvnt_id");
    EXPECT_TRUE(tk::indeksas(b.s, "muitines", "muit_mvnt_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "muitines", "muit_mvnt_id", "mvnt", "mvnt_id"));
    EXPECT_EQ(b.value("SELECT ISNULL(muit_mvnt_id, 'NULL') FROM muitines WHERE muit_id = 'U386'"), "NULL");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mvnt"), "26");
    EXPECT_EQ(b.value("SELECT RTRIM(mvnt_pav) FROM mvnt WHERE mvnt_id = 'kg net eda'"), "Sausos masės kilogramai");

    // Runs on the same database, after 3.86.
    b.run("3.87");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_foto1 IS NULL OR kln_foto1 <> ''"), "0");
    EXPECT_GT(b.value("SELECT COUNT(*) FROM klientai"), "0");
}

TEST(V3x385, Step388MovesTheOldScreensTemplatesWithTheirGrantsOnEveryRun) {
    Bench b(Before{"3.88"});
    const std::string old_forms = "('porderis', 'iorderis', 'pavedimas', 'dpavedimas')";
    // Works out the expected form of each template before the step runs: order forms go to mok1,
    // transfer forms to mok2. The rows have the shape "id|form", so they can be compared directly
    // with those read after the move.
    const std::string moved = "SELECT sab_id, CASE WHEN sab_rep_forma IN ('porderis', 'iorderis') THEN 'mok1' ELSE "
                              "'mok2' END FROM sablonai WHERE sab_rep_forma IN " + old_forms + " ORDER BY 1";
    const Rows meant = b.rows(moved);
    ASSERT_GE(meant.size(), 4u);  // one of each, the second transfer screen's from the demo firm
    const std::string grants = b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma IN " + old_forms);
    ASSERT_GT(grants, "0");
    const std::string users = b.value("SELECT COUNT(*) FROM useriai");
    // Here porderis is the report's name and not the form's. The step has to pick templates by
    // form alone, so this one must stay where it is.
    const std::string report_named_like_a_form =
        b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'porderis'");
    ASSERT_EQ(report_named_like_a_form, "1");
    // A row that exists before the step, to show that its new card field is filled with 0. The
    // later query would show a null as -1.
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav) VALUES ('_U00000008', N'Akcija')");

    b.run("3.88");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    std::string ids;
    // Takes the part before the bar of each row to build the id list. The earlier size check keeps
    // the list from being empty, which would be invalid SQL.
    for (const std::string& r : meant) ids += (ids.empty() ? "" : ", ") + r.substr(0, r.find('|'));
    EXPECT_EQ(b.rows("SELECT sab_id, RTRIM(sab_rep_forma) FROM sablonai WHERE sab_id IN (" + ids + ") ORDER BY 1"), meant);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma IN " + old_forms), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma IN " + old_forms), "0");
    // The second transfer screen's template is offered on the bank payment screen, to every user.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user u JOIN sablonai s ON s.sab_id = u.repu_sab_id WHERE "
                      "s.sab_rep_reportas = 'dpavedim1' AND u.repu_forma = 'mok2'"),
              users);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'porderis'"),
              "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'mok3' AND sab_rep_reportas IN "
                      "('mok_ppk1', 'mok_pik1')"),
              "2");

    // Card fields: the clients there have an empty card number, a new one the default blank.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_kortele IS NULL OR DATALENGTH(kln_kortele) <> 0"), "0");
    b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('_U00000009', N'Naujas')");
    EXPECT_EQ(b.value("SELECT '[' + kln_kortele + ']' FROM klientai WHERE kln_id = '_U00000009'"), "[ ]");
    EXPECT_EQ(b.value("SELECT ISNULL(akch_kortele, -1) FROM akcijos_h WHERE akch_id = '_U00000008'"), "0");

    // A template made under an old form id since moves on the next run; nothing else is added.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES (N'Naujas orderis', 'iorderis', "
           "'kiorderis9')");
    // The late template is moved without a line of its own, so the banner is the only output.
    EXPECT_EQ(b.run("3.88"), Rows{"Tikrinama versija v3.88 Versija ideta 2015.02.18"});
    EXPECT_EQ(b.value("SELECT RTRIM(sab_rep_forma) FROM sablonai WHERE sab_rep_reportas = 'kiorderis9'"), "mok1");
}

}  // namespace
