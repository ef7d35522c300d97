// What the steps of versions 4.35 to 4.74 leave on the demo firm, and their edge cases: the term and
// inventory-type catalogues, the items' second account, the widened mail columns, the built-in
// administrator login, packaging items and their prices, the bank fee, the advance operations and
// the journal counter (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Every text the run showed: console lines, dialogs and notices.
std::string everything_shown(const Bench& b) {
    std::string all;
    for (const auto& e : b.rec.events()) all += e.text + "\n";
    return all;
}

TEST(V4x438, TermsAndTheItemsSecondAccountOnceInTheRunThatMakesThem) {
    Bench b(Before{"4.38"});
    b.run("4.38");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT aterm_id, aterm_reiksme, ISNULL(aterm_ivede, 'NULL') FROM aterminai ORDER BY aterm_id"),
              (Rows{"1|3|NULL", "2|5|NULL", "3|10|NULL", "4|15|NULL", "5|20|NULL", "6|25|NULL", "7|30|NULL"}));
    // Goods and services alike take the default income account of the settings.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_spl2_id = '500'"), b.value("SELECT COUNT(*) FROM prekes"));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_spl2_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "prekes", "pre_spl2_id", "splanas", "spl_id"));

    // A second run makes no seed rows, even in an empty table, and fills nothing again.
    b.exec("DELETE FROM aterminai");
    b.exec("UPDATE prekes SET pre_spl2_id = NULL WHERE pre_id = '1'");
    EXPECT_EQ(b.run("4.38"), Rows{"Tikrinama versija v4.38 Versija ideta 2016.01.22"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM aterminai"), "0");
    EXPECT_EQ(b.value("SELECT ISNULL(pre_spl2_id, 'NULL') FROM prekes WHERE pre_id = '1'"), "NULL");
}

// A blank income account leaves every item without the second one; an account the chart lacks is
// said, instead of a fill that the new key would refuse; either way the column comes with its index
// and key.
TEST(V4x438, WithoutAnAccountOfTheChartTheItemsKeepNone) {
    struct Case {
        const char* account;  // T-SQL
        Rows said;
    };
    const Case cases[] = {
        {"NULL", {}},
        {"'  '", {}},
        {"'6001'", {"Nepildomas laukas pre_spl2_id: numatytosios pajamų sąskaitos 6001 nėra sąskaitų plane"}},
    };
    for (const Case& c : cases) {
        Bench b(Before{"4.38"});
        b.exec(std::string("UPDATE para SET para_pajamos = ") + c.account);
        Rows lines = b.run("4.38");
        Rows tail(lines.begin() + 4, lines.end());  // after the banner and the column's three lines
        EXPECT_EQ(tail, c.said) << c.account;
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_spl2_id IS NOT NULL"), "0") << c.account;
        EXPECT_TRUE(tk::forenkey(b.s, "prekes", "pre_spl2_id", "splanas", "spl_id")) << c.account;
    }
}

// A fill the server refuses shows its one dialog after the column's three lines, as the fill sent
// after the index and key does, and none of the change is kept: the next run makes all of it.
TEST(V4x438, ARefusedFillShowsItsDialogAfterTheIndexAndKeyAndKeepsNothing) {
    using ui::Recording;
    Bench b(Before{"4.38"});
    ASSERT_GE(b.conn().execute_native("ALTER TABLE prekes ADD CONSTRAINT refuse_438 CHECK (false) NOT VALID"), 0);
    b.run("4.38");
    std::vector<std::pair<Recording::Kind, std::string>> shown;
    for (const auto& e : b.rec.events())
        if (e.kind == Recording::Kind::Line || e.kind == Recording::Kind::Dialog)
            shown.emplace_back(e.kind, e.kind == Recording::Kind::Line ? e.text : std::string());
    const std::vector<std::pair<Recording::Kind, std::string>> expected = {
        {Recording::Kind::Line, "Tikrinama versija v4.38 Versija ideta 2016.01.22"},
        {Recording::Kind::Line, "Pridedamas laukas pre_spl2_id , lentelei:prekes"},
        {Recording::Kind::Line, "Pridedamas indeksas pre_spl2_id , lentelei:prekes"},
        {Recording::Kind::Line, "Pridedamas FK_key FK_prekes_splanas_pre_spl2_id , lentelei:prekes"},
        {Recording::Kind::Dialog, ""},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(tk::laukas(b.s, "prekes", "pre_spl2_id"));

    ASSERT_GE(b.conn().execute_native("ALTER TABLE prekes DROP CONSTRAINT refuse_438"), 0);
    b.rec.reset();
    b.run("4.38");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_spl2_id = '500'"), b.value("SELECT COUNT(*) FROM prekes"));
}

TEST(V4x444, TheCostOfGoodsSpreadsheetKeepsItsGrantsUnderItsNewReport) {
    Bench b(Before{"4.44"});
    const std::string id =
        b.value("SELECT sab_id FROM sablonai WHERE sab_rep_forma = 'at_buh_savik' AND sab_rep_reportas = 'xls_buh_savik'");
    const std::string grants = b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_sab_id = " + id);
    ASSERT_NE(grants, "0");
    b.run("4.44");
    EXPECT_EQ(b.rows("SELECT sab_id, RTRIM(sab_rep_reportas) FROM sablonai WHERE sab_rep_forma = 'at_buh_savik' AND "
                     "sab_rep_reportas LIKE 'xls%'"),
              Rows{id + "|xls_buh_savik1"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_sab_id = " + id), grants);
    EXPECT_TRUE(tk::indeksas(b.s, "klientai", "kln_tel"));
    EXPECT_TRUE(tk::indeksas(b.s, "servisas_h", "serh_tel"));
}

// Only a user who has the setting gets 7, whatever it held; no row is added for the others.
TEST(V4x445, TheReceiptScreensSettingOfEveryUserWhoHasIt) {
    Bench b(Before{"4.45"});
    const auto path = b.workdir / "system_p.dbf";
    {
        dbf::Table t = dbf::Table::open(path, dbf::Open::Exclusive);
        t.append({db::Value("at_pirk1"), db::Value("text14"), db::Value("jonas"), db::Value(db::Decimal(3))});
        t.append({db::Value("at_pirk1"), db::Value("text15"), db::Value("admin"), db::Value(db::Decimal(2))});
    }
    b.run("4.45");
    b.s.close_all();
    dbf::Table t = dbf::Table::open(path);
    Rows rows;
    for (size_t r : t.records())
        rows.push_back(std::string(tk::rtrim(t.get(r, "forma").text())) + "|" + std::string(tk::rtrim(t.get(r, "objektas").text())) +
                       "|" + std::string(tk::rtrim(t.get(r, "useris").text())) + "|" + std::to_string(t.get(r, "reiksme").integer()));
    EXPECT_EQ(rows, (Rows{"at_pre3|check7|jonas|0", "at_pirk1|text14|jonas|7", "at_pirk1|text15|admin|2"}));
}

// The mail columns of 50 characters keep their values and get their default back under the name it
// had, or the column's own; a wider column is not narrowed; the weights keep values and default.
TEST(V4x447, MailColumnsAndWeightsAreWidenedNeverNarrowed) {
    Bench b(Before{"4.47"});
    b.exec("UPDATE prekes SET pre_pmedz_svoris = 1.125 WHERE pre_id = '1'");
    const std::string dar_default = tk::df(b.s, "darbuotojai", "dar_email");
    ASSERT_FALSE(dar_default.empty());
    b.exec("ALTER TABLE filialai DROP CONSTRAINT " + db::quote_ident(tk::df(b.s, "filialai", "fil_email")));
    b.run("4.47");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                     "WHERE COLUMN_NAME IN ('dar_email', 'fil_email') ORDER BY 1"),
              (Rows{"darbuotojai|dar_email|varchar|50", "filialai|fil_email|varchar|50"}));
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "darbuotojai", "dar_email"), dar_default)) << tk::df(b.s, "darbuotojai", "dar_email");
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "filialai", "fil_email"), "fil_email")) << tk::df(b.s, "filialai", "fil_email");
    EXPECT_EQ(b.rows("SELECT RTRIM(fil_email) FROM filialai ORDER BY fil_id"), (Rows{"vilnius@prekyba.lt", "kaunas@prekyba.lt"}));
    EXPECT_EQ(b.value("SELECT RTRIM(dar_email) FROM darbuotojai WHERE dar_loginas = 'jonas'"), "jonas@prekyba.lt");
    b.exec("INSERT INTO filialai (fil_pav) VALUES ('Naujas')");
    EXPECT_EQ(b.value("SELECT '[' + fil_email + ']' FROM filialai WHERE fil_pav = 'Naujas'"), "[ ]");
    EXPECT_EQ(b.value("SELECT pre_pmedz_svoris FROM prekes WHERE pre_id = '1'"), "1.12500");
    EXPECT_EQ(tk::plotis_n2(b.s, "prekes", "pre_p2medz_svoris3"), db::Value(5));
    b.exec("INSERT INTO prekes (pre_id) VALUES ('_T1')");
    EXPECT_EQ(b.value("SELECT pre_p2medz_svoris3 FROM prekes WHERE pre_id = '_T1'"), "0.00000");

    // A column already wider stays as it is, with no line.
    b.exec("ALTER TABLE darbuotojai DROP CONSTRAINT " + db::quote_ident(tk::df(b.s, "darbuotojai", "dar_email")));
    b.exec("ALTER TABLE darbuotojai ALTER COLUMN dar_email varchar(60) COLLATE Lithuanian_CI_AS");
    for (const std::string& line : b.run("4.47")) EXPECT_EQ(line.rfind("Prapleciamas", 0), std::string::npos) << line;
    EXPECT_EQ(tk::plotis_c(b.s, "darbuotojai", "dar_email"), db::Value(60));

    // What the debt mailer reads next: the copy lists, empty until a branch fills them.
    b.run("4.48");
    EXPECT_EQ(b.rows("SELECT '[' + RTRIM(fil_cc) + '|' + RTRIM(fil_bcc) + ']' FROM filialai ORDER BY fil_id"), (Rows{"[|]", "[|]", "[|]"}));
}

TEST(V4x451, CategoryNamesOfAHundredCharactersKeepTheirValues) {
    Bench b(Before{"4.51"});
    b.run("4.51");
    EXPECT_EQ(tk::plotis_c(b.s, "pkategorijos", "kateg_pav"), db::Value(100));
    EXPECT_EQ(b.rows("SELECT RTRIM(kateg_pav) FROM pkategorijos ORDER BY kateg_id"),
              (Rows{"Maisto prekės", "Įrankiai", "Buitinės chemijos ir namų apyvokos prekės, dažai"}));
    // Two titles of the analytic report, two templates (4.52 and 4.53).
    b.run("4.52");
    b.run("4.53");
    EXPECT_EQ(b.value("SELECT COUNT(DISTINCT sab_pav) FROM sablonai WHERE sab_rep_forma = 'at_spl_analitine' AND "
                      "sab_rep_reportas = 'xls_spl_analitine1'"),
              "2");
}

// The built-in administrator login, from the installation's setting: a user row, every template
// (one made for a customer among them), every client and warehouse, and the password nowhere in
// what was shown. A second run writes nothing; without the setting no login is made.
TEST(V4x455, TheAdministratorLoginWithThePasswordOfTheSetting) {
    const std::string password = "Ad-Min#4550";
    Bench b(Before{"4.55"});
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_savininkas) "
           "VALUES ('Kliento sąskaita', 'pard_dok', 'pard_kln1', 'KLIENTAS')");
    EXPECT_EQ(b.run("4.55")[1], "Vartotojas root nekuriamas: oxa.INI skyriuje [ATNAUJINIMAS] nenurodytas root_slaptazodis");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM useriai WHERE user_pav = 'root'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_user = 'root'"), "0");

    const std::string rights = b.value("SELECT COUNT(*) FROM teises");
    std::ofstream(b.workdir / "oxa.INI") << "[ODBC]\r\ndriver=SQL Server\r\n[ATNAUJINIMAS]\r\nroot_slaptazodis=" << password
                                         << "\r\n";
    b.run("4.55");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT user_id, RTRIM(user_ivede), user_idata, RTRIM(user_slap), user_keisti, user_drausti, "
                     "user_dienos, user_poz, user_max_proc, user_savikaina, ISNULL(user_grup_id, 'NULL') FROM useriai "
                     "WHERE user_pav = 'root'"),
              Rows{"_U00000001|tester|2026.01.15 00:00:00|" + password + "|0|0|0|1|999.00|1|NULL"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_user = 'root'"), b.value("SELECT COUNT(*) FROM sablonai"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user r JOIN sablonai s ON s.sab_id = r.repu_sab_id AND "
                      "s.sab_rep_forma = r.repu_forma WHERE r.repu_user = 'root' AND s.sab_rep_reportas = 'pard_kln1'"),
              "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_kln WHERE uk_user_pav = 'root' AND uk_kln1_id = uk_kln_id AND "
                      "uk_idata IS NULL AND uk_ivede IS NULL"),
              b.value("SELECT COUNT(*) FROM klientai"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san WHERE us_user_pav = 'root' AND us_san1_id = us_san_id"),
              b.value("SELECT COUNT(*) FROM sandeliai"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teises"), rights);  // no group, no rights of its own

    // Found: nothing more is written, the password stays.
    std::ofstream(b.workdir / "oxa.INI") << "[ATNAUJINIMAS]\r\nroot_slaptazodis=Kitas-1\r\n";
    const std::string grants = b.value("SELECT COUNT(*) FROM reportai_user");
    EXPECT_EQ(b.run("4.55"), Rows{"Tikrinama versija v4.55 Versija ideta 2016.05.17"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user"), grants);
    EXPECT_EQ(b.value("SELECT RTRIM(user_slap) FROM useriai WHERE user_pav = 'root'"), password);
    EXPECT_EQ(everything_shown(b).find(password), std::string::npos) << everything_shown(b);
}

// A failure while the login is made leaves no login and no grant, and its dialog masks the password
// the server's text names; the run after the cause is gone makes it whole.
TEST(V4x455, AFailedLoginLeavesNothingAndNeverShowsThePassword) {
    const std::string password = "Slaptas-455";
    Bench b(Before{"4.55"});
    std::ofstream(b.workdir / "oxa.INI") << "[ATNAUJINIMAS]\r\nroot_slaptazodis=" << password << "\r\n";
    // A password column that takes numbers only: the server refuses the text and quotes it.
    b.exec("ALTER TABLE useriai DROP CONSTRAINT " + db::quote_ident(tk::df(b.s, "useriai", "user_slap")));
    b.exec("ALTER TABLE useriai ALTER COLUMN user_slap int");
    b.run("4.55");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_NE(b.rec.dialogs()[0].text.find("***"), std::string::npos) << b.rec.dialogs()[0].text;
    EXPECT_EQ(everything_shown(b).find(password), std::string::npos) << everything_shown(b);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM useriai WHERE user_id = '_U00000001' OR user_pav = 'root'"), "0");
    for (const char* grants : {"reportai_user WHERE repu_user = 'root'", "user_kln WHERE uk_user_pav = 'root'",
                               "user_san WHERE us_user_pav = 'root'"})
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM ") + grants), "0") << grants;

    b.exec("ALTER TABLE useriai ALTER COLUMN user_slap char(30) COLLATE Lithuanian_CI_AS");
    b.run("4.55");
    EXPECT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(b.value("SELECT RTRIM(user_slap) FROM useriai WHERE user_pav = 'root'"), password);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM user_san WHERE us_user_pav = 'root'"), b.value("SELECT COUNT(*) FROM sandeliai"));
}

// The employee-advance template gets its two lines only while it has none.
TEST(V4x455, TheEmployeeAdvanceTemplateGetsItsLinesWhenItHasNone) {
    Bench b(Before{"4.55"});
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = 'avp_darb'");
    b.run("4.55");
    // hiddet | grup | account | amounts | number | sides | text rule | text
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, ISNULL(aopd_spl_id, 'NULL'), aopd_suma1, aopd_suma2, aopd_numeris, "
                     "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, '[' + RTRIM(aopd_turinys_pav) + ']' FROM "
                     "autooperacijos_d WHERE aopd_aoph_id = 'avp_darb' ORDER BY aopd_id"),
              (Rows{"1|1|NULL|1|1|1|1|2|1|[]", "2|1|NULL|1|1|2|2|1|3|[Iš pirkėjo gautas avansas į darb.skolas]"}));
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = 'avp_darb' AND aopd_hiddet = 2");
    b.run("4.55");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'avp_darb'"), "1");
}

TEST(V4x463, AnIssuedFlagThatIsThereAlreadyGetsNoIndex) {
    Bench b(Before{"4.63"});
    b.exec("ALTER TABLE nurasymai_h ADD nurh_isduota int NULL");
    EXPECT_EQ(b.run("4.63"), Rows{"Tikrinama versija v4.63 Versija ideta 2016.07.01"});
    EXPECT_FALSE(tk::indeksas(b.s, "nurasymai_h", "nurh_isduota"));
}

// Packaging items become type 3, a service among them, whose layers the preamble then keeps; the
// stored texts reach every template of the family's report ids, whatever its title.
TEST(V4x465, PackagingTypeAndTheServiceInvoicesTexts) {
    Bench b(Before{"4.65"});
    b.exec("UPDATE prekes SET pre_tara = 1 WHERE pre_id IN ('31', '16')");
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0, sab_text5) "
           "VALUES ('Mano serviso sąskaita', 'serv_dok', 'serv_sf31a', 'senas', 'palieka')");
    b.run("4.65");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT pre_id, pre_tipas FROM prekes WHERE pre_tipas = 3 ORDER BY pre_id"), (Rows{"16|3", "31|3"}));
    const std::string t0(upgrade::text::kServiceInvoiceText0), t1(upgrade::text::kServiceInvoiceText1);
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas), CAST(sab_text0 AS varchar(200)), CAST(sab_text1 AS varchar(200)), "
                     "ISNULL(CAST(sab_text4 AS varchar(20)), 'NULL'), ISNULL(CAST(sab_text5 AS varchar(20)), 'NULL') "
                     "FROM sablonai WHERE sab_rep_reportas IN ('serv_sf30', 'serv_sf31', 'serv_sf31a') ORDER BY sab_id"),
              (Rows{"serv_sf31a|" + t0 + "|" + t1 + "|REMONTAS|palieka", "serv_sf30|" + t0 + "|" + t1 + "|NULL|NULL",
                    "serv_sf31|" + t0 + "|" + t1 + "|REMONTAS|DETALĖS", "serv_sf31a|" + t0 + "|" + t1 + "|REMONTAS|NULL"}));

    b.exec("INSERT INTO fifas (fif_id, fif_pre_id) VALUES ('_T1', '16')");
    b.run("4.66");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '16'"), "1");
}

// The prices of the latest purchase at a positive price, else of the latest stock-take at one; an
// item with neither keeps its own, and so do its layers.
TEST(V4x474, PackagingPricesFromTheLatestPurchaseOrStockTake) {
    Bench b(Before{"4.65"});
    // 31 has a purchase and a later stock-take; 39 stock-takes only, the latest at price 0; 11 none.
    b.exec("UPDATE prekes SET pre_tara = 1, pre_pirk1 = 1, pre_pirkp1 = 2, pre_savik1 = 3, pre_savikp1 = 4 "
           "WHERE pre_id IN ('31', '39', '11')");
    b.exec("INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('_T1', '20160301'), ('_T2', '20160401')");
    b.exec("INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirk, pird_pirkp, pird_savik, pird_savikp) "
           "VALUES ('_T1', '_T1', '31', 10.5, 12.705, 10.6, 12.826), ('_T2', '_T2', '31', 0, 0, 0, 0)");
    b.exec("INSERT INTO inventorizacija_h (invh_id, invh_data) VALUES ('_T1', '20160501'), ('_T2', '20160601')");
    b.exec("INSERT INTO inventorizacija_d (invd_id, invd_invh_id, invd_pre_id, invd_pirk, invd_pirkp, invd_savik, "
           "invd_savikp) VALUES ('_T1', '_T1', '31', 99, 99, 99, 99), ('_T2', '_T2', '39', 0, 0, 0, 0), "
           "('_T3', '_T1', '39', 80, 96.8, 81, 98.01)");
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_pirk) VALUES ('_T1', '39', 5), ('_T2', '11', 5)");
    b.run("4.65");
    b.run("4.74");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT pre_id, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1 FROM prekes WHERE pre_id IN ('11', "
                     "'31', '39') ORDER BY pre_id"),
              (Rows{"11|1.000000|2.000000|3.000000|4.000000", "31|10.500000|12.705000|10.600000|12.826000",
                    "39|80.000000|96.800000|81.000000|98.010000"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '31' AND (fif_pirk <> 10.5 OR fif_savikp <> 12.826)"), "0");
    EXPECT_EQ(b.rows("SELECT fif_id, fif_pirk, fif_pirkp, fif_savik, fif_savikp FROM fifas WHERE fif_id IN ('_T1', '_T2') "
                     "ORDER BY fif_id"),
              (Rows{"_T1|80.000000|96.800000|81.000000|98.010000", "_T2|5.000000|0.000000|0.000000|0.000000"}));
}

// Operation 23 under its number even where the table would give a new row another, the template and
// its lines once; a header of that id but another kind gets no lines of this one.
TEST(V4x469, TheBankFeeUnderTwentyThreeWithItsTemplateOnce) {
    Bench b(Before{"4.69"});
    b.exec("INSERT INTO mok_operacijos (moko_pav) VALUES ('laikina')");
    b.exec("DELETE FROM mok_operacijos WHERE moko_pav = 'laikina'");
    b.run("4.69");
    b.run("4.69");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT moko_id, RTRIM(moko_pav), moko_rodyti FROM mok_operacijos WHERE moko_id > 22"),
              Rows{"23|Banko mokęstis|130"});
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_kas), RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus, aoph_sumuoti, "
                     "aoph_nesumuoti_sf FROM autooperacijos_h WHERE aoph_id = 'mok2_23_1'"),
              Rows{"mok2_23|Banko mokęstis|1|1|0|0"});
    // hiddet | grup | account | amounts | VAT amounts | sides | number rule and text | text rule and text
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, ISNULL(aopd_spl_id, 'NULL'), aopd_suma1, aopd_suma2, aopd_pvm1, "
                     "aopd_pvm2, aopd_teig_debkre, aopd_neig_debkre, aopd_numeris, RTRIM(aopd_numeris_pav), aopd_turinys, "
                     "'[' + RTRIM(aopd_turinys_pav) + ']' FROM autooperacijos_d WHERE aopd_aoph_id = 'mok2_23_1' ORDER BY aopd_id"),
              (Rows{"1|1|NULL|1|1|1|1|1|2|3|0|3|[Banko mokestis]", "2|1|NULL|1|1|1|1|2|1|3|0|3|[Banko mokestis]"}));

    Bench other(Before{"4.69"});
    other.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('mok2_23_1', 'mok1_20', 'Kitas')");
    other.run("4.69");
    EXPECT_EQ(other.rec.dialogs().size(), 1u);
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'mok2_23_1'"), "0");
}

// A payment whose only line is an advance takes its operation; two lines, no operation, or the
// operation already keep theirs.
TEST(V4x470, APaymentOfOneAdvanceLineTakesItsOperation) {
    struct Case {
        const char* header;  // T-SQL
        std::vector<int> lines;
        const char* after;
    };
    const Case cases[] = {
        {"20", {13}, "13"}, {"20", {14}, "14"}, {"20", {13, 13}, "20"}, {"NULL", {13}, "NULL"}, {"1", {20}, "1"},
    };
    Bench b(Before{"4.70"});
    int n = 0;
    for (const Case& c : cases) {
        std::string id = "_T" + std::to_string(++n);
        b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_moko_id) VALUES ('" + id + "', " + c.header + ")");
        int line = 0;
        for (int op : c.lines)
            b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_moko_id) VALUES ('" + id + "_" +
                   std::to_string(++line) + "', '" + id + "', " + std::to_string(op) + ")");
    }
    b.run("4.70");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(b.value("SELECT ISNULL(CAST(mokh_moko_id AS varchar(5)), 'NULL') FROM mokejimai_h WHERE mokh_id = '_T" +
                          std::to_string(++n) + "'"),
                  c.after)
            << n;
}

// The demo firm's old journal holds numbers the server takes for numeric but that are no whole
// numbers; the counter follows its largest whole number, down from a value above it.
TEST(V4x471, TheJournalCounterFollowsTheOldJournal) {
    Bench b(Before{"4.71"});
    ASSERT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_nr IN ('1e5', '$40', '12.5')"), "3");
    // The largest whole number of the demo's journal (other steps' rows add theirs), the counter
    // set a little above it.
    const long long top = std::stoll(b.value("SELECT MAX(CAST(LTRIM(RTRIM(bz_nr)) AS int)) FROM bzurnalas WHERE "
                                             "LTRIM(RTRIM(bz_nr)) <> '' AND LTRIM(RTRIM(bz_nr)) NOT LIKE '%[^0-9]%'"));
    b.exec("UPDATE nraktai SET nr_reiksme = " + std::to_string(top + 4) + " WHERE nr_lentele = 'bz_nr'");
    b.run("4.71");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bz_nr'"), std::to_string(top));
    // 4.72 on: with the preamble.
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr) VALUES ('_T1', '" + std::to_string(top + 11) + "')");
    b.run("4.72");
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bz_nr'"), std::to_string(top + 11));
}

}  // namespace
