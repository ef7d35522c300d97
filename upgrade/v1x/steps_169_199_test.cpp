// What steps 1.69 to 1.99 leave: the warehouses of users, numeric document numbers, costs from the
// last purchase price of the day, the fonts, settings and payment operations, the working folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

namespace fs = std::filesystem;
using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Checks what single upgrade steps leave in the database, on the console and in the working
// folders. Each test opens a Bench before its step, takes counts or row versions that the step is
// about to affect, runs it and compares. Row versions show whether a row was written at all, even
// with equal values, so they must be read after the test's own updates and before the run. The
// bench also carries the session's clock and folders, which the cost and font tests replace before
// running. Most tests repeat the step to pin what a second run may change.
bool has_table(Bench& b, const char* table) { return tk::lentele(b.s, table); }

TEST(V1x, Step169GivesEveryUserEveryWarehouseOnceAndTheMainAccountToPurchases) {
    Bench b(Before{"1.69"});
    // Both counts are taken before the run, because the expected number of pairs is their product:
    // 3 users and 4 warehouses would give 12.
    std::string users = b.value("SELECT COUNT(*) FROM useriai"), warehouses = b.value("SELECT COUNT(*) FROM sandeliai");
    b.run("1.69");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san"), std::to_string(std::stoi(users) * std::stoi(warehouses)));
    // A single distinct row means that all the pairs carry the same date and the same user.
    EXPECT_EQ(b.rows("SELECT DISTINCT us_idata, us_ivede FROM user_san"), Rows{"2026.01.15 00:00:00|tester"});
    // The joins drop a pair whose user or warehouse does not exist, so equal counts mean that none
    // is orphaned.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san u JOIN useriai x ON x.user_pav = u.us_user_pav "
                      "JOIN sandeliai w ON w.san_id = u.us_san_id"),
              b.value("SELECT COUNT(*) FROM user_san"));
    // The distinct list would show a second row if some purchase had another account or none.
    EXPECT_EQ(b.rows("SELECT DISTINCT pirh_rekb_id FROM pirkimai_h"),
              b.rows("SELECT rekb_id FROM rek_bankai WHERE rekb_pagrindinis = 1"));
    // A second run adds no pair, whatever was added meanwhile, and rewrites the stored texts.
    b.exec("INSERT INTO sandeliai (san_id, san_pav) VALUES ('Z', 'Naujas')");
    b.exec("UPDATE sablonai SET sab_text1 = 'pakeista' WHERE sab_rep_reportas = 'pard_sut1'");
    b.run("1.69");
    // The warehouse was added after the first run. It gets no pair, so the second run does not
    // fill the table up to the new product of users and warehouses.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san WHERE us_san_id = 'Z'"), "0");
    EXPECT_NE(b.value("SELECT CONVERT(varchar(8000), sab_text1) FROM sablonai WHERE sab_rep_reportas = 'pard_sut1'"),
              "pakeista");
}

TEST(V1x, Step169WithoutAMainAccountLeavesPurchasesWithoutOne) {
    Bench b(Before{"1.69"});
    b.exec("UPDATE rek_bankai SET rekb_pagrindinis = 0");
    // With no users the product of users and warehouses is 0, so the step must cope with an empty
    // list as well as with a missing main account.
    b.exec("DELETE FROM useriai");
    b.run("1.69");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_rekb_id IS NOT NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san"), "0");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V1x, Step178WritesInvoiceContractAndPaymentNumbersAsPlainNumerals) {
    Bench b(Before{"1.78"});
    struct Case {
        // The first two numbers are SQL literals with their own quotes, which lets a case pass
        // NULL. The expected ones are plain text as the bench returns it.
        const char *id, *sf, *sut, *sf_after, *sut_after;
    };
    // A value made only of digits and leading blanks loses its blanks and zeros, and nothing is
    // left of '000'. A null stays null and does not become empty. The eleven digits of case 7
    // exceed a 32-bit integer, so a conversion through int would fail on them.
    const std::vector<Case> cases = {
        {"1", "'015'", "'7'", "15", "7"},
        {"2", "' 15'", "' 0007'", "15", "7"},
        {"3", "'0'", "'000'", "", ""},
        {"4", "''", "' '", "", ""},
        {"5", "NULL", "'007'", "NULL", "7"},
        {"6", "'B-12'", "'12a'", "B-12", "12a"},     // not all digits: kept, not cut to the numeral
        {"7", "'15.5'", "'0012345678901'", "15.5", "12345678901"},
        {"8", "'pr-7'", "'15'", "pr-7", "15"},  // numbers as they are already, in their own letter case
    };
    for (const Case& c : cases)
        b.exec(std::string("UPDATE pardavimai_h SET parh_sf_nr = ") + c.sf + ", parh_sut_nr = " + c.sut +
               " WHERE parh_id = '" + c.id + "'");
    std::string cash = b.value("SELECT MIN(mokh_id) FROM mokejimai_h WHERE mokh_tipas = 1");
    b.exec("UPDATE mokejimai_h SET mokh_nr = '0042' WHERE mokh_id = '" + cash + "'");
    b.exec("UPDATE sablonai SET sab_text0 = 'x' WHERE sab_rep_reportas = 'pard_sf14'");
    // Only the sales whose numbers change are written: those holding their numbers already keep
    // their row versions, a number with a leading blank is written; on the second run no sale is.
    const std::string kept = "parh_id IN ('6', '8')", blank = "parh_id = '2'";
    // Read after the updates above, since those give the rows new versions themselves.
    std::string kept_before = b.row_versions("pardavimai_h", kept), blank_before = b.row_versions("pardavimai_h", blank);
    std::string all_before;
    for (int run = 1; run <= 2; ++run) {
        // Taken between the runs: the first one has normalized the numbers, so the second must
        // find nothing to write in the whole table.
        if (run == 2) all_before = b.row_versions("pardavimai_h", "true");
        b.run("1.78");
        EXPECT_EQ(b.row_versions("pardavimai_h", kept), kept_before) << "run " << run;
        if (run == 1) {
            EXPECT_NE(b.row_versions("pardavimai_h", blank), blank_before);
        } else {
            EXPECT_EQ(b.row_versions("pardavimai_h", "true"), all_before);
        }
        for (const Case& c : cases)
            EXPECT_EQ(b.rows(std::string("SELECT ISNULL(parh_sf_nr, 'NULL'), parh_sut_nr FROM pardavimai_h WHERE parh_id = '") +
                             c.id + "'"),
                      Rows{std::string(c.sf_after) + "|" + c.sut_after})
                << "sale " << c.id << ", run " << run;
        EXPECT_EQ(b.value("SELECT mokh_nr FROM mokejimai_h WHERE mokh_id = '" + cash + "'"), "42");
    }
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf14' AND "
                      "CONVERT(varchar(8000), sab_text0) = 'x'"),
              "0");
    // The demo firm's own: leading zeros and blanks dropped, zeros and blanks emptied, letters kept.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_sf_nr LIKE '0%' OR parh_sf_nr LIKE ' %'"), "0");
    // The firm's numbers that begin with letters must still be there; the check above would also
    // pass if they had been emptied.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_sf_nr LIKE 'PR-%'"), "0");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_nr LIKE 'B-%'"), "0");
    // No statement of the conversion failed (the template's grants ask a rights function that the
    // server gets later).
    for (const auto& d : b.rec.dialogs())
        if (d.text.find("f_teises") == std::string::npos) ADD_FAILURE() << d.caption << ": " << d.text;
}

TEST(V1x, Step178MarksNumberedCashPaymentsAndAddsEachOperationOnce) {
    Bench b(Before{"1.78"});
    // Counted before the run with the conditions the marks should follow: a cash payment that has
    // a number and an income. The expenses below follow the same pattern.
    std::string receipts = b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_nr <> '' "
                                   "AND mokh_pajamos > 0");
    std::string expenses = b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_nr <> '' "
                                   "AND mokh_islaidos > 0");
    // Cash payments without a number must exist, otherwise marking all of them would give the same
    // counts.
    ASSERT_NE(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_nr = ''"), "0");
    b.run("1.78");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_kpo = 1"), receipts);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_kio = 1"), expenses);
    EXPECT_EQ(b.rows("SELECT moko_id, moko_pav FROM mok_operacijos WHERE moko_id >= 20"),
              (Rows{"20|Kitos išlaidos", "21|Kitos pajamos"}));
    // With both ids there, a second run adds neither and says nothing of them.
    Rows again = b.run("1.78");
    EXPECT_EQ(std::count(again.begin(), again.end(), "Pridedamas laukas irasas i mok_operacijos- kitos_islaidos"), 0);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id >= 20"), "2");
}

TEST(V1x, Step179CostsAreTheLastPurchasePricesOfTheDayOfTheRun) {
    Bench b(Before{"1.79"});
    std::string goods = b.value("SELECT MIN(pard_pre_id) FROM pardavimai_d d JOIN prekes p ON p.pre_id = d.pard_pre_id "
                                "WHERE p.pre_tipas = 1");
    std::string service = b.value("SELECT MIN(pard_pre_id) FROM pardavimai_d WHERE pard_pre_id NOT IN "
                                  "(SELECT pird_pre_id FROM pirkimai_d)");
    ASSERT_NE(service, "");
    // The two purchases lie on either side of the first run's date. A run on 2025-09-01 may see
    // only T1 at 11.11, while one on 2026-01-15 must take the later T2 at 22.22.
    b.exec("INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('T1', '20250601'), ('T2', '20251201')");
    b.exec("INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirk, pird_pirkp) VALUES "
           "('T1', 'T1', '" + goods + "', 11.11, 13.11), ('T2', 'T2', '" + goods + "', 22.22, 26.22)");
    // The text ends inside an open quote, and each use adds the product id and closes it. With
    // DISTINCT, a single result row proves that all sale lines of the product hold the same four
    // costs.
    const std::string line = "SELECT DISTINCT CONVERT(numeric(12,2), pard_savik), CONVERT(numeric(12,2), pard_pirk), "
                             "CONVERT(numeric(12,2), pard_savikp), CONVERT(numeric(12,2), pard_pirkp) FROM pardavimai_d "
                             "WHERE pard_pre_id = '";
    // A line without a product gets what the functions give for none.
    b.exec("INSERT INTO pardavimai_d (pard_id, pard_pre_id, pard_savik, pard_pirk, pard_savikp, pard_pirkp) "
           "VALUES ('T179', NULL, 5, 5, 5, 5)");
    // The step takes its day from the session clock, so this has to be set before the run.
    b.s.clock = [] { return db::DateTime{db::Date{2025, 9, 1}, 15, 0, 0, 0}; };
    b.run("1.79");
    EXPECT_EQ(b.rows(line + goods + "'"), Rows{"11.11|11.11|13.11|13.11"});
    EXPECT_EQ(b.rows("SELECT pard_savik, pard_pirk, pard_savikp, pard_pirkp FROM pardavimai_d WHERE pard_id = 'T179'"),
              Rows{"NULL|NULL|NULL|NULL"});
    EXPECT_EQ(b.rows(line + service + "'"), Rows{"NULL|NULL|NULL|NULL"});  // never purchased
    // The same day again: the lines that hold their product's prices are not written; a line that
    // lost one (a gross price, a price where the function gives none) gets it back.
    const std::string lost = b.value("SELECT MIN(pard_id) FROM pardavimai_d WHERE pard_pre_id = '" + goods + "'"),
                      zero = b.value("SELECT MIN(pard_id) FROM pardavimai_d WHERE pard_pre_id = '" + service + "'");
    b.exec("UPDATE pardavimai_d SET pard_pirkp = 0 WHERE pard_id = '" + lost + "'");
    // A zero is a wrong value here, not an equivalent of null: the product was never purchased,
    // and the step must put the null back.
    b.exec("UPDATE pardavimai_d SET pard_savik = 0 WHERE pard_id = '" + zero + "'");
    const std::string held = "pard_pre_id IS NOT NULL AND pard_id NOT IN ('" + lost + "', '" + zero + "')";
    // Taken after the two lines were damaged and without them, so a changed version can come only
    // from the run that follows.
    const std::string versions = b.row_versions("pardavimai_d", held);
    b.run("1.79");
    EXPECT_EQ(b.row_versions("pardavimai_d", held), versions);
    EXPECT_EQ(b.rows(line + goods + "'"), Rows{"11.11|11.11|13.11|13.11"});
    EXPECT_EQ(b.rows(line + service + "'"), Rows{"NULL|NULL|NULL|NULL"});
    // Another day, another run: every line gets the prices of that day.
    b.s.clock = [] { return db::DateTime{db::Date{2026, 1, 15}, 9, 0, 0, 0}; };
    b.run("1.79");
    EXPECT_EQ(b.rows(line + goods + "'"), Rows{"22.22|22.22|26.22|26.22"});
    // Every line holds what the price function gives for its product on that day.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE ISNULL(pard_savik, -1) <> "
                      "ISNULL(dbo.f_pirk_pask('20260115', pard_pre_id, ''), -1)"),
              "0");
    if (has_table(b, "servisas_d")) {
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_d WHERE ISNULL(serd_pirkp, -1) <> "
                          "ISNULL(dbo.f_pirkp_pask('20260115', serd_pre_id, ''), -1)"),
                  "0");
    }
    // Addresses there at the first run are unloading addresses; one added later is not.
    EXPECT_EQ(b.rows("SELECT DISTINCT klna_koresp, klna_iskrovimo FROM kln_adresai"), Rows{"0|1"});
    // Only the client is given, so the other columns show their defaults for new rows, in contrast
    // to the 1 that the existing addresses received.
    b.exec("INSERT INTO kln_adresai (klna_kln_id) SELECT MIN(kln_id) FROM klientai");
    EXPECT_EQ(b.rows("SELECT klna_koresp, klna_iskrovimo FROM kln_adresai WHERE klna_id = (SELECT MAX(klna_id) FROM kln_adresai)"),
              Rows{"0|0"});
}

TEST(V1x, Step177CopiesOnlyMissingRegularFontFilesIntoTheFontsFolder) {
    Bench b(Before{"1.77"});
    // The target folder has a blank in its name, so the copy must also work with such a path.
    fs::path update = b.workdir / "update", fonts = b.workdir / "my fonts", elsewhere = b.workdir / "elsewhere";
    fs::create_directories(update / "fonts");
    fs::create_directories(fonts);
    fs::create_directories(elsewhere);
    // The session is pointed at this new folder below, so the SQL scripts have to be there too.
    // The copy must come before that change, while update_dir still names the original folder.
    fs::copy(b.s.update_dir / "sql", update / "sql", fs::copy_options::recursive);
    // Both helpers work in binary mode, so the contents are compared byte for byte.
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    auto read = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    write(update / "fonts" / "upceanxxl.ttf", "xxl");
    write(update / "fonts" / "UPCEANL.TTF", "l");  // the name in another letter case
    write(elsewhere / "secret", "not a font");
    fs::create_symlink(elsewhere / "secret", update / "fonts" / "upceanxl.ttf");  // a link: not followed
    fs::create_directory(update / "fonts" / "upceanm.ttf");                      // a folder: not copied
    write(update / "fonts" / "upceans.ttf", "new");
    write(fonts / "upceans.ttf", "installed");  // there already: not replaced
    b.s.update_dir = update;
    b.s.fonts_dir = fonts;
    Rows lines = b.run("1.77");
    EXPECT_EQ(read(fonts / "upceanxxl.ttf"), "xxl");
    // The source was named in capitals, but the installed copy is looked up under its lower-case
    // name.
    EXPECT_EQ(read(fonts / "upceanl.ttf"), "l");
    EXPECT_EQ(read(fonts / "upceans.ttf"), "installed");
    EXPECT_FALSE(fs::exists(fonts / "upceanxl.ttf"));
    EXPECT_FALSE(fs::exists(fonts / "upceanm.ttf"));
    // Exactly three files: the two copied ones and upceans.ttf, which was there before. Anything
    // more would be a stray copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(fonts), fs::directory_iterator()), 3);
    // The link and the folder are reported just like upceanxs.ttf, which was never created. The
    // font that was already installed is not among these lines.
    EXPECT_EQ(Rows(lines.end() - 3, lines.end()),
              (Rows{"Nerandu failo: \\fonts\\upceanxl.ttf", "Nerandu failo: \\fonts\\upceanm.ttf",
                    "Nerandu failo: \\fonts\\upceanxs.ttf"}));
}

TEST(V1x, Step181And183CountsWeightsAndSettings) {
    Bench b(Before{"1.81"});
    std::string item = b.value("SELECT MIN(pre_id) FROM prekes");
    // The unit weight is 0 while the weight is 2.5, so the step has a value to carry over.
    b.exec("UPDATE prekes SET pre_svoris = 2.5, pre_svoris_vnt = 0 WHERE pre_id = '" + item + "'");
    b.exec("UPDATE para SET para_58 = NULL");
    b.run("1.81");
    EXPECT_EQ(b.rows("SELECT DISTINCT pre_vnt_skaicius, pre_pak_skaicius FROM prekes"), Rows{"1|1"});
    EXPECT_EQ(b.value("SELECT pre_svoris_vnt FROM prekes WHERE pre_id = '" + item + "'"), "2.500");
    EXPECT_EQ(b.rows("SELECT para_43, para_56, para_58, para_76, para_77 FROM para"), Rows{"0|0|0|0|0"});
    // A product added after the step gets 0 in both counts, although the existing ones were set to
    // 1: the filling applies to the rows present at the run, not to the column defaults.
    b.exec("INSERT INTO prekes (pre_id, pre_pav) VALUES ('N1', 'Nauja')");
    EXPECT_EQ(b.rows("SELECT pre_vnt_skaicius, pre_pak_skaicius FROM prekes WHERE pre_id = 'N1'"), Rows{"0|0"});
    // Clears the unit weight again, because 1.83 must fill it by itself.
    b.exec("UPDATE prekes SET pre_svoris_vnt = 0 WHERE pre_id = '" + item + "'");
    // The right exists under a changed name, and 1.83 must neither rename it nor put its own text
    // back.
    b.exec("UPDATE teisiu_formos SET teif_pav = 'kita' WHERE teif_id = 'menu_pirk_atask4'");
    b.run("1.83");
    EXPECT_EQ(b.value("SELECT pre_svoris_vnt FROM prekes WHERE pre_id = '" + item + "'"), "2.500");
    EXPECT_EQ(b.value("SELECT teif_pav FROM teisiu_formos WHERE teif_id = 'menu_pirk_atask4'"), "kita");
}

TEST(V1x, Step187MergesOperations16And15IntoTheAdvanceOperations) {
    Bench b(Before{"1.87"});
    ASSERT_NE(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id IN (15, 16)"), "0");
    // Operations 13 and 16 are counted together before the run, because afterwards all of these
    // payments should stand under 13.
    std::string to13 = b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id IN (13, 16)");
    b.run("1.87");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id IN (15, 16)"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id = 13"), to13);
    // The range includes 15 and 16, so the two expected rows also prove that the merged operations
    // are gone from the list.
    EXPECT_EQ(b.rows("SELECT moko_id, moko_pav FROM mok_operacijos WHERE moko_id BETWEEN 13 AND 16 ORDER BY moko_id"),
              (Rows{"13|Avansas gautas iš kliento", "14|Avansas duotas klientui"}));
}

TEST(V1x, Step199MakesItsTwoFoldersOnceUnderTheWorkingFolder) {
    Bench b(Before{"1.99"});
    b.run("1.99");
    EXPECT_TRUE(fs::is_directory(b.workdir / "siusti"));
    EXPECT_TRUE(fs::is_directory(b.workdir / "Data"));
    // A file inside the folder shows whether the second run keeps the folder or makes it anew. The
    // temporary stream is closed at the end of the statement, so the file is complete before the
    // run.
    std::ofstream(b.workdir / "siusti" / "keep") << "x";
    Rows again = b.run("1.99");
    EXPECT_TRUE(fs::exists(b.workdir / "siusti" / "keep"));
    EXPECT_EQ(again.size(), 3u);  // the banner and the two scripts' results
}

}  // namespace
