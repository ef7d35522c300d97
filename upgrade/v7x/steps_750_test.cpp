// What steps 7.50 to 7.86 leave: the server administrator's password and the credentials the batch
// programs read, the numbered posting-template lines, the settings row's history, the export flag of
// service orders, the ordered quantities in base units, the fields emptied only where they are
// empty, the images of one customer, the series of service orders and the FIFO recomputes of many
// products (their transcripts:
// upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"

namespace {

namespace fs = std::filesystem;
using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::change_lines;
using Rows = std::vector<std::string>;

std::string everything_shown(const Bench& b) {
    std::string all;
    for (const auto& e : b.rec.events()) all += e.text + "\n";
    return all;
}

void credentials(Bench& b, const std::vector<std::string>& passwords) {
    dbf::Table t = dbf::Table::create(b.workdir / "db_login.dbf", {{"u", 'C', 30}, {"p", 'C', 30}});
    for (const std::string& p : passwords) t.append({std::string("oxa_login"), p});
}

std::string stored_password(Bench& b) {
    dbf::Table t = dbf::Table::open(b.workdir / "db_login.dbf");
    return std::string(tk::rtrim(t.get(t.records().front(), "p").text()));
}

// True when `password` is what the server holds for sa: only then does it take it as the old one.
bool sa_has(Bench& b, const std::string& password) {
    std::string quoted;
    for (char c : password) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    try {
        b.exec("ALTER LOGIN sa WITH PASSWORD = N'" + quoted + "' OLD_PASSWORD = N'" + quoted + "'");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The login sa is the cluster's, so every case runs in this one test, one after another.
TEST(V7x750, Step752ReplacesTheAdministratorPasswordOnTheServerThenInTheCredentials) {
    const std::string old_password = "Senas'752", new_password = "Naujas-752'x";
    Bench b(Before{"7.52"});
    b.exec("ALTER LOGIN sa WITH PASSWORD = N'Senas''752'");
    credentials(b, {old_password});
    std::ofstream(b.workdir / "oxa.INI") << "[ATNAUJINIMAS]\r\nsa_senas_slaptazodis=" << old_password
                                         << "\r\nsa_naujas_slaptazodis=" << new_password << "\r\n";

    EXPECT_EQ(b.run("7.52"), Rows{"Tikrinama versija v7.52 Versija ideta 2023.02.09"});
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(stored_password(b), new_password);
    EXPECT_TRUE(sa_has(b, new_password));
    EXPECT_EQ(everything_shown(b).find("752"), std::string::npos) << everything_shown(b);

    // A second run finds the new password in the table and sends nothing.
    b.rec.reset();
    b.run("7.52");
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(stored_password(b), new_password);
    EXPECT_TRUE(sa_has(b, new_password));

    // The server holds another password than the expected old one: it refuses, and the table keeps
    // the password the programs log in with. The dialog names neither password.
    credentials(b, {old_password});
    b.rec.reset();
    b.run("7.52");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(everything_shown(b).find("752"), std::string::npos) << everything_shown(b);
    EXPECT_EQ(stored_password(b), old_password);
    EXPECT_TRUE(sa_has(b, new_password));

    // Any other password in the first row, an empty table, a new password the field cannot hold:
    // nothing changes and nothing reaches the server.
    for (const auto& rows : std::vector<std::vector<std::string>>{{"Kitas-1", old_password}, {}}) {
        credentials(b, rows);
        b.rec.reset();
        EXPECT_EQ(b.run("7.52").size(), 1u);
        EXPECT_TRUE(b.rec.dialogs().empty());
    }
    b.exec("ALTER LOGIN sa WITH PASSWORD = N'Senas''752'");
    credentials(b, {old_password});
    std::ofstream(b.workdir / "oxa.INI") << "[ATNAUJINIMAS]\r\nsa_senas_slaptazodis=" << old_password
                                         << "\r\nsa_naujas_slaptazodis=" << std::string(31, 'x') << "\r\n";
    b.rec.reset();
    EXPECT_EQ(b.run("7.52").back(),
              "Serverio vartotojo sa slaptažodis nekeičiamas: naujas slaptažodis netelpa į lentelės db_login lauką p (30 simbolių)");
    EXPECT_EQ(stored_password(b), old_password);
    EXPECT_TRUE(sa_has(b, old_password));

    // Without the settings, or without the table, the step says why it changes nothing.
    fs::remove(b.workdir / "db_login.dbf");
    std::ofstream(b.workdir / "oxa.INI") << "[ATNAUJINIMAS]\r\nsa_senas_slaptazodis=" << old_password
                                         << "\r\nsa_naujas_slaptazodis=" << new_password << "\r\n";
    EXPECT_EQ(b.run("7.52").back().rfind("Serverio vartotojo sa slaptažodis nekeičiamas: nepavyko perskaityti lentelės db_login", 0), 0u);
    fs::remove(b.workdir / "oxa.INI");
    EXPECT_EQ(b.run("7.52").back(),
              "Serverio vartotojo sa slaptažodis nekeičiamas: oxa.INI skyriuje [ATNAUJINIMAS] nenurodyti "
              "sa_senas_slaptazodis ir sa_naujas_slaptazodis");
    EXPECT_TRUE(sa_has(b, old_password));
    b.exec("ALTER LOGIN sa WITH PASSWORD = N'Senas''752' OLD_PASSWORD = N'Senas''752'");
}

TEST(V7x750, Step755NumbersTheLinesOfEachTemplateInKeyOrderOnEveryRun) {
    Bench b(Before{"7.55"});
    // The journal's rows as the journal steps make them, where the chain has not made them yet.
    if (!tk::lentele(b.s, "bzurnalas_d")) {
        b.exec("CREATE TABLE bzurnalas_d (bzd_id int IDENTITY (1, 1) NOT NULL, bzd_bzh_id int NULL, bzd_debetas "
               "numeric(14,2) NULL)");
        b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_debetas) VALUES (1, 10)");
    }
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('T755', 'pard', 'Bandymas')");
    for (int i = 0; i < 3; ++i)
        b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('T755', 1)");
    b.run("7.55");
    const std::string numbers = "SELECT aopd_eilnr FROM autooperacijos_d WHERE aopd_aoph_id = 'T755' ORDER BY aopd_id";
    EXPECT_EQ(b.rows(numbers), (Rows{"1", "2", "3"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_mpvm1 IS NULL OR aopd_mpvm4 IS NULL OR "
                      "aopd_eilnr IS NULL"),
              "0");
    // Every template of the demo firm starts at 1.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h h WHERE EXISTS (SELECT 1 FROM autooperacijos_d d WHERE "
                      "d.aopd_aoph_id = h.aoph_id) AND NOT EXISTS (SELECT 1 FROM autooperacijos_d d WHERE "
                      "d.aopd_aoph_id = h.aoph_id AND d.aopd_eilnr = 1)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas_d WHERE bzd_eilnr IS NULL OR bzd_eilnr <> 0"), "0");
    b.exec("UPDATE autooperacijos_d SET aopd_eilnr = 9 WHERE aopd_aoph_id = 'T755'");
    EXPECT_EQ(change_lines(b.run("7.55")), Rows{});
    EXPECT_EQ(b.rows(numbers), (Rows{"1", "2", "3"}));
}

// A change of a setting that a login makes is recorded with that login.
TEST(V7x750, Step758RecordsTheSettingsChangesOfALogin) {
    Bench b(Before{"7.58"});
    b.run("7.58");
    EXPECT_EQ(b.rows("SELECT ISNULL(para_koregavo, 'NULL'), ISNULL(CONVERT(varchar(20), para_rdata, 102), 'NULL') FROM para"),
              Rows{"NULL|NULL"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysobjects WHERE name = 'tr_para_istorija'"), "1");
    const std::string before = b.value("SELECT para_6 FROM para");
    const std::string after = before == "2" ? "3" : "2";
    b.exec("UPDATE para SET para_6 = " + after + ", para_koregavo = 'jonas', para_rdata = GETDATE()");
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent), RTRIM(ist_pav), RTRIM(ist_old), RTRIM(ist_new), RTRIM(ist_koregavo) "
                     "FROM istorija WHERE ist_lent = 'para' AND ist_pav = 'para_6'"),
              Rows{"para|para_6|" + before + "|" + after + "|jonas"});
    // 7.59 finds the columns and makes the trigger again from the row's columns.
    b.run("7.59");
    b.exec("UPDATE para SET para_6 = " + before + ", para_koregavo = 'petras'");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija WHERE ist_lent = 'para' AND ist_pav = 'para_6' AND "
                      "ist_koregavo = 'petras'"),
              "1");
}

// Every goods and tare item ends marked from the start, whether it held no mark, another date or
// the mark already; a service keeps what it held.
TEST(V7x750, Step761MarksEveryGoodsAndTareItemWhateverItHeld) {
    Bench b(Before{"7.61"});
    const Rows goods = b.rows("SELECT TOP 3 RTRIM(pre_id) FROM prekes WHERE pre_tipas IN (1, 3) ORDER BY pre_id");
    const std::string service = b.value("SELECT TOP 1 RTRIM(pre_id) FROM prekes WHERE pre_tipas = 2 ORDER BY pre_id");
    ASSERT_EQ(goods.size(), 3u);
    ASSERT_FALSE(service.empty());
    const char* before[] = {"NULL", "'20190501 10:30'", "'19000101'"};
    for (size_t i = 0; i < goods.size(); ++i)
        b.exec("UPDATE prekes SET pre_judejo_nuo = " + std::string(before[i]) + " WHERE pre_id = '" + goods[i] + "'");
    b.exec("UPDATE prekes SET pre_judejo_nuo = NULL WHERE pre_id = '" + service + "'");
    b.run("7.61");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas IN (1, 3) AND (pre_judejo_nuo IS NULL OR "
                      "pre_judejo_nuo <> '19000101')"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_id = '" + service + "' AND pre_judejo_nuo IS NULL"), "1");
}

// A goods or tare item is flagged 1 by any one of its six packaging materials and 0 without one; a
// service keeps null. The new column records no history, though the items carry who changed them,
// and its index holds the flags written.
TEST(V7x750, Step762FlagsTheItemsWithAPackagingMaterial) {
    Bench b(Before{"7.62"});
    b.exec("INSERT INTO medziagos (medz_pav) VALUES ('Dėžė 762')");
    const std::string material = b.value("SELECT MAX(medz_id) FROM medziagos");
    const Rows goods = b.rows("SELECT TOP 4 RTRIM(pre_id) FROM prekes WHERE pre_tipas = 1 ORDER BY pre_id");
    const std::string service = b.value("SELECT TOP 1 RTRIM(pre_id) FROM prekes WHERE pre_tipas = 2 ORDER BY pre_id");
    ASSERT_EQ(goods.size(), 4u);
    ASSERT_FALSE(service.empty());
    // The first material of the first level, the last of the second, none; the third item is tare.
    b.exec("UPDATE prekes SET pre_pmedz_id = " + material + " WHERE pre_id = '" + goods[0] + "'");
    b.exec("UPDATE prekes SET pre_p2medz_id3 = " + material + " WHERE pre_id = '" + goods[1] + "'");
    b.exec("UPDATE prekes SET pre_tipas = 3, pre_pmedz_id2 = " + material + " WHERE pre_id = '" + goods[2] + "'");
    b.exec("UPDATE prekes SET pre_pmedz_id3 = " + material + " WHERE pre_id = '" + service + "'");
    b.exec("UPDATE prekes SET pre_koregavo = 'petras'");
    const std::string history = b.value("SELECT COUNT(*) FROM istorija");

    b.run("7.62");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    auto flag = [&](const std::string& id) {
        return b.value("SELECT ISNULL(CONVERT(varchar(4), pre_apskaityti_pak), 'NULL') FROM prekes WHERE pre_id = '" + id + "'");
    };
    EXPECT_EQ(Rows({flag(goods[0]), flag(goods[1]), flag(goods[2]), flag(goods[3]), flag(service)}),
              Rows({"1", "1", "1", "0", "NULL"}));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_apskaityti_pak"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_apskaityti_pak = 1"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija"), history);
}

TEST(V7x750, Step776MarksTheOrdersThereAreExportedAndLaterOnesNot) {
    Bench b(Before{"7.76"});
    for (const char* nr : {"A776", "B776"}) b.exec(std::string("INSERT INTO servisas_h (serh_nr) VALUES ('") + nr + "')");
    b.run("7.76");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_h WHERE serh_poz1 IS NULL OR serh_poz1 <> 1"), "0");
    EXPECT_TRUE(tk::indeksas(b.s, "servisas_h", "serh_poz1"));
    b.exec("INSERT INTO servisas_h (serh_nr) VALUES ('N776')");
    EXPECT_EQ(b.value("SELECT serh_poz1 FROM servisas_h WHERE serh_nr = 'N776'"), "0");
    // A database that has the column keeps its flags.
    EXPECT_EQ(change_lines(b.run("7.76")), Rows{});
    EXPECT_EQ(b.value("SELECT serh_poz1 FROM servisas_h WHERE serh_nr = 'N776'"), "0");
}

// Fields that may already hold data get the empty value only where they hold none.
TEST(V7x750, Steps773To778EmptyOnlyWhatIsEmpty) {
    Bench b(Before{"7.73"});
    b.exec("ALTER TABLE darbuotojai ADD dar_ak char(15) NULL");
    b.exec("UPDATE darbuotojai SET dar_ak = '38001010000' WHERE dar_id = (SELECT MIN(dar_id) FROM darbuotojai)");
    b.exec("ALTER TABLE vezejai ADD vez_tel char(20) NULL");
    b.exec("UPDATE vezejai SET vez_tel = '+37060000000'");
    for (const char* v : {"7.73", "7.74", "7.75", "7.76", "7.77", "7.78"}) b.run(v);
    EXPECT_EQ(b.rows("SELECT RTRIM(dar_ak) FROM darbuotojai WHERE dar_ak <> ''"), Rows{"38001010000"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE dar_ak IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM vezejai WHERE vez_tel <> '+37060000000'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM vezejai WHERE vez_kodasp IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_pakavimas IS NULL OR kln_pakavimo_sk IS NULL OR "
                      "kln_cmr_info1 IS NULL"),
              "0");
    EXPECT_EQ(b.value("SELECT para_108 FROM para"), "1");
    // The contract texts stand in their templates, every run.
    b.exec("UPDATE sablonai SET sab_text1 = 'x' WHERE sab_rep_reportas = 'serv_sut4'");
    b.run("7.73");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'servn_dok' AND sab_rep_reportas = "
                      "'serv_sut4' AND sab_text1 LIKE '1. %serh_suma1%'"),
              "1");
}

TEST(V7x750, Step781RemovesTheTwoImagesOfOneCustomerElsewhere) {
    Bench b(Before{"7.81"});
    b.run("7.81");  // no report folder: nothing to do
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    fs::create_directories(b.workdir / "report");
    for (const char* f : {"pav30wz1.bmp", "pav30wz2.bmp", "pav30wz3.bmp", "serv_sf1.frx"})
        std::ofstream(b.workdir / "report" / f) << "x";
    b.exec("UPDATE para SET para_82 = 'B47316'");
    b.host_para["para_82"] = "B47316";
    b.run("7.81");
    EXPECT_TRUE(fs::exists(b.workdir / "report" / "pav30wz1.bmp"));
    b.exec("UPDATE para SET para_82 = 'B4731'");
    b.host_para["para_82"] = "B4731";
    b.run("7.81");
    Rows left;
    for (const auto& e : fs::directory_iterator(b.workdir / "report")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Rows{"pav30wz3.bmp", "serv_sf1.frx"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_id = 33 AND stat_pav = 'Įvykdytas' AND stat_uzsp = 90"), "1");
}

// A line in packages of 3 packages of 12 is 36 units; one not in packages stays as ordered; 7.85
// repairs lines holding 0 and leaves null alone.
TEST(V7x750, Steps783And785OrderedQuantitiesInBaseUnits) {
    Bench b(Before{"7.83"});
    b.run("7.83");
    for (const char* p : {"uzsgd", "uzspd", "uzsed", "uzstd", "uzssd"}) {
        const std::string t = std::string("uzsakymai") + p[3] + "_d", q = p;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + t + " WHERE " + q + "_uzsakyta IS NOT NULL AND ISNULL(" + q +
                          "_uzsakyta_vnt, -1) <> CASE WHEN " + q + "_pakuote = 1 THEN " + q + "_uzsakyta * " + q +
                          "_pakuoteje ELSE " + q + "_uzsakyta END"),
                  "0")
            << t;
    }
    // The demo firm's customer-order line of 3 packages of 12.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_pakuote = 1 AND uzspd_uzsakyta = 3 AND "
                      "uzspd_pakuoteje = 12 AND uzspd_uzsakyta_vnt = 36"),
              "1");
    b.exec("UPDATE uzsakymaip_d SET uzspd_uzsakyta_vnt = 0");
    b.exec("UPDATE uzsakymait_d SET uzstd_uzsakyta_vnt = NULL");
    b.run("7.84");
    b.run("7.85");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_uzsakyta_vnt = 0 AND uzspd_uzsakyta <> 0"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_uzsakyta_vnt = 36"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymait_d WHERE uzstd_uzsakyta_vnt IS NOT NULL"), "0");
}

// The stock of a supplier-order line at its order's date: a purchase of 10 into the order's
// warehouse before it counts, a sale of 3 after it does not.
TEST(V7x750, Step784TheStockOfEachSupplierOrderLineAtItsDate) {
    Bench b(Before{"7.84"});
    const std::string order = b.value("SELECT MIN(uzsth_id) FROM uzsakymait_h WHERE uzsth_san_id IS NOT NULL");
    const std::string warehouse = "(SELECT uzsth_san_id FROM uzsakymait_h WHERE uzsth_id = '" + order + "')";
    b.exec("UPDATE uzsakymait_h SET uzsth_data = '20230201' WHERE uzsth_id = '" + order + "'");
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('P784', 'Bandymas', 1)");
    b.exec("INSERT INTO pirkimai_h (pirh_data, pirh_san_id) SELECT '20230115', " + warehouse);
    b.exec("INSERT INTO pirkimai_d (pird_pirh_id, pird_pre_id, pird_tipas, pird_pirkta) SELECT MAX(pirh_id), 'P784', 1, 10 "
           "FROM pirkimai_h");
    b.exec("INSERT INTO pardavimai_h (parh_data, parh_san_id) SELECT '20230301', " + warehouse);
    b.exec("INSERT INTO pardavimai_d (pard_parh_id, pard_pre_id, pard_tipas, pard_parduota) SELECT MAX(parh_id), 'P784', 1, "
           "3 FROM pardavimai_h");
    // The line's key is numbered by the table itself since the order keys became integers.
    b.exec("INSERT INTO uzsakymait_d (uzstd_uzsth_id, uzstd_pre_id, uzstd_uzsakyta) VALUES (" + order + ", 'P784', 1)");
    b.run("7.84");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT uzstd_lik_old FROM uzsakymait_d WHERE uzstd_pre_id = 'P784'"), "10.000");
}

TEST(V7x750, Step750SeriesOfEightAndTheAdvanceNumbersDefault) {
    Bench b(Before{"7.50"});
    // A default of another name keeps its name with the new value.
    const std::string name = tk::df(b.s, "mok_avansas", "mav_nr");
    b.exec("ALTER TABLE mok_avansas DROP CONSTRAINT " + db::quote_ident(name));
    b.exec("ALTER TABLE mok_avansas ADD CONSTRAINT DF_kitas_750 DEFAULT 'X' FOR mav_nr");
    b.run("7.50");
    EXPECT_EQ(tk::df(b.s, "mok_avansas", "mav_nr"), "DF_kitas_750");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'mok_avansas' AND "
                      "COLUMN_NAME = 'mav_nr' AND COLUMN_DEFAULT LIKE '%'' ''%'"),
              "1");
    EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'servisas_h' "
                      "AND COLUMN_NAME = 'serh_serija'"),
              "8");
    EXPECT_TRUE(tk::indeksas(b.s, "servisas_h", "serh_serija"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_uzsph_id IS NOT NULL"), "0");
    // Without a default the column gets one named like itself.
    b.exec("ALTER TABLE mok_avansas DROP CONSTRAINT DF_kitas_750");
    for (const std::string& line : change_lines(b.run("7.50")))
        EXPECT_EQ(line.find("serh_serija"), std::string::npos) << line;
    EXPECT_EQ(tk::df(b.s, "mok_avansas", "mav_nr"), "mav_nr");
    // A series longer than eight is refused by the server: the column and its index stay.
    b.exec("DROP INDEX servisas_h.serh_serija");
    b.exec("ALTER TABLE servisas_h ALTER COLUMN serh_serija char(10) COLLATE Lithuanian_CI_AS NULL");
    b.exec("CREATE INDEX serh_serija ON servisas_h (serh_serija)");
    b.exec("INSERT INTO servisas_h (serh_nr, serh_serija) VALUES ('L750', 'ILGASERIJA')");
    b.rec.reset();
    b.run("7.50");
    EXPECT_FALSE(b.rec.dialogs().empty());
    EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'servisas_h' "
                      "AND COLUMN_NAME = 'serh_serija'"),
              "10");
    EXPECT_TRUE(tk::indeksas(b.s, "servisas_h", "serh_serija"));
}

}  // namespace

namespace {

// p_fifas1 stood in by a recorder that refuses the products whose id is like `refused`: each call
// that goes through leaves its product, from date, to date and mode. The steps' own scripts of the
// procedure, in a copy of the update folder, make the recorder again.
void record_fifo_refusing(Bench& b, const std::string& refused = "\\_F%") {
    const std::string body =
        "CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT NULL, "
        "p_mode integer DEFAULT 1) LANGUAGE plpgsql AS $b$ BEGIN IF p_pre_id LIKE '" + refused + "' THEN "
        "RAISE EXCEPTION 'perskaiciavimas atmestas: %', rtrim(p_pre_id); END IF; INSERT INTO t_calls (args) "
        "VALUES (rtrim(p_pre_id) || ' ' || p_nuo::date::text || ' ' || coalesce(p_iki::date::text, '-') || ' ' || "
        "p_mode::text); END $b$";
    if (!tk::lentele(b.s, "t_calls"))
        b.exec("CREATE TABLE t_calls (n int IDENTITY (1, 1) NOT NULL, args varchar(100) NULL)");
    ASSERT_GT(b.conn().execute_native(body), 0) << b.conn().last_error();
    const fs::path update = b.workdir / "update";
    if (!fs::exists(update)) fs::copy(b.s.update_dir, update, fs::copy_options::recursive);
    b.s.update_dir = update;
    for (const char* script : {"p_fifas1_754.sql", "p_fifas1_760.sql"})
        std::ofstream(update / "sql" / script, std::ios::binary | std::ios::trunc) << body << ";\nGO\n";
}

// `n` fixed-asset items _A0001.., with the ids of `refused` made _F.. instead.
std::vector<std::string> fixed_assets(Bench& b, int n, const std::vector<int>& refused) {
    b.exec("UPDATE prekes SET pre_ilgalaikis = 0");
    std::vector<std::string> ids;
    for (int i = 1; i <= n; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "_%c%04d", std::count(refused.begin(), refused.end(), i) ? 'F' : 'A', i);
        ids.push_back(id);
    }
    std::string values;
    for (const std::string& id : ids) values += (values.empty() ? "('" : ", ('") + id + "', 'IT', 1, 1)";
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_ilgalaikis) VALUES " + values);
    return ids;
}

}  // namespace

// Many products go to the server a batch at a time; a refused one shows its own dialog and every
// other product is recomputed, in key order, whichever batch the refused one stood in.
TEST(V7x750, Step760RecomputesEveryFixedAssetAndARefusedOneAlone) {
    Bench b(Before{"7.60"});
    record_fifo_refusing(b);
    const std::vector<std::string> ids = fixed_assets(b, 120, {2, 77});
    b.run("7.60");
    ASSERT_EQ(b.rec.dialogs().size(), 2u);
    EXPECT_NE(b.rec.dialogs()[0].text.find("atmestas: _F0002"), std::string::npos) << b.rec.dialogs()[0].text;
    EXPECT_NE(b.rec.dialogs()[1].text.find("atmestas: _F0077"), std::string::npos) << b.rec.dialogs()[1].text;
    Rows expected;
    for (const std::string& id : ids)
        if (id[1] == 'A') expected.push_back(id + " 1900-01-01 2026-01-15 1");
    // The items of a refused batch before the refused one are recomputed again, which ends the same.
    Rows calls;
    for (const std::string& c : b.rows("SELECT args FROM t_calls ORDER BY n"))
        if (std::find(calls.begin(), calls.end(), c) == calls.end()) calls.push_back(c);
    EXPECT_EQ(calls, expected);
    // The progress line counts every item, the refused ones too.
    std::string last_progress;
    for (const auto& e : b.rec.events())
        if (e.kind == ui::Recording::Kind::Progress) last_progress = e.text;
    EXPECT_EQ(last_progress.substr(0, 3), "120") << last_progress;
    EXPECT_NE(last_progress.find("120", 3), std::string::npos) << last_progress;
}

// Only the returns of 2022 on and lines of another kind than 2, each product once per kind of
// return, from 2022.01.01.
TEST(V7x750, Step754RecomputesTheProductsReturnedSince2022) {
    Bench b(Before{"7.54"});
    record_fifo_refusing(b);
    fixed_assets(b, 4, {});
    b.exec("INSERT INTO pirkimaig_h (pirgh_nr, pirgh_data) VALUES ('_G1', '20220101'), ('_G2', '20211231')");
    b.exec("INSERT INTO pardavimaig_h (pargh_nr, pargh_data) VALUES ('_H1', '20230105')");
    const std::string g1 = b.value("SELECT pirgh_id FROM pirkimaig_h WHERE pirgh_nr = '_G1'"),
                      g2 = b.value("SELECT pirgh_id FROM pirkimaig_h WHERE pirgh_nr = '_G2'"),
                      h1 = b.value("SELECT pargh_id FROM pardavimaig_h WHERE pargh_nr = '_H1'");
    // A line of kind 2 and a return of 2021 name products recomputed by no other line.
    b.exec("INSERT INTO pirkimaig_d (pirgd_pirgh_id, pirgd_pre_id, pirgd_tipas) VALUES (" + g1 + ", '_A0001', 1), (" +
           g1 + ", '_A0002', 2), (" + g2 + ", '_A0003', 1), (" + g1 + ", '_A0001', 3)");
    b.exec("INSERT INTO pardavimaig_d (pargd_pargh_id, pargd_pre_id, pargd_tipas) VALUES (" + h1 + ", '_A0001', 1), (" +
           h1 + ", '_A0004', 1)");
    b.run("7.54");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    Rows calls = b.rows("SELECT args FROM t_calls ORDER BY n");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "_A0001 2022-01-01 2026-01-15 1");
    // The sale returns' products in the order the server gives them.
    std::sort(calls.begin() + 1, calls.end());
    EXPECT_EQ(calls, (Rows{"_A0001 2022-01-01 2026-01-15 1", "_A0001 2022-01-01 2026-01-15 1",
                           "_A0004 2022-01-01 2026-01-15 1"}));
}

// The recompute of the produced goods of 7.12 is one unit with the deletion of their layers: a
// recompute refused in a later batch shows its dialog once and leaves every layer, and no recompute,
// in place, for the next run to find again.
TEST(V7x750, Step712UndoesTheDeletionAndEveryRecomputeWhenOneIsRefused) {
    Bench b(Before{"7.12"});
    record_fifo_refusing(b);
    const std::vector<std::string> ids = fixed_assets(b, 70, {66});
    std::string layers;
    for (const std::string& id : ids) layers += (layers.empty() ? "('" : ", ('") + id + "', 'GS', ' ')";
    b.exec("INSERT INTO fifas (fif_pre_id, fif_iskur, fif_kur) VALUES " + layers);
    const std::string before = b.value("SELECT COUNT(*) FROM fifas");
    b.run("7.12");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_NE(b.rec.dialogs()[0].text.find("atmestas: _F0066"), std::string::npos) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas"), before);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM t_calls"), "0");
    // Once the product is no longer refused, the next run deletes and recomputes them all.
    record_fifo_refusing(b, "-");
    b.rec.reset();
    b.run("7.12");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM t_calls"), "70");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id LIKE '[_][AF]%'"), "0");
}
