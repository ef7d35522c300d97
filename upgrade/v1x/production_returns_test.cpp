// Steps 1.17 to 1.33: what each leaves, from the database before it, with the cases of their
// descriptions that the demo firm does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// A line matches only when it is equal as a whole. The looser rule of the expected transcripts,
// where a "## " line matches by its beginning, does not apply here.
bool has_line(const Rows& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The text after << is evaluated only when the expectation fails, so front() is never called on an
// empty list. The failure message shows the first dialog.
void no_dialogs(const Bench& b) {
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs().front().text;
}

// --- 1.17 -----------------------------------------------------------------------------------------

TEST(V1x117, ProductionTablesCountersRightsAndTheOldPairGone) {
    // The bench starts from the database as it stands before 1.18, so 1.17 has run already. The
    // test reads what it left and runs nothing itself.
    Bench b(Before{"1.18"});
    tk::Session& s = b.s;
    // The count takes in foreign keys alone. A link column that has an index but no reference,
    // like gamh_spl_id below, adds nothing to the 12.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE CONSTRAINT_TYPE = 'FOREIGN KEY' "
                      "AND TABLE_NAME IN ('gamyba_h', 'gamyba_p', 'gamyba_z', 'gamyba_dar')"),
              "12");
    // The first element names the pair type, and the braced ones after it are converted to it.
    for (auto [table, key] : {std::pair{"gamyba_h", "gamh_id"}, {"gamyba_p", "gamp_id"}, {"gamyba_z", "gamz_id"},
                              {"gamyba_dar", "gamdar_id"}})
        EXPECT_TRUE(tk::indeksaspk(s, table, key)) << table;
    EXPECT_TRUE(tk::forenkey(s, "gamyba_z", "gamz_gamp_id", "gamyba_p", "gamp_id"));
    EXPECT_TRUE(tk::indeksas(s, "gamyba_h", "gamh_spl_id"));
    EXPECT_FALSE(tk::forenkey(s, "gamyba_h", "gamh_spl_id", "splanas", "spl_id"));  // indexed only

    // A row comes back as its columns joined by "|", so "gamyba_h|0" is a counter and its value.
    // LIKE takes in whatever begins with gamyba, so a counter too many fails as well as a missing
    // one. gamyba_nr has a counter beside those of the four tables.
    EXPECT_EQ(b.rows("SELECT nr_lentele, nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'gamyba%' ORDER BY nr_lentele"),
              (Rows{"gamyba_dar|0", "gamyba_h|0", "gamyba_nr|0", "gamyba_p|0", "gamyba_z|0"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teigrupes WHERE tgr_id LIKE '%gam1%' AND tgr_ivede = 'tester'"), "4");
    EXPECT_EQ(b.rows("SELECT teif_tgr_id, teif_pav FROM teisiu_formos WHERE teif_id = 'pre1_dok'"),
              Rows{"pre1|Prekių kortelės -> Dokumentai"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE '%gam1%'"), "8");

    for (const char* gone : {"pardavimaik_h", "pardavimaik_d"}) EXPECT_FALSE(tk::lentele(s, gone)) << gone;
    // Here the constraint is asked for by its name alone. Both sat on sales tables that stay, so
    // dropping the old pair would not have been enough to show that they are gone.
    for (const char* gone : {"pardavimai_d_fk3", "pardavimai_h_fk5"}) EXPECT_FALSE(tk::forenkey1(s, gone)) << gone;

    // The defaults of a document entered later.
    b.exec("INSERT INTO gamyba_h (gamh_id) VALUES ('1')");
    // The rows go in from header to product to material, because gamz_gamp_id refers to a row of
    // gamyba_p that must be there first. Only keys are given, so the columns read next show their
    // defaults.
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id) VALUES ('1', '1')");
    b.exec("INSERT INTO gamyba_z (gamz_id, gamz_gamh_id, gamz_gamp_id) VALUES ('1', '1', '1')");
    // The comparison is of text, so the decimals count too: 0.0000, 1.000000 and 0.00000 fix the
    // scale of each column along with its default.
    EXPECT_EQ(b.rows("SELECT gamh_sk, gamh_pirk, gamh_patvirtinta, gamp_koef_z1, gamp_tipas, gamz_norma "
                     "FROM gamyba_h JOIN gamyba_p ON gamp_gamh_id = gamh_id JOIN gamyba_z ON gamz_gamp_id = gamp_id"),
              Rows{"1|0.0000|0|1.000000|0|0.00000"});
}

// Both cases begin before 1.17 and take something away first, then run the step and look at which
// of its drops are still tried.
TEST(V1x117, TheOldPairAsFarAsItIsThere) {
    {  // No line table: its constraints are not looked for, the sales-line constraint still goes.
        Bench b(Before{"1.17"});
        // SQL Server refuses to drop a table that a foreign key refers to, so the constraint goes
        // before pardavimaik_d. It is then made again under the same name against prekes, which
        // leaves the step a constraint to find without the line table.
        b.exec("ALTER TABLE pardavimai_d DROP CONSTRAINT pardavimai_d_fk3");
        b.exec("DROP TABLE pardavimaik_d");
        b.exec("ALTER TABLE pardavimai_d ADD CONSTRAINT pardavimai_d_fk3 FOREIGN KEY (pard_pre_id) REFERENCES prekes (pre_id)");
        Rows lines = b.run("1.17");
        // Taking the last four lines needs a run of at least four. Their order is part of the
        // check: the sales-line constraint, the header constraint, then the header table, with no
        // line about pardavimaik_d in between.
        Rows tail(lines.end() - 4, lines.end());
        EXPECT_EQ(tail, (Rows{"Papildoma lentele teigrupes", "Trinamas FK_key pardavimai_d_fk3 , lentelei:pardavimai_d",
                              "Trinamas FK_key pardavimai_h_fk5 , lentelei:pardavimai_h",
                              "Trinamas  lentele:pardavimaik_h"}));
        EXPECT_FALSE(tk::lentele(b.s, "pardavimaik_h"));
    }
    {  // No sales header table: its constraint is not looked for, and the header table stays.
        Bench b(Before{"1.17"});
        // A renamed table keeps its constraints, so pardavimai_h_fk5 lives on under
        // pardavimai_h_sena, while the step finds no table called pardavimai_h.
        b.exec("EXEC sp_rename 'pardavimai_h', 'pardavimai_h_sena'");
        Rows lines = b.run("1.17");
        // The drop of the line table is the last thing reported, so the header table was not even
        // tried. With no dialog shown either, it stays because it was passed over and not because
        // a drop failed.
        EXPECT_EQ(lines.back(), "Trinamas  lentele:pardavimaik_d");
        EXPECT_TRUE(tk::lentele(b.s, "pardavimaik_h"));
        EXPECT_TRUE(tk::forenkey1(b.s, "pardavimai_h_fk5"));
        no_dialogs(b);
    }
}

// --- 1.18 -----------------------------------------------------------------------------------------

TEST(V1x118, StatusesOrdersPrefixesWriteOffsAndTemplates) {
    Bench b(Before{"1.18"});
    // These two documents go in before the run and stand for those a firm already has; document 3
    // is added after it for comparison.
    b.exec("INSERT INTO gamyba_h (gamh_id, gamh_nr) VALUES ('1', '1'), ('2', '2')");
    b.run("1.18");
    no_dialogs(b);

    EXPECT_EQ(b.rows("SELECT stat_id, stat_pav, stat_uzsg, stat_gam FROM statusai ORDER BY stat_id"),
              (Rows{"1|Ruošiamas|10|10", "2|Priimtas|20|0", "4|Paruoštas gamybai|30|0", "5|Pagaminta|40|30",
                    "6|Paruošta|0|20"}));
    // Documents that were there count as produced; a later one gets what is written, no default.
    b.exec("INSERT INTO gamyba_h (gamh_id) VALUES ('3')");
    // Null is printed as NULL and an empty text as nothing, so "3|NULL|" is a document with no
    // status and an empty prefix. The 5 of the first two is Pagaminta in the list above.
    EXPECT_EQ(b.rows("SELECT gamh_id, gamh_stat_id, gamh_pref FROM gamyba_h ORDER BY gamh_id"),
              (Rows{"1|5|", "2|5|", "3|NULL|"}));
    // Null has to be asked for by itself: a comparison of null with '' is not true, so the second
    // condition alone would let null rows go uncounted.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM nraktai WHERE nr_papild IS NULL OR nr_papild <> ''"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pre_komplekt WHERE prek_pastaba IS NULL"), "0");
    // The check before this one would also give 0 on an empty table; this one makes sure there
    // were rows to fill.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pre_komplekt"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_h WHERE uzsph_pref IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT nr_lentele, nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'uzsakymaig%' "
                     "OR nr_lentele LIKE 'nurasymai%' ORDER BY nr_lentele"),
              (Rows{"nurasymai_d|0", "nurasymai_h|0", "nurasymai_nr|0", "uzsakymaig_d|0", "uzsakymaig_h|0",
                    "uzsakymaig_nr|0"}));
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymaig_h", "uzsgh_gamh_id", "gamyba_h", "gamh_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymaig_d", "uzsgd_gamp_id", "gamyba_p", "gamp_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "nurasymai_d", "nurd_nurh_id", "nurasymai_h", "nurh_id"));

    // Defaults of rows entered later: a write-off is confirmed, a freed number dated 1900.01.01.
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('1')");
    b.exec("INSERT INTO nurasymai_h (nurh_id) VALUES ('1')");
    b.exec("INSERT INTO nraktai_trinta (nrt_reiksme) VALUES (7)");
    EXPECT_EQ(b.rows("SELECT uzsgh_abc, uzsgh_kln_mokpvm, uzsgh_stat_id FROM uzsakymaig_h"), Rows{"1|1|NULL"});
    EXPECT_EQ(b.rows("SELECT nurh_patvirtinta, nurh_nr FROM nurasymai_h"), Rows{"1|"});
    // The insert gave only the number 7. The id 1 comes from the server, and nrt_lentele and
    // nrt_papild are empty texts, since a null would print as NULL.
    EXPECT_EQ(b.rows("SELECT nrt_id, nrt_lentele, nrt_data, nrt_papild FROM nraktai_trinta"),
              Rows{"1||1900.01.01 00:00:00|"});

    // Five templates, each once, without grants (the titles' final blank is the padding of the column).
    using namespace upgrade::text;
    // It cuts the last character whatever that is, so it suits only titles that end in a single
    // blank. A constant without one would lose a letter, and the comparison below would fail.
    auto t = [](std::string_view s) { return std::string(s.substr(0, s.size() - 1)); };
    // The title is expected twice in a row, as sab_pav and as sab_pastaba, and the empty place
    // before the user is sab_text1. The condition on pard_sf3 keeps a template of that report by
    // the same user out of the list.
    EXPECT_EQ(b.rows("SELECT sab_rep_forma, sab_rep_reportas, sab_pav, sab_pastaba, sab_text1, sab_ivede FROM sablonai "
                     "WHERE sab_ivede = 'tester' AND sab_rep_reportas <> 'pard_sf3' ORDER BY sab_id"),
              (Rows{"gam_dok|gam_tk1|" + t(kTechnologyCard) + "|" + t(kTechnologyCard) + "||tester",
                    "pardk_dok|pard_sf4|" + t(kInvoiceWithDiscount) + "|" + t(kInvoiceWithDiscount) + "||tester",
                    "pard_dok|pard_sf4|" + t(kInvoiceWithDiscount) + "|" + t(kInvoiceWithDiscount) + "||tester",
                    "nuras_dok|nur_aktas1|" + t(kWriteOffAct) + "|" + t(kWriteOffAct) + "||tester",
                    "pirkimai|pirk1|" + t(kPurchaseList) + "|" + t(kPurchaseList) + "||tester"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma IN ('gam_dok', 'nuras_dok', 'pirkimai')"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE 'ugam%' OR teif_id LIKE 'nur%' "
                      "OR teif_id IN ('menu_gam1_ugam', 'menu_ats_nur')"),
              "12");
}

TEST(V1x118, AStatusCatalogueOrTemplateThatIsThereAlreadyIsLeftAsItIs) {
    Bench b(Before{"1.18"});
    // The catalogue is laid without a primary key and with a status of its own. The step must add
    // neither its key nor its statuses, and foreign keys to stat_id then have nothing to refer to.
    b.exec("CREATE TABLE statusai (stat_id int NOT NULL, stat_pav char(25) NULL, stat_uzsg int NULL, stat_gam int NULL)");
    b.exec("INSERT INTO statusai (stat_id, stat_pav) VALUES (9, 'Kitas')");
    // The same form and report under another title. The step goes by that pair, so this one is not
    // added again, while pard_sf4 of pardk_dok still is.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES ('Kita', 'pard_dok', 'pard_sf4')");
    // With the table gone, the step has to leave out prek_pastaba without a line or a dialog and
    // still add gamz_pastaba to gamyba_z.
    b.exec("DROP TABLE pre_komplekt");
    Rows lines = b.run("1.18");
    EXPECT_FALSE(has_line(lines, "Pridedamas pirminis raktas:stat_id"));
    EXPECT_FALSE(has_line(lines, "Pridedamas laukas prek_pastaba , lentelei:pre_komplekt"));
    EXPECT_TRUE(has_line(lines, "Pridedamas laukas gamz_pastaba , lentelei:gamyba_z"));
    EXPECT_EQ(b.rows("SELECT stat_id, stat_pav FROM statusai"), Rows{"9|Kitas"});
    EXPECT_FALSE(tk::indeksaspk(b.s, "statusai", "stat_id"));
    EXPECT_EQ(b.rows("SELECT sab_pav FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf4'"),
              Rows{"Kita"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pardk_dok' AND sab_rep_reportas = 'pard_sf4'"),
              "1");
    // The keys to the catalogue find no key to refer to: those two fail, the rest goes on.
    size_t dialogs = b.rec.dialogs().size();
    EXPECT_EQ(dialogs, 2u);
    EXPECT_TRUE(tk::lentele(b.s, "nurasymai_d"));
}

// --- 1.19 to 1.26 ---------------------------------------------------------------------------------

TEST(V1x119, CounterFromTheGreatestNumberFlagsSettingsRightAndTemplate) {
    Bench b(Before{"1.19"});
    // The demo firm's credit notes at scale 1: "9" is the greatest in text order, 10 as a number.
    ASSERT_EQ(b.value("SELECT MAX(pargh_sf_nr) FROM pardavimaig_h"), "9");
    // One setting is filled and the other empty, to show both sides: the step writes GD into the
    // empty para_23 and leaves XSF in para_29.
    b.exec("UPDATE para SET para_29 = 'XSF', para_23 = ''");
    b.run("1.19");
    // The counter holds the greatest number used, not the next free one: 10 is there, so it reads
    // 10 and not 11.
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'pardavimaig_sf_nr'"), "10");
    EXPECT_EQ(b.rows("SELECT para_29, para_23 FROM para"), Rows{"XSF|GD"});

    // Returns that were there are credit notes; one entered later without the flag is not.
    EXPECT_EQ(b.rows("SELECT DISTINCT pargh_kg FROM pardavimaig_h"), Rows{"1"});
    // A single row "1" shows that the flag is set throughout and also that the table has rows,
    // since an empty one would give no row at all.
    EXPECT_EQ(b.rows("SELECT DISTINCT pirgh_kg FROM pirkimaig_h"), Rows{"1"});
    b.exec("INSERT INTO pardavimaig_h (pargh_id) VALUES ('9999')");
    b.exec("INSERT INTO pirkimaig_h (pirgh_id) VALUES ('9999')");
    EXPECT_EQ(b.value("SELECT pargh_kg FROM pardavimaig_h WHERE pargh_id = '9999'"), "0");
    EXPECT_EQ(b.value("SELECT pirgh_kg FROM pirkimaig_h WHERE pirgh_id = '9999'"), "0");

    EXPECT_EQ(b.rows("SELECT teif_tgr_id, teif_pav FROM teisiu_formos WHERE teif_id = 'pardg_dok'"),
              Rows{"pardg|Pardavimų gražinimo -> Dokumentai"});
    // The rights function comes with a later version: each user's question fails into the dialog
    // and the default rights grant the template to every user.
    EXPECT_EQ(b.rec.dialogs().size(), 3u);
    // Three grants stand against the three dialogs above, one for each user asked.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user r JOIN sablonai s ON s.sab_id = r.repu_sab_id "
                      "WHERE s.sab_rep_reportas = 'pardg_sf3' AND r.repu_forma = 'pardg_dok'"),
              "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_savininkas IS NULL"), "0");
}

// Each case changes the demo firm's credit notes or counters, runs the step on a bench of its own
// and reads the counter back.
TEST(V1x119, CounterCases) {
    struct Case {
        const char* name;
        // Run in the order given, which matters when rows refer to each other: the journal's
        // references are cleared and the lines deleted before the headers.
        std::vector<std::string> setup;
        Rows counter;    // the counter row after the step
        size_t dialogs;  // besides the rights questions of the template
        // Whether the step reports adding the counter; false in the one case where the row is
        // there beforehand.
        bool line;
    };
    // With '10' blanked and '9' turned into '0012', the greatest is 12, written without its zeros.
    // In the mixed case 10 stays the greatest: had '12/1' been read as 12, or '99.5' as 99 or 100,
    // the counter would show it. A counter already at 3 stays at 3, although 10 is in use.
    const std::vector<Case> cases = {
        {"no returns", {"UPDATE bzurnalas SET bz_pargh_id = NULL", "DELETE FROM pardavimaig_d", "DELETE FROM pardavimaig_h"},
         {"0"}, 0, true},
        {"blank numbers only", {"UPDATE pardavimaig_h SET pargh_sf_nr = ''"}, {"0"}, 0, true},
        {"leading zeros and blanks", {"UPDATE pardavimaig_h SET pargh_sf_nr = '  ' WHERE pargh_sf_nr = '10'",
                                      "UPDATE pardavimaig_h SET pargh_sf_nr = '0012' WHERE pargh_sf_nr = '9'"},
         {"12"}, 0, true},
        // Numbers that are no whole numbers are passed over, and the counter is made all the same.
        {"numbers that are no whole numbers", {"UPDATE pardavimaig_h SET pargh_sf_nr = 'K-7' WHERE pargh_sf_nr = '2'",
                                               "UPDATE pardavimaig_h SET pargh_sf_nr = '12/1' WHERE pargh_sf_nr = '3'",
                                               "UPDATE pardavimaig_h SET pargh_sf_nr = '99.5' WHERE pargh_sf_nr = '4'",
                                               "UPDATE pardavimaig_h SET pargh_sf_nr = '-50' WHERE pargh_sf_nr = '5'"},
         {"10"}, 0, true},
        {"no whole number at all", {"UPDATE pardavimaig_h SET pargh_sf_nr = 'K-' + RTRIM(pargh_sf_nr)"}, {"0"}, 0, true},
        {"a counter already there", {"INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimaig_sf_nr', 3)"},
         {"3"}, 0, false},
    };
    for (const Case& c : cases) {
        Bench b(Before{"1.19"});
        for (const auto& sql : c.setup) b.exec(sql);
        Rows lines = b.run("1.19");
        // Reading all rows of that name, and not one value, also catches a second counter row put
        // beside the first.
        EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'pardavimaig_sf_nr'"), c.counter) << c.name;
        // The 3 is one failed rights question for each of the three users; a number that could not
        // be converted would add a dialog to it.
        EXPECT_EQ(b.rec.dialogs().size(), 3 + c.dialogs) << c.name;
        EXPECT_EQ(has_line(lines, "pridedama lentelei NRAKTAI reiksmė: pardavimaig_sf_nr"), c.line) << c.name;
    }
}

TEST(V1x121, TemplateOfCashRegisterReturnsAndWhereProductsWereStocked) {
    Bench b(Before{"1.21"});
    // Four products of our own in four warehouses; X2 leaves C by a transfer only, X3 is made in D
    // and consumed as a material in A.
    b.exec("INSERT INTO sandeliai (san_id, san_pav) VALUES ('D', 'Gamybos cechas')");
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('X1', 'X1', 1), ('X2', 'X2', 1), ('X3', 'X3', 1)");
    // The rows give each product a warehouse where it should be marked and one where it should
    // not. The ids begin with X so that the queries can tell them from the demo firm's products.
    b.exec("INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES ('X1', 'A'), ('X1', 'B'), ('X2', 'A'), ('X2', 'B'), "
           "('X2', 'C'), ('X3', 'A'), ('X3', 'B'), ('X3', 'D')");
    b.exec("INSERT INTO pirkimai_h (pirh_id, pirh_san_id) VALUES ('X1', 'A')");
    b.exec("INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id) VALUES ('X1', 'X1', 'X1')");
    // The transfer goes from C, in perh_san1_id, to A, in perh_san2_id. Being received marks X2 in
    // A; being sent away does not mark it in C.
    b.exec("INSERT INTO perkelimai_h (perh_id, perh_san1_id, perh_san2_id) VALUES ('X2', 'C', 'A')");
    b.exec("INSERT INTO perkelimai_d (perd_id, perd_perh_id, perd_pre_id) VALUES ('X2', 'X2', 'X2')");
    b.exec("INSERT INTO inventorizacija_h (invh_id, invh_san_id) VALUES ('X2', 'B')");
    b.exec("INSERT INTO inventorizacija_d (invd_id, invd_invh_id, invd_pre_id) VALUES ('X2', 'X2', 'X2')");
    // In production the sides are the other way round: the product enters gamh_san1_id, here D,
    // and the material leaves gamh_san2_id, here A. A step that took the same side as for
    // transfers would mark A.
    b.exec("INSERT INTO gamyba_h (gamh_id, gamh_san1_id, gamh_san2_id) VALUES ('X3', 'D', 'A')");
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id, gamp_pre_id) VALUES ('X3', 'X3', 'X3')");
    b.exec("INSERT INTO gamyba_z (gamz_id, gamz_gamh_id, gamz_gamp_id, gamz_pre_id) VALUES ('X3', 'X3', 'X3', 'X3')");
    b.run("1.21");
    no_dialogs(b);
    // X1 is marked in A by its purchase, X2 in A by the transfer and in B by the inventory, X3 in
    // D by production. The rest have no incoming document and read 0, not null.
    EXPECT_EQ(b.rows("SELECT lik_pre_id, lik_san_id, lik_yra_sandelyje FROM likuciai WHERE lik_pre_id LIKE 'X%' "
                     "ORDER BY lik_pre_id, lik_san_id"),
              (Rows{"X1|A|1", "X1|B|0", "X2|A|1", "X2|B|1", "X2|C|0", "X3|A|0", "X3|B|0", "X3|D|1"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM likuciai WHERE lik_yra_sandelyje IS NULL"), "0");
    // The products added here would be marked even if the firm's own were passed over, so they are
    // left out of this count.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM likuciai WHERE lik_yra_sandelyje = 1 AND lik_pre_id NOT LIKE 'X%'"), "0");

    EXPECT_EQ(b.rows("SELECT aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede FROM autooperacijos_h "
                     "WHERE aoph_id = 'Pard.G.POS'"),
              Rows{"pardgpos|Pardavimų Grąžinimas per POS|1|1|tester"});
    // The other amounts and VATs are added into one column that must be 0; a null among them would
    // make the sum null and fail too. The first line takes the document's account, hence its NULL,
    // and credits amount and VAT. The other two debit 4484 with the VAT and 50 with the amount.
    // The 3 means the fixed text that follows it.
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, aopd_suma2 + aopd_suma3 + "
                     "aopd_suma4 + aopd_pvm2 + aopd_pvm3 + aopd_pvm4 + aopd_suma5 + aopd_suma6 + aopd_suma7 + aopd_suma8, "
                     "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede FROM autooperacijos_d "
                     "WHERE aopd_aoph_id = 'Pard.G.POS' ORDER BY aopd_id"),
              (Rows{"1|1|NULL|1|1|0|2|2|3|Pirkėjų įsiskolinimas|tester", "2|2|4484|0|1|0|1|1|3|Mokėtinas PVM|tester",
                    "2|2|50|1|0|0|1|1|3|Parduotos prekės ir paslaugos|tester"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pard.G.POS' AND aopd_idata IS NULL"),
              "0");
}

TEST(V1x121, ATemplateOfThatIdAndAnotherKindGetsNoLinesOfIt) {
    Bench b(Before{"1.21"});
    // The id is the one the step uses, but the kind is pard. The step looks by kind, finds nothing
    // and tries the insert, which the key of the header refuses.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('Pard.G.POS', 'pard', 'Kitas')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('Pard.G.POS', 1)");
    Rows lines = b.run("1.21");
    // The line is on the console even though the header did not go in, so it tells of the attempt
    // and not of its success.
    EXPECT_TRUE(has_line(lines, "pridedami autooperacijos irasai: Pard.G.POS"));
    EXPECT_EQ(b.rec.dialogs().size(), 1u);  // the header's key is taken
    // The one line is the template's own. insert_header_and_lines returns as soon as the header
    // fails; had it gone on, the three lines of the step would make this 4.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pard.G.POS'"), "1");

    Bench other(Before{"1.21"});  // a template of the kind under another id: nothing at all
    // The kind is written PardGPos here and still counts as pardgpos, so the search does not mind
    // upper and lower case.
    other.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('GPOS', 'PardGPos', 'Kitas')");
    EXPECT_FALSE(has_line(other.run("1.21"), "pridedami autooperacijos irasai: Pard.G.POS"));
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'Pard.G.POS'"), "0");
}

TEST(V1x122, EachDocumentsLinesNumberedOnceInTheRunThatAddsTheColumn) {
    Bench b(Before{"1.22"});
    b.exec("INSERT INTO pirkimai_h (pirh_id) VALUES ('X')");
    // The lines go in as X3, X1, X2, so numbers given by order of entry would differ from the
    // expected order by pird_id. X9 names a document that is not there and must stay without a
    // number.
    b.exec("INSERT INTO pirkimai_d (pird_id, pird_pirh_id) VALUES ('X3', 'X'), ('X1', 'X'), ('X2', 'X'), ('X9', 'nera')");
    b.run("1.22");
    no_dialogs(b);
    EXPECT_EQ(b.rows("SELECT pird_id, pird_eilnr FROM pirkimai_d WHERE pird_id LIKE 'X%' ORDER BY pird_id"),
              (Rows{"X1|1", "X2|2", "X3|3", "X9|NULL"}));
    // Every document of the demo firm: its lines numbered 1 to n.
    // (The lines of the integer-key rows, demo_firm_475.cpp, name documents that are not there.)
    for (auto [table, doc, nr, key] : {std::tuple{"pirkimai_d", "pird_pirh_id", "pird_eilnr", "pird_id"},
                                       {"pardavimai_d", "pard_parh_id", "pard_eilnr", "pard_id"},
                                       {"perkelimai_d", "perd_perh_id", "perd_eilnr", "perd_id"}})
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM (SELECT ") + doc + ", COUNT(*) AS n, MIN(" + nr +
                          ") AS lo, MAX(" + nr + ") AS hi, COUNT(DISTINCT " + nr + ") AS d FROM " + table +
                          " WHERE " + doc + " <> 'nera' AND " + key + " NOT LIKE 'D475%' GROUP BY " + doc +
                          ") x WHERE lo <> 1 OR hi <> n OR d <> n"),
                  "0")
            << table;
    // A 7 is a number the step would not give to the first of three lines, so any numbering on the
    // second run would overwrite it visibly.
    b.exec("UPDATE pirkimai_d SET pird_eilnr = 7 WHERE pird_id = 'X1'");
    EXPECT_EQ(b.run("1.22"), (Rows{".F.", ".F."}));  // the two missing scripts only
    EXPECT_EQ(b.value("SELECT pird_eilnr FROM pirkimai_d WHERE pird_id = 'X1'"), "7");
}

// --- 1.27 to 1.33 ---------------------------------------------------------------------------------

// The dialogs of template registrations before the rights function exists: one per user asked.
void only_rights_questions(const Bench& b) {
    // It passes with no dialogs at all and does not count them; it only refuses a dialog about
    // something other than f_teises.
    for (const auto& d : b.rec.dialogs()) EXPECT_NE(d.text.find("f_teises"), std::string::npos) << d.text;
}

TEST(V1x127, NameAndBarcodesAtTheirWidthsWithTheirIndexesAndSignalLevels) {
    Bench b(Before{"1.32"});
    tk::Session& s = b.s;
    // The bench stands before 1.32, so these are the widths after 1.27 and the steps that follow
    // it up to 1.31, not those of 1.27 alone.
    for (auto [column, width] : {std::pair{"pre_pav", 100}, {"pre_barkodas_vnt", 35}, {"pre_barkodas_pak", 35}}) {
        EXPECT_EQ(tk::plotis_c(s, "prekes", column), db::Value(width)) << column;
        EXPECT_TRUE(tk::indeksas(s, "prekes", column)) << column;
    }
    for (const char* old : {"IX_pre_pav", "IX_barkodas_vnt", "IX_barkodas_pak"}) EXPECT_FALSE(tk::indeksas(s, "prekes", old));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_likutis_signal IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM likuciai WHERE lik_likutis_signal IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_pav = ''"), "0");  // the names are kept
    // With the widths already in place the run reports only its version line, so it lays no column
    // or index again.
    EXPECT_EQ(b.run("1.31"), Rows{"Tikrinama versija v1.31"});
    no_dialogs(b);

    // A name that does not fit the narrower width: the narrowing fails, the index is laid again.
    b.exec("UPDATE prekes SET pre_pav = REPLICATE('x', 90) WHERE pre_id = '1'");
    // The step prints the same line whichever way the width changes, so it speaks of widening
    // although 100 is to become less.
    EXPECT_EQ(b.run("1.27"), (Rows{"Tikrinama versija v1.27", "Prapleciamas laukas pre_pav , lentelei:prekes"}));
    EXPECT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(tk::plotis_c(s, "prekes", "pre_pav"), db::Value(100));
    EXPECT_TRUE(tk::indeksas(s, "prekes", "pre_pav"));
    // The length shows that the refused change left the name whole and did not cut it.
    EXPECT_EQ(b.value("SELECT LEN(pre_pav) FROM prekes WHERE pre_id = '1'"), "90");
}

TEST(V1x128, MarkupsMovedColoursAndTheEmployeeOfAProduct) {
    Bench b(Before{"1.28"});
    // Read before the run, because the step drops pgr_antkainis once its values have been moved.
    Rows before = b.rows("SELECT pgr_id, pgr_antkainis FROM pgrupes ORDER BY pgr_id");
    b.run("1.28");
    no_dialogs(b);
    // The new column has four decimals, as 12.5000 below shows. Converting it to two makes its
    // text comparable with that of the old column.
    Rows after = b.rows("SELECT pgr_id, CONVERT(numeric(8,2), pgr_antkainis_a) FROM pgrupes ORDER BY pgr_id");
    EXPECT_EQ(after, before);
    EXPECT_EQ(b.rows("SELECT pgr_antkainis_a, pgr_antkainis_b, pgr_antkainis_c FROM pgrupes WHERE pgr_id = 'KITA'"),
              Rows{"12.5000|0.0000|0.0000"});
    EXPECT_FALSE(tk::laukas(b.s, "pgrupes", "pgr_antkainis"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_dar_id IS NOT NULL OR pre_spal_id IS NOT NULL"), "0");
    b.exec("INSERT INTO spalvos (spal_ivede) VALUES ('x')");
    EXPECT_EQ(b.rows("SELECT spal_id, spal_pav FROM spalvos"), Rows{"1|"});
    EXPECT_TRUE(tk::forenkey(b.s, "prekes", "pre_spal_id", "spalvos", "spal_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "prekes", "pre_dar_id", "darbuotojai", "dar_id"));
    EXPECT_EQ(b.rows("SELECT teif_id, teif_tgr_id FROM teisiu_formos WHERE teif_id LIKE '%spal%' ORDER BY teif_id"),
              (Rows{"menu_reg_spal|menu.reg.spal", "spal_na|spal", "spal_ta|spal", "spal_tr|spal"}));
}

TEST(V1x128, TheOldMarkupMissingOrHeldByADefaultOfAnotherName) {
    {
        Bench b(Before{"1.28"});
        // SQL Server does not drop a column while a default constraint hangs on it, so the default
        // has to go first.
        b.exec("ALTER TABLE pgrupes DROP CONSTRAINT DF_pgrupes_prg_antkainis");
        b.exec("ALTER TABLE pgrupes DROP COLUMN pgr_antkainis");
        b.run("1.28");
        no_dialogs(b);
        EXPECT_EQ(b.rows("SELECT DISTINCT pgr_antkainis_a, pgr_antkainis_b, pgr_antkainis_c FROM pgrupes"),
                  Rows{"0.0000|0.0000|0.0000"});
    }
    Bench b(Before{"1.28"});
    b.exec("ALTER TABLE pgrupes DROP CONSTRAINT DF_pgrupes_prg_antkainis");
    // The step removes the default by its known name. Under this name it stays, holds the column
    // and makes the drop fail, but only after the markup 12.5 has been copied, and the step goes
    // on to the columns after it.
    b.exec("ALTER TABLE pgrupes ADD CONSTRAINT DF_pgrupes_kitas DEFAULT (0) FOR pgr_antkainis");
    b.run("1.28");
    EXPECT_EQ(b.rec.dialogs().size(), 1u);  // the drop of the old column
    EXPECT_TRUE(tk::laukas(b.s, "pgrupes", "pgr_antkainis"));
    EXPECT_EQ(b.value("SELECT pgr_antkainis_a FROM pgrupes WHERE pgr_id = 'KITA'"), "12.5000");
    EXPECT_TRUE(tk::laukas(b.s, "pgrupes", "pgr_antkainis_c"));
}

TEST(V1x129, TheInventoryTextsAreWrittenOnEveryRun) {
    Bench b(Before{"1.32"});
    const std::string opening(upgrade::text::kInventoryOpening), closing(upgrade::text::kInventoryClosing);
    for (auto [form, report] : {std::pair{"inv_dok", "at_inv_apyrasas1"}, {"prekes", "pre_saras1"}}) {
        std::string where = std::string(" FROM sablonai WHERE sab_rep_forma = '") + form + "' AND sab_rep_reportas = '" +
                            report + "'";
        // Exactly one template for the pair, so the two reads below cannot pick among several.
        EXPECT_EQ(b.value("SELECT COUNT(*)" + where), "1") << form;
        // The conversion keeps 8000 characters, so a longer text would come back cut and fail
        // here.
        EXPECT_EQ(b.value("SELECT CONVERT(varchar(8000), sab_text0)" + where), opening) << form;
        EXPECT_EQ(b.value("SELECT CONVERT(varchar(8000), sab_text1)" + where), closing) << form;
    }
    b.exec("UPDATE sablonai SET sab_text0 = 'pakeista' WHERE sab_rep_forma = 'inv_dok'");
    // The texts are written without a console line of their own, so a run that does rewrite them
    // prints nothing but its version.
    EXPECT_EQ(b.run("1.29"), Rows{"Tikrinama versija v1.29"});
    EXPECT_EQ(b.value("SELECT CONVERT(varchar(8000), sab_text0) FROM sablonai WHERE sab_rep_forma = 'inv_dok'"), opening);
    // The opening runs over several lines, so the comparisons above also show that its line breaks
    // reach the database and come back unchanged.
    EXPECT_NE(opening.find('\n'), std::string::npos);
}

TEST(V1x132, TheSalesTemplateLosesItsLineOfAccount2411aOnEveryRun) {
    Bench b(Before{"1.32"});
    // It asks the database anew at each call, so the same list can be compared before the step and
    // after each run.
    auto lines = [&] {
        return b.rows("SELECT aopd_aoph_id, aopd_spl_id FROM autooperacijos_d WHERE aopd_aoph_id IN ('Pard', 'Pard.POS') "
                      "ORDER BY aopd_aoph_id, aopd_id");
    };
    EXPECT_EQ(lines(), (Rows{"Pard|NULL", "Pard|NULL", "Pard|4492", "Pard|2411a", "Pard.POS|271", "Pard.POS|NULL",
                             "Pard.POS|4492", "Pard.POS|2411a"}));
    b.run("1.32");
    // Only the 2411a line of Pard goes; Pard.POS has one as well and keeps it.
    Rows left = {"Pard|NULL", "Pard|NULL", "Pard|4492", "Pard.POS|271", "Pard.POS|NULL", "Pard.POS|4492", "Pard.POS|2411a"};
    EXPECT_EQ(lines(), left);
    // The line is put back by hand to show that the next run deletes it again and does not stop
    // because the step has been run before.
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_spl_id) VALUES ('Pard', '2411a')");
    b.run("1.32");
    EXPECT_EQ(lines(), left);
    no_dialogs(b);
}

TEST(V1x133, SerialNumberLinksInPlaceOfTheOldOnes) {
    Bench b(Before{"1.33"});
    tk::Session& s = b.s;
    b.run("1.33");
    only_rights_questions(b);
    EXPECT_FALSE(tk::laukas(s, "serijiniai", "sn_pird_id_graz"));
    EXPECT_FALSE(tk::laukas(s, "pirkimai_d", "pird_sn_id"));
    // The names counted must have sn after the table's name, so an old link such as
    // FK_serijiniai_pirkimai_d1 would not be among the 14.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE CONSTRAINT_TYPE = 'FOREIGN KEY' "
                      "AND TABLE_NAME = 'serijiniai' AND CONSTRAINT_NAME LIKE 'FK_serijiniai_%_sn_%'"),
              "14");
    // This key refers back to its own table: a serial number can point to another one.
    EXPECT_TRUE(tk::forenkey(s, "serijiniai", "sn_id_id", "serijiniai", "sn_id"));
    EXPECT_TRUE(tk::indeksas(s, "serijiniai", "sn_pav"));
    // The serial numbers that were there hold null in every new column, the flags included; one
    // entered later gets the flags' default.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM serijiniai WHERE sn_patvirtinta_in IS NOT NULL OR sn_patvirtinta_out IS NOT NULL "
                      "OR sn_pird_id_in IS NOT NULL OR sn_id_id IS NOT NULL OR sn_data_in IS NOT NULL"),
              "0");
    // A default works on rows entered after it. SQL Server leaves null in the rows already there
    // when a nullable column is added without WITH VALUES, which is why the old numbers and this
    // one differ.
    b.exec("INSERT INTO serijiniai (sn_pav) VALUES ('NAUJAS')");
    EXPECT_EQ(b.rows("SELECT sn_patvirtinta_in, sn_patvirtinta_out, sn_nurd_id_out FROM serijiniai WHERE sn_pav = 'NAUJAS'"),
              Rows{"0|0|NULL"});
    // Unlike the flags of the serial numbers, this column is filled for the products that were
    // there already.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tikrinti_sn IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT para_70, para_75, para_79 FROM para"), Rows{"0|0|0"});
    EXPECT_EQ(b.value("SELECT teif_tgr_id FROM teisiu_formos WHERE teif_id = 'pard_sf'"), "pard");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_gar1'"), "1");
}

TEST(V1x133, WithoutTheOldLinksNothingIsDropped) {
    Bench b(Before{"1.33"});
    // Each constraint goes before its column, since the server refuses to drop a column that a
    // foreign key still uses.
    b.exec("ALTER TABLE serijiniai DROP CONSTRAINT FK_serijiniai_pirkimai_d1");
    b.exec("ALTER TABLE serijiniai DROP COLUMN sn_pird_id_graz");
    b.exec("ALTER TABLE pirkimai_d DROP CONSTRAINT FK_pirkimai_d_serijiniai");
    b.exec("ALTER TABLE pirkimai_d DROP COLUMN pird_sn_id");
    b.run("1.33");
    // A drop of something no longer there would fail into a dialog of another text, so this shows
    // that the step looks before it drops.
    only_rights_questions(b);
    EXPECT_TRUE(tk::laukas(b.s, "serijiniai", "sn_id_id"));
}

}  // namespace
