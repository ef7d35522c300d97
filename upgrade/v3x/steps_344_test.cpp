// What steps 3.44 to 3.50 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The journal rows that step 3.44 means to delete: those of an advance and those of a payment that
// is marked, or that ties an advance to a document.
constexpr const char* kMeantJournalRows =
    "SELECT RTRIM(bz_id) FROM bzurnalas WHERE bz_mav_id IN (SELECT mav_id FROM mok_avansas) "
    "OR bz_mokh_id IN (SELECT mokh_id FROM mokejimai_h WHERE mokh_turinys = 'trinti, nereikia') "
    "OR bz_mokh_id IN (SELECT mokd_mokh_id FROM mokejimai_d WHERE mokd_moko_id = 13 AND (mokd_pirh_id IS NOT NULL "
    "OR mokd_pirgh_id IS NOT NULL OR mokd_parh_id IS NOT NULL OR mokd_pargh_id IS NOT NULL OR mokd_serh_id IS NOT NULL)) "
    "ORDER BY 1";

// The payments that it means to delete, and their lines.
constexpr const char* kMeantPayments =
    "SELECT RTRIM(mokh_id) FROM mokejimai_h WHERE mokh_turinys = 'trinti, nereikia' OR mokh_id IN (SELECT mokd_mokh_id "
    "FROM mokejimai_d WHERE mokd_moko_id = 13 AND (mokd_pirh_id IS NOT NULL OR mokd_pirgh_id IS NOT NULL OR mokd_parh_id "
    "IS NOT NULL OR mokd_pargh_id IS NOT NULL OR mokd_serh_id IS NOT NULL))";

// The templates that go.
constexpr const char* kObsoleteTemplates =
    "('avt_ban', 'avt_darb', 'avt_kasa', 'avt_pirk', 'ban_avp', 'ban_avt', 'ban_lik-', 'ban_lik+', 'dar_lik-', "
    "'dar_lik+', 'darb_avp', 'darb_avt', 'darb_pirk', 'eka_pirk', 'kas_avp', 'kas_avt', 'kas_ban1', 'kas_lik-', "
    "'kasa_bank', 'kas_lik+', 'kasa_lik+', 'kasa_pirk2', 'kitpaj121', 'kitpaj221', 'kitpaj321', 'pard_avans', 'pard_ban', "
    "'pard_darb', 'pard_eka', 'pard_kas', 'mok2_2', 'mok1_3', 'mok4_11', 'mok4_12', 'mok4_19', 'mok4_9')";

// Takes its argument by value, so the caller's list keeps its order. Sorting both sides in C++
// frees a comparison from the order the server returns rows in, and from its collation, which can
// differ from std::string's byte order.
Rows sorted(Rows r) {
    std::sort(r.begin(), r.end());
    return r;
}

// Set difference by value, returned sorted: {c, a, b} without {b} gives {a, c}. Every copy of a
// value in `gone` is dropped, and a value of `gone` that `all` lacks is ignored, so callers check
// separately that `gone` holds what they expect.
Rows minus(const Rows& all, const Rows& gone) {
    Rows out;
    for (const std::string& r : all)
        if (std::find(gone.begin(), gone.end(), r) == gone.end()) out.push_back(r);
    return sorted(out);
}

// Works by prediction: the keys the step should remove are read first, and what is left afterwards
// must equal the old list minus those keys. That catches a row deleted too many as well as one
// left behind.
TEST(V3x344, Step344DeletesExactlyTheRowsItMeansOnTheSeededFirm) {
    Bench b(Before{"3.44"});
    const Rows journal = b.rows("SELECT RTRIM(bz_id) FROM bzurnalas ORDER BY 1");
    // Has to be read before the run, because the query finds journal rows through payments and
    // payment lines that the step deletes; afterwards it would no longer find them.
    const Rows meant = b.rows(kMeantJournalRows);
    // Without this floor an empty prediction would let the comparisons below pass on a step that
    // deletes nothing.
    ASSERT_GE(meant.size(), 5u);  // the advance's two, the tied payment's two, the marked one's one
    const Rows payments = b.rows("SELECT RTRIM(mokh_id) FROM mokejimai_h");
    const Rows meant_payments = b.rows(kMeantPayments);
    for (const char* id : {"D344A", "D344B"})  // the tied one and the marked one among them
        EXPECT_NE(std::find(meant_payments.begin(), meant_payments.end(), id), meant_payments.end()) << id;
    const Rows lines = b.rows("SELECT RTRIM(mokd_id) FROM mokejimai_d");
    // Chosen by the payment they belong to, not by their own mokd_moko_id, so the other lines of a
    // tied payment are expected to go too.
    const Rows meant_lines = b.rows("SELECT RTRIM(mokd_id) FROM mokejimai_d WHERE mokd_mokh_id IN (" +
                                    std::string(kMeantPayments) + ")");
    const Rows templates = b.rows("SELECT RTRIM(aoph_id) FROM autooperacijos_h");
    // The complement of the obsolete list, taken before the run; it becomes the expected list of
    // headers once op_pos is added to it.
    const Rows kept_templates =
        b.rows("SELECT RTRIM(aoph_id) FROM autooperacijos_h WHERE aoph_id NOT IN " + std::string(kObsoleteTemplates));
    // Strictly fewer means that at least one obsolete template is present, so their removal is
    // really exercised.
    ASSERT_LT(kept_templates.size(), templates.size());
    // The purchase is found through its link to D344A. The step clears that link, so the key must
    // be remembered now for the check after the run.
    const std::string purchase = b.value("SELECT RTRIM(pirh_id) FROM pirkimai_h WHERE pirh_mokh_id = 'D344A'");

    // Compares the whole console output: the banner is the only line, so the deletions themselves
    // print nothing.
    EXPECT_EQ(b.run("3.44"), Rows{"Tikrinama versija v3.44 Versija ideta 2014.02.21"});
    EXPECT_TRUE(b.rec.dialogs().empty());

    // Advances: their net amount, no template or account, no posting left.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_avansas WHERE mav_suma <> mav_psuma_out - mav_psuma_in "
                      "OR mav_aoph_id IS NOT NULL OR mav_spl_id IS NOT NULL"),
              "0");
    EXPECT_EQ(sorted(b.rows("SELECT RTRIM(bz_id) FROM bzurnalas")), minus(journal, meant));
    // The tied payment and the marked one go whole, with every line; the balance payments stay.
    EXPECT_EQ(sorted(b.rows("SELECT RTRIM(mokh_id) FROM mokejimai_h")), minus(payments, meant_payments));
    EXPECT_EQ(sorted(b.rows("SELECT RTRIM(mokd_id) FROM mokejimai_d")), minus(lines, meant_lines));
    // The purchase outlives its payment and merely loses the reference to it. ISNULL turns the
    // null into a word that can be compared.
    EXPECT_EQ(b.value("SELECT ISNULL(pirh_mokh_id, 'NULL') FROM pirkimai_h WHERE pirh_id = '" + purchase + "'"), "NULL");
    // Obsolete templates gone once nothing names them; the others stay, op_pos is new.
    Rows left = kept_templates;
    // op_pos is the one header the step adds, so the expected list is the kept templates plus this
    // key.
    left.push_back("op_pos");
    EXPECT_EQ(sorted(b.rows("SELECT RTRIM(aoph_id) FROM autooperacijos_h")), sorted(left));
    // Both payments survive without a template, unlike the payments predicted for deletion above.
    EXPECT_EQ(b.rows("SELECT RTRIM(mokh_id), ISNULL(mokh_aoph_id, 'NULL') FROM mokejimai_h WHERE mokh_id IN "
                     "('D344C', 'D344D') ORDER BY 1"),
              (Rows{"D344C|NULL", "D344D|NULL"}));
    EXPECT_EQ(b.value("SELECT ISNULL(posh_aoph_id, 'NULL') FROM pos_h WHERE posh_id = 'D344P1'"), "NULL");
    // No template line may be left without its header. A line whose aopd_aoph_id is null is not
    // counted, since NOT IN yields unknown for it.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id NOT IN (SELECT aoph_id FROM "
                      "autooperacijos_h)"),
              "0");
    // The brackets make the underscore literal; a bare one in LIKE matches any single character,
    // so 'op_%' would also take in keys such as 'opXkasa'.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'op[_]%' AND aopd_turinys_pav "
                      "LIKE 'Avansas%'"),
              "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_turinys_pav) FROM autooperacijos_d WHERE aopd_aoph_id = 'kas_pos' AND "
                     "aopd_hiddet = 2"),
              Rows{"POS(EKA) pajamos-išlaidos"});
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_kas), RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus FROM autooperacijos_h "
                     "WHERE aoph_id = 'op_pos'"),
              Rows{"mok4_22|Operacijų apmokėjimas per POS(EKA)|1|1"});
    // The square brackets around the text make an empty one visible: the first line shows [] where
    // the second shows its wording.
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, aopd_suma3, aopd_teig_debkre, "
                     "aopd_neig_debkre, aopd_turinys, '[' + RTRIM(aopd_turinys_pav) + ']', ISNULL(aopd_spl_id, 'NULL'), "
                     "ISNULL(aopd_ivede, 'NULL') FROM autooperacijos_d WHERE aopd_aoph_id = 'op_pos' ORDER BY aopd_hiddet"),
              (Rows{"1|1|1|1|0|1|2|1|[]|NULL|NULL", "2|1|1|1|0|2|1|2|[Prekių judėjimo operacijos]|NULL|NULL"}));
}

// The step has no memory of an earlier run: resets and deletions apply again to whatever matches
// now, while the op_pos template is added only if it is not there yet.
TEST(V3x344, Step344ResetsAgainOnEveryRunAndAddsTheCashRegisterTemplateOnce) {
    Bench b(Before{"3.44"});
    b.run("3.44");
    const std::string mav = b.value("SELECT MIN(mav_id) FROM mok_avansas");
    // Spoils each of the three columns the step resets, on an advance it has already handled.
    b.exec("UPDATE mok_avansas SET mav_suma = 999, mav_aoph_id = 'kas_avg', mav_spl_id = '444' WHERE mav_id = '" + mav +
           "'");
    // Tied to the advance by bz_mav_id alone, which is enough for the row to be deleted.
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_mav_id) VALUES ('_U00000001', 'X', '" + mav + "')");
    // Marked by hand since: it goes whatever its lines are.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_turinys) VALUES ('_U00000002', 'trinti, nereikia')");
    // Kind 22 and no document link, so this line does not qualify its payment; only the mark in
    // mokh_turinys does.
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_moko_id) VALUES ('_U00000003', '_U00000002', 22)");
    EXPECT_EQ(b.run("3.44"), Rows{"Tikrinama versija v3.44 Versija ideta 2014.02.21"});
    // Selects the difference from the net amount rather than the amount, so 0.00 is right whatever
    // the advance's own figures are.
    EXPECT_EQ(b.rows("SELECT mav_suma - (mav_psuma_out - mav_psuma_in), ISNULL(mav_aoph_id, 'NULL'), ISNULL(mav_spl_id, "
                     "'NULL') FROM mok_avansas WHERE mav_id = '" + mav + "'"),
              Rows{"0.00|NULL|NULL"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_id = '_U00000001'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_id = '_U00000002'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_id = '_U00000003'"), "0");
    // Counted by kind, not by key, so a second template of this kind under another key would show
    // up too.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = 'mok4_22'"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'op_pos'"), "2");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Covers three decisions of the step that depend on existing data: which selectors of a service
// template are switched on, whether op_pos is added, and what happens to an obsolete template
// still in use.
TEST(V3x344, Step344SetsServiceSelectorsOnlyWhereNoLineLevelLinePostsThem) {
    Bench b(Before{"3.44"});
    // Serv already posts amount 2 on a line-level line; Pirkbepvm does not.
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id IN ('Serv', 'Pirkbepvm')");
    // Adds a header only where the firm lacks one. The lines were deleted just before, so both
    // templates start from exactly the lines inserted below.
    for (const char* id : {"Serv", "Pirkbepvm"})
        b.exec(std::string("INSERT INTO autooperacijos_h (aoph_id, aoph_kas) SELECT '") + id +
               "', 'x' WHERE NOT EXISTS (SELECT 1 FROM autooperacijos_h WHERE aoph_id = '" + id + "')");
    // Lines with aopd_hiddet 2 are the line-level ones. Each second selector is decided on its
    // own: Serv has aopd_suma2 set on such a line, so its amounts stay, yet no such line has
    // aopd_pvm2, so (2, 1, 0, 1, 0) becomes (2, 1, 0, 1, 1). Pirkbepvm has neither, so (1, 1, 0,
    // 1, 0) becomes (1, 1, 1, 1, 1), while its line of zeros stays, having no first selector to
    // follow.
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_suma1, aopd_suma2, aopd_pvm1, aopd_pvm2) VALUES "
           "('Serv', 2, 1, 0, 1, 0), ('Serv', 2, 0, 1, 0, 0), ('Serv', 1, 1, 0, 0, 0), "
           "('Pirkbepvm', 2, 1, 0, 0, 0), ('Pirkbepvm', 1, 1, 0, 1, 0), ('Pirkbepvm', 1, 0, 0, 0, 0)");
    // A kind mok4_22 under another id: no op_pos.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas) VALUES ('_U00000001', 'mok4_22')");
    // A template that goes while a payment still names it: the lines go, the header stays.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas) VALUES ('avt_ban', 'x')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('avt_ban', 1)");
    // This payment is unmarked and has no lines, so the step does not delete it and its reference
    // to avt_ban still holds when the templates are removed.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_aoph_id) VALUES ('_U00000002', 'avt_ban')");
    b.run("3.44");
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_suma1, aopd_suma2, aopd_pvm1, aopd_pvm2 FROM "
                     "autooperacijos_d WHERE aopd_aoph_id IN ('Serv', 'Pirkbepvm') ORDER BY 1, 2, 3, 4"),
              (Rows{"Pirkbepvm|1|0|0|0|0", "Pirkbepvm|1|1|1|1|1", "Pirkbepvm|2|1|1|0|0", "Serv|1|1|0|0|0",
                    "Serv|2|0|1|0|0", "Serv|2|1|0|1|1"}));
    // The test for an existing cash-register template goes by aoph_kas, so the row under a foreign
    // key is enough to keep op_pos out.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'op_pos'"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_id) FROM autooperacijos_h WHERE aoph_id = 'avt_ban'"), Rows{"avt_ban"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'avt_ban'"), "0");
    // One dialog, for the header that is still named. The step goes on without it, and the
    // template's lines are gone all the same.
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
}

// The inserted receipts each miss one condition: the first is recent but has a template, the
// second has none but ended in 2013, the third has no end date, and a null date satisfies no
// comparison.
TEST(V3x344, Step346GivesOnlyRecentReceiptsWithoutATemplateTheCashRegisterOne) {
    Bench b(Before{"3.46"});
    b.exec("INSERT INTO pos_h (posh_id, posh_baigtas, posh_aoph_id) VALUES ('_U00000001', '2014-02-05', 'Pard.POS'), "
           "('_U00000002', '2013-12-31', NULL), ('_U00000003', NULL, NULL)");
    b.run("3.46");
    // [_D] is a set, so this picks keys starting with an underscore or a D: the rows inserted here
    // and the seeded D344 ones.
    const char* q = "SELECT RTRIM(posh_id), ISNULL(RTRIM(posh_aoph_id), 'NULL') FROM pos_h WHERE posh_id LIKE '[_D]%'";
    const Rows expected = {"D344P1|op_pos", "D344P2|NULL", "_U00000001|Pard.POS", "_U00000002|NULL",
                           "_U00000003|NULL"};
    EXPECT_EQ(sorted(b.rows(q)), sorted(expected));
    EXPECT_TRUE(b.rec.dialogs().empty());
    // A template chosen after the first run must survive the second, since only receipts without
    // one are filled.
    b.exec("UPDATE pos_h SET posh_aoph_id = 'Pard.POS' WHERE posh_id = 'D344P1'");
    b.run("3.46");
    EXPECT_EQ(b.value("SELECT RTRIM(posh_aoph_id) FROM pos_h WHERE posh_id = 'D344P1'"), "Pard.POS");
}

// Before the columns pre_code_p and pre_gamkodas_p exist, the step fails once for each service
// item (pre_tipas 2) and carries on to the next. The search texts stay as they were.
TEST(V3x344, Step347ShowsOneErrorPerServiceItemAndNothingWithoutThem) {
    Bench b(Before{"3.47"});
    const long items = std::stol(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas = 2"));
    // With no service items the dialog count below would match at zero and prove nothing.
    ASSERT_GT(items, 0);
    const Rows search = b.rows("SELECT RTRIM(pre_id), ISNULL(RTRIM(pre_paieska), 'NULL') FROM prekes ORDER BY 1");
    EXPECT_EQ(b.run("3.47"), (Rows{"Tikrinama versija v3.47 Versija ideta 2014.03.07", "sutvarko paslaugu paieskos lauką"}));
    EXPECT_EQ(long(b.rec.dialogs().size()), items);
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id), ISNULL(RTRIM(pre_paieska), 'NULL') FROM prekes ORDER BY 1"), search);
    // Clears the recorded dialogs, so the check after the second run sees only that run's.
    b.rec.reset();
    // Leaves no service item. The console lines stay the same, which shows that they are printed
    // whether or not there is work to do.
    b.exec("UPDATE prekes SET pre_tipas = 1 WHERE pre_tipas = 2");
    EXPECT_EQ(b.run("3.47"), (Rows{"Tikrinama versija v3.47 Versija ideta 2014.03.07", "sutvarko paslaugu paieskos lauką"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Where the search copies of the codes exist (a database upgraded further and run again), every
// service item gets its keys and the other products are not written.
TEST(V3x344, Step347WritesTheKeysOfServiceItemsOnlyOnceTheCopiesExist) {
    Bench b(Before{"3.47"});
    b.exec("ALTER TABLE prekes ADD pre_code_p char(25) NULL, pre_gamkodas_p char(25) NULL");
    const std::string item = b.value("SELECT TOP 1 RTRIM(pre_id) FROM prekes WHERE pre_tipas = 2 ORDER BY pre_id DESC");
    ASSERT_FALSE(item.empty());
    // Punctuation in one code and a null in the other: the key drops the dash, slash and dot, so
    // AB-12/3.X becomes AB123X, and the null must not turn the whole search text into NULL.
    b.exec("UPDATE prekes SET pre_code = 'AB-12/3.X', pre_gamkodas = NULL WHERE pre_id = '" + item + "'");
    const Rows others = b.rows("SELECT RTRIM(pre_id), ISNULL(RTRIM(pre_paieska), 'NULL') FROM prekes WHERE pre_tipas <> 2 "
                               "ORDER BY 1");
    b.run("3.47");
    // The text after << is evaluated only when the check fails, that is when there is at least one
    // dialog, so index 0 exists.
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas = 2 AND pre_code_p IS NULL"), "0");
    // The column was added empty, so a value on any other product could only come from the step.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas <> 2 AND pre_code_p IS NOT NULL"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id), ISNULL(RTRIM(pre_paieska), 'NULL') FROM prekes WHERE pre_tipas <> 2 "
                     "ORDER BY 1"),
              others);
    // LEFT takes 8 characters, the six of the key and the two bars that follow it; the first
    // AB123X in the expected row is pre_code_p itself.
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_code_p) + '|' + LEFT(pre_paieska, 8) FROM prekes WHERE pre_id = '" + item + "'"),
              Rows{"AB123X|AB123X||"});
}

TEST(V3x344, Step349WidensThePurchaseNumberOnlyWhenItIsNotFiftyWide) {
    struct Case {
        const char* name;
        // SQL run before the step; an empty string means none.
        const char* setup;
        Rows lines;       // console lines after the banner
        size_t dialogs;   // SQL error dialogs
        // The width expected afterwards; null means the width the column had at the start.
        const char* width;
    };
    // The step prints its widening line even when the change is refused: in the third case SQL
    // Server will not alter a char column that an index uses, so there is one dialog and the old
    // width, yet the same console lines as in the first. Only a column already fifty wide skips
    // the line.
    const std::vector<Case> cases = {
        {"other width", "",
         {"Prapleciamas laukas pirh_nr , lentelei:pirkimai_h", "Pridedamas indeksas parh_par_pardp , lentelei:pardavimai_h",
          "Pridedamas indeksas pirh_pir_pirk , lentelei:pirkimai_h", ".F.",
          "Pridetas spausdinimo sablonas: Pirkimo dokumentas (2)"},
         0, "50"},
        {"already fifty", "ALTER TABLE pirkimai_h ALTER COLUMN pirh_nr char(50) COLLATE Lithuanian_CI_AS NULL",
         {"Pridedamas indeksas parh_par_pardp , lentelei:pardavimai_h",
          "Pridedamas indeksas pirh_pir_pirk , lentelei:pirkimai_h", ".F.",
          "Pridetas spausdinimo sablonas: Pirkimo dokumentas (2)"},
         0, "50"},
        {"another index on it", "CREATE INDEX _U_kitas ON pirkimai_h (pirh_nr)",
         {"Prapleciamas laukas pirh_nr , lentelei:pirkimai_h", "Pridedamas indeksas parh_par_pardp , lentelei:pardavimai_h",
          "Pridedamas indeksas pirh_pir_pirk , lentelei:pirkimai_h", ".F.",
          "Pridetas spausdinimo sablonas: Pirkimo dokumentas (2)"},
         1, nullptr},
    };
    for (const Case& c : cases) {
        // A Bench for each case, so that the setup of one cannot affect the next.
        Bench b(Before{"3.49"});
        // Read ahead of the setup; used only by the case that expects the width to stay.
        const std::string before = b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                           "TABLE_NAME = 'pirkimai_h' AND COLUMN_NAME = 'pirh_nr'");
        if (*c.setup) b.exec(c.setup);
        Rows lines = b.run("3.49");
        // Must stop here on empty output, because erasing begin() of an empty vector is undefined.
        // The assertion leaves the whole test, not just this case.
        ASSERT_FALSE(lines.empty()) << c.name;
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(b.rec.dialogs().size(), c.dialogs) << c.name;
        EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = "
                          "'pirkimai_h' AND COLUMN_NAME = 'pirh_nr'"),
                  c.width ? c.width : before)
            << c.name;
        // The two old indexes are gone once the width was not fifty, whether the widening went or not.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE name IN ('Pirkimai_H_IDX7', 'pirh_nr')"), "0")
            << c.name;
        // Both new indexes are expected in every case, so a refused widening does not stop the
        // rest of the step.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE name IN ('parh_par_pardp', 'pirh_pir_pirk')"), "2")
            << c.name;
    }
}

// Two separate databases: one with the goods groups table, where the column is added, and one
// without it, where the step must still register its rights.
TEST(V3x344, Step350AddsTheEnglishGroupNameAndRegistersTheRightsWithoutTheTable) {
    Bench b(Before{"3.50"});
    b.run("3.50");
    // Counts the groups that break the rule, so zero means the new column is filled in on every
    // group and holds no null.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pgrupes WHERE pgr_pav_en IS NULL OR pgr_pav_en <> ''"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pirk_dok2'"), "1");

    Bench c(Before{"3.50"});
    // SQL Server refuses to drop a table that foreign keys refer to, so both constraints have to
    // go before pgrupes.
    c.exec("ALTER TABLE prekes DROP CONSTRAINT FK_prekes_pgrupes_pre_pgr_id");
    c.exec("ALTER TABLE kln_irenginiai DROP CONSTRAINT FK_kln_irenginiai_pgrupes_klnir_pgr_id");
    c.exec("DROP TABLE pgrupes");
    EXPECT_EQ(c.run("3.50"), Rows{"Tikrinama versija v3.50 Versija ideta 2014.04.07"});
    // Ordered as text, so atask10 comes before atask9.
    EXPECT_EQ(c.rows("SELECT RTRIM(teif_id) + '|' + RTRIM(teif_tgr_id) + '|' + RTRIM(teif_pav) FROM teisiu_formos WHERE "
                     "teif_id LIKE 'menu[_]ats[_]atask%' AND teif_id IN ('menu_ats_atask9', 'menu_ats_atask10') ORDER BY 1"),
              (Rows{"menu_ats_atask10|menu.ats.atask|Meniu->Atsargos->Atask.->Sign.lik.",
                    "menu_ats_atask9|menu.ats.atask|Meniu->Atsargos->Atask.->Užstatinė tara"}));
    // A missing table is passed over quietly; an attempt to alter it would have left an error
    // dialog.
    EXPECT_TRUE(c.rec.dialogs().empty());
}

}  // namespace
