// What steps 2.49 onwards leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;

// The amount due takes the card amount only where it is 0 and the card amount is above 0: R_CARD
// goes from 0 to 12.50, while R_DUE keeps 3.00 in spite of its 5.00 by card. The other receipts
// cover zero, negative and NULL amounts.
TEST(V2x249, Step249SetsTheAmountDueOfCardReceiptsOnly) {
    Bench b(Before{"2.49"});
    // id, amount due, card amount
    const std::vector<std::vector<std::string>> receipts = {
        {"R_CARD", "0", "12.50"}, {"R_NONE", "0", "0"},     {"R_NULLDUE", "NULL", "5.00"},
        {"R_NULLCARD", "0", "NULL"}, {"R_DUE", "3.00", "5.00"}, {"R_NEG", "0", "-1.00"}};
    // The amounts go into the statement without quotes, so the text NULL becomes a real NULL. The
    // cash amount is 7.00 throughout and must come out unchanged.
    for (const auto& r : receipts)
        b.exec("INSERT INTO pos_h (posh_id, posh_tipas, posh_moketi, posh_kortele, posh_grynais) VALUES ('" + r[0] +
               "', 2, " + r[1] + ", " + r[2] + ", 7.00)");
    EXPECT_EQ(b.run("2.49"), (std::vector<std::string>{"Tikrinama versija v2.49  Versija ideta 2012.01.23"}));
    // In LIKE a bare underscore matches any character; the brackets make it literal, so only the
    // ids starting with R_ are read.
    EXPECT_EQ(b.rows("SELECT RTRIM(posh_id), posh_moketi, posh_grynais FROM pos_h WHERE posh_id LIKE 'R[_]%' "
                     "ORDER BY posh_id"),
              (std::vector<std::string>{"R_CARD|12.50|7.00", "R_DUE|3.00|7.00", "R_NEG|0.00|7.00", "R_NONE|0.00|7.00",
                                        "R_NULLCARD|0.00|7.00", "R_NULLDUE|NULL|7.00"}));
    // This looks at the whole table, the demo firm's receipts included. R_NULLDUE is not counted,
    // because a comparison with NULL is never true.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_moketi = 0 AND posh_kortele > 0"), "0");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// A serial number moves from sn_pard_id_out to sn_parkd_id_out when its sale line has pard_isduota
// 2. Lines with 0 and NULL are the counter-cases, and T_NONE has no sale line at all.
TEST(V2x249, Step250GivesRiskGroupsTheirDefaultsAndMovesOnlyConsignmentSerials) {
    Bench b(Before{"2.50"});
    std::vector<std::string> lines = b.rows("SELECT TOP 3 pard_id FROM pardavimai_d ORDER BY pard_id");
    ASSERT_EQ(lines.size(), 3u);
    b.exec("UPDATE pardavimai_d SET pard_isduota = 2 WHERE pard_id = '" + lines[0] + "'");
    b.exec("UPDATE pardavimai_d SET pard_isduota = 0 WHERE pard_id = '" + lines[1] + "'");
    b.exec("UPDATE pardavimai_d SET pard_isduota = NULL WHERE pard_id = '" + lines[2] + "'");
    // T_ISSUED already has a value in the target column, lines[1]. The step replaces it with
    // lines[0] and clears the source column.
    b.exec("INSERT INTO serijiniai (sn_pav, sn_pard_id_out, sn_parkd_id_out) VALUES ('T_ISSUED', '" + lines[0] +
           "', '" + lines[1] + "')");
    b.exec("INSERT INTO serijiniai (sn_pav, sn_pard_id_out) VALUES ('T_SOLD', '" + lines[1] + "')");
    b.exec("INSERT INTO serijiniai (sn_pav, sn_pard_id_out) VALUES ('T_NULLQ', '" + lines[2] + "')");
    b.exec("INSERT INTO serijiniai (sn_pav) VALUES ('T_NONE')");
    b.run("2.50");
    // ISNULL turns an empty link into a dash. Each row then shows both columns, so a link that was
    // copied and not moved would be seen.
    EXPECT_EQ(b.rows("SELECT RTRIM(sn_pav), ISNULL(RTRIM(sn_pard_id_out), '-'), ISNULL(RTRIM(sn_parkd_id_out), '-') "
                     "FROM serijiniai WHERE sn_pav LIKE 'T[_]%' ORDER BY sn_pav"),
              (std::vector<std::string>{"T_ISSUED|-|" + lines[0], "T_NONE|-|-", "T_NULLQ|" + lines[2] + "|-",
                                        "T_SOLD|" + lines[1] + "|-"}));
    // Added after the step with a title only, so its letter and colour can come only from column
    // defaults.
    b.exec("INSERT INTO rizgrupes (riz_pav) VALUES ('Vėlesnė')");
    // One distinct row means that the groups there before the step and the later one have the same
    // values. The brackets keep the trailing blanks of the letter visible.
    EXPECT_EQ(b.rows("SELECT DISTINCT '[' + riz_raide + ']', riz_spalva FROM rizgrupes"),
              (std::vector<std::string>{"[                    ]|16777215"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM rizgrupes"), "4");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_kiekis IS NULL OR pre_kiekis <> 0"), "0");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // Again: a serial number linked to a consignment issue since then moves too.
    b.exec("UPDATE serijiniai SET sn_pard_id_out = '" + lines[0] + "' WHERE sn_pav = 'T_NONE'");
    // The sale line lines[0] still has pard_isduota 2, so linking T_NONE to it makes that serial
    // number due to move. The log has only the banner although a row changes.
    EXPECT_EQ(b.run("2.50"), (std::vector<std::string>{"Tikrinama versija v2.50  Versija ideta 2012.01.25"}));
    EXPECT_EQ(b.value("SELECT RTRIM(sn_parkd_id_out) FROM serijiniai WHERE sn_pav = 'T_NONE' AND sn_pard_id_out IS NULL"),
              lines[0]);
}

// Only the id of the right changes, from menu_reg.val to menu_reg_val; title and group stay. The
// grant in teises is a row of its own and still names the old id afterwards.
TEST(V2x249, Step251RenamesTheDottedRightAndLeavesItsGrants) {
    Bench b(Before{"2.51"});
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('menu_reg.val', 'Meniu -> Valiutos', "
           "'menu.reg')");
    b.exec("INSERT INTO teises (tei_id, tei_forma, tei_usergrup_id) VALUES ('_T_VAL', 'menu_reg.val', '_A7K2M9Q4X')");
    b.run("2.51");
    // The set [_.] matches both spellings. A single row in the result proves a rename, since a
    // copy would leave the dotted id beside the new one.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos "
                     "WHERE teif_id LIKE 'menu[_]reg[_.]val'"),
              (std::vector<std::string>{"menu_reg_val|Meniu -> Valiutos|menu.reg"}));
    EXPECT_EQ(b.value("SELECT RTRIM(tei_forma) FROM teises WHERE tei_id = '_T_VAL'"), "menu_reg.val");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id) + '|' + RTRIM(teif_tgr_id) FROM teisiu_formos "
                     "WHERE teif_id IN ('pre1_op', 'pre1_lik', 'pre1_vie', 'san_vie') ORDER BY teif_id"),
              (std::vector<std::string>{"pre1_lik|pre1", "pre1_op|pre1", "pre1_vie|pre1", "san_vie|san"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Two items get a false layer, so a recomputation that stopped after one item would leave a row
// behind and fail.
TEST(V2x249, Step254RecomputesTheLayersOfEveryItem) {
    Bench b(Before{"2.54"});
    std::vector<std::string> items = b.rows("SELECT TOP 2 pre_id FROM prekes ORDER BY pre_id DESC");
    ASSERT_EQ(items.size(), 2u);
    // A sale layer whose sale line is gone is no layer any more, for whichever item it is.
    for (size_t i = 0; i < items.size(); ++i)
        b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_data, fif_kur, fif_kur_id) VALUES ('_LOST" +
               std::to_string(i) + "', '" + items[i] + "', '2011-05-02', 'SP', 'NERA')");
    // Counted before the run and without the false layers. The total after the run must equal it,
    // so the step may not lose or add layers on balance.
    std::string kept = b.value("SELECT COUNT(*) FROM fifas WHERE fif_id NOT LIKE '[_]LOST%'");
    b.run("2.54");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_id LIKE '[_]LOST%'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas"), kept);
}

// The match is on the whole account: '50' becomes 500, while 501 and 5000, which merely begin with
// the same digits, and NULL stay as they are.
TEST(V2x249, Step256MovesTheTemplateLinesOfAccount50Only) {
    Bench b(Before{"2.56"});
    // The test lines are hung on a template header that the demo firm already has.
    std::string head = b.value("SELECT MIN(aoph_id) FROM autooperacijos_h");
    // The quotes are part of the list entries, so that NULL can stand among them as a real NULL.
    // The value 7 in aopd_hiddet marks the four lines for the query below.
    for (const char* account : {"'50'", "'501'", "NULL", "'5000'"})
        b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_spl_id, aopd_hiddet) VALUES ('" + head + "', " +
               account + ", 7)");
    std::string accounts = "SELECT ISNULL(RTRIM(aopd_spl_id), '-') FROM autooperacijos_d WHERE aopd_hiddet = 7 "
                           "ORDER BY aopd_id";
    b.run("2.56");
    EXPECT_EQ(b.rows(accounts), (std::vector<std::string>{"500", "501", "-", "5000"}));
    // Covers the firm's own template lines as well as the four added here.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_spl_id = '50'"), "0");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Two cases: without the table the step makes it with its primary key and an index; with a bare
// table already there it leaves the table alone.
TEST(V2x249, Step264MakesTheCrossReferenceRegisterWithItsKeyOnce) {
    Bench b(Before{"2.64"});
    b.run("2.64");
    EXPECT_TRUE(tk::indeksaspk(b.s, "krosai", "kro_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "krosai", "kro_code1"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id IN ('pre1_kro', 'menu_ats_kro')"), "2");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // A register that is there keeps what it has: no key is added to it.
    Bench c(Before{"2.64"});
    // The table has neither key nor index. The step gives just its banner, and the last check
    // confirms that kro_id is still without a primary key.
    c.exec("CREATE TABLE krosai (kro_id int NOT NULL, kro_code1 char(25) NULL)");
    EXPECT_EQ(c.run("2.64"), (std::vector<std::string>{"Tikrinama versija v2.64  Versija ideta 2012.04.15"}));
    EXPECT_FALSE(tk::indeksaspk(c.s, "krosai", "kro_id"));
}

// A line's rate becomes 0 when its net and gross are equal, in sales, service, purchase and both
// kinds of order lines. The rule is applied on each run, not just when the step first runs.
TEST(V2x255, LinesWhoseGrossIsTheirNetLoseTheirRateOnEveryRun) {
    Bench b(Before{"2.55"});
    // The demo firm's supplier-order lines entered at one price for both (one at 0) with a rate.
    const std::string demo = "SELECT COUNT(*) FROM uzsakymait_d WHERE uzstd_pirkp = uzstd_pirk AND uzstd_pvm <> 0";
    // Makes sure that the demo firm really has such lines; without them the count of 0 after the
    // run would prove nothing.
    ASSERT_EQ(b.value(demo), "2");
    const std::string parh = b.value("SELECT MIN(parh_id) FROM pardavimai_h");
    // id, net, gross, the rate after the step
    const std::vector<std::vector<std::string>> sales = {
        {"_U00000001", "10", "10", "0.00"},      {"_U00000002", "0", "0", "0.00"},
        {"_U00000003", "NULL", "10", "21.00"},  {"_U00000004", "10", "NULL", "21.00"},
        {"_U00000005", "10", "12.1", "21.00"},  {"_U00000006", "NULL", "NULL", "21.00"}};
    // Equal amounts lose the rate, 0 and 0 included. A NULL on either side or on both keeps 21,
    // because NULL equals nothing in SQL, not even another NULL.
    for (const auto& l : sales)
        b.exec("INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pard, pard_pardp, pard_pvm) VALUES ('" + l[0] +
               "', '" + parh + "', " + l[1] + ", " + l[2] + ", 21)");
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_U00000007')");
    // One service line on each side of the rule: 5 and 5 loses its rate, 5 and 6.05 keeps it.
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id, serd_pard, serd_pardp, serd_pvm) VALUES "
           "('_U00000008', '_U00000007', 5, 5, 21), ('_U00000009', '_U00000007', 5, 6.05, 21)");
    // MIN picks an existing header, so the new line has a parent without the test knowing any id.
    b.exec("INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pirk, pird_pirkp, pird_pvm) SELECT '_U00000010', "
           "MIN(pirh_id), 7, 7, 21 FROM pirkimai_h");
    b.exec("INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_pard, uzspd_pardp, uzspd_pvm) SELECT "
           "'_U00000011', MIN(uzsph_id), 3, 3, 21 FROM uzsakymaip_h");
    // ORDER BY 1 sorts the four tables' rows together by id. The ids are padded with zeros, so
    // this is also the order in which the expected rows are built. Id 7 is absent because it is
    // the service header.
    const std::string rates = "SELECT RTRIM(pard_id), pard_pvm FROM pardavimai_d WHERE pard_id LIKE '[_]U%' "
                              "UNION ALL SELECT RTRIM(serd_id), serd_pvm FROM servisas_d WHERE serd_id LIKE '[_]U%' "
                              "UNION ALL SELECT RTRIM(pird_id), pird_pvm FROM pirkimai_d WHERE pird_id LIKE '[_]U%' "
                              "UNION ALL SELECT RTRIM(uzspd_id), uzspd_pvm FROM uzsakymaip_d WHERE uzspd_id LIKE "
                              "'[_]U%' ORDER BY 1";
    b.run("2.55");
    std::vector<std::string> want;
    for (const auto& l : sales) want.push_back(l[0] + "|" + l[3]);
    for (const char* l : {"_U00000008|0.00", "_U00000009|21.00", "_U00000010|0.00", "_U00000011|0.00"}) want.push_back(l);
    EXPECT_EQ(b.rows(rates), want);
    EXPECT_EQ(b.value(demo), "0");
    // Joining a NULL to the brackets would give NULL, so empty brackets show that both fields
    // exist and are blank.
    EXPECT_EQ(b.rows("SELECT DISTINCT '[' + RTRIM(rek_ak) + ']', '[' + RTRIM(rek_patento_nr) + ']' FROM rekvizitai"),
              (std::vector<std::string>{"[]|[]"}));
    EXPECT_TRUE(b.rec.dialogs().empty());

    // Again: a line written since loses its rate too; what was entered since stays; no second template.
    b.exec("UPDATE pardavimai_d SET pard_pard = 10 WHERE pard_id = '_U00000003'");
    b.exec("UPDATE rekvizitai SET rek_ak = '38001010000', rek_patento_nr = 'VL-1'");
    EXPECT_EQ(b.run("2.55").size(), 4u);  // the banner and the three scripts' results
    // Its net was NULL on the first run, so it kept 21. With net 10 and gross 10 it now meets the
    // rule.
    EXPECT_EQ(b.value("SELECT pard_pvm FROM pardavimai_d WHERE pard_id = '_U00000003'"), "0.00");
    EXPECT_EQ(b.rows("SELECT DISTINCT rek_ak, rek_patento_nr FROM rekvizitai"),
              (std::vector<std::string>{"38001010000|VL-1"}));
    // Still two after both runs; a template inserted again would raise the count.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas IN ('perk_dok2', 'pard_sfkep')"), "2");
}

}  // namespace
