// invoice_export against the stand-in database and a real FTP server on loopback: which orders are
// taken, the PDF files' names and what they print, the upload, and what a failure leaves behind.
#include "batch/invoice_export/export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "batch/invoice_export/test_support.h"
#include "platform/net/testing/test_servers.h"
#include "platform/report/report_fixture.h"
#include "testing/standin_fixture.h"
#include "testing/text_files.h"
#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;
using invoice::testing::must;
using invoice::testing::Order;
using invoice::testing::OrderLine;
using invoice::testing::scalar;
using invoice::testing::insert_order;

constexpr const char* kFtpUser = "vorp";
constexpr const char* kFtpPassword = "Ftp-Slaptas-31";

// A layout that prints the values under test one per line, labelled, and the summed totals of the
// cursor c_suma_pard with six decimals.
constexpr const char* kTotalsLayout = R"(
[page]
font_size = 8
[title]
height = 40
field 0 0 180 5 = [NET2=] + alltrim(str(m.vvv2, 14, 2)) + [ GROSS2=] + alltrim(str(m.vvv3, 14, 2)) + [ NET=] + alltrim(str(m.vvv4, 14, 2)) + [ GROSS=] + alltrim(str(m.vvv5, 14, 2))
field 0 5 180 5 = [WORDS=] + skai1(m.vvv5, m.val_id, [])
field 0 10 180 5 = [PVM=] + m.pvm + [ ISSUER=] + alltrim(m.dar_pav) + [ POS=] + alltrim(m.par_pav)
field 0 15 180 5 = [BUYER=] + alltrim(m.kln_pav) + [ ACC=] + alltrim(m.kln_saskaita) + [ OWN=] + alltrim(m.rek_saskaita) + [ MORE=] + alltrim(m.rek_saskaita2)
field 0 20 180 5 = [TEXT0=] + m.sab_text0
field 0 25 180 5 = [NOTE=] + m.serh_pastaba
field 0 30 180 5 = [CAR=] + alltrim(m.autma_pav) + [ ] + alltrim(m.autmo_pav) + [ LINES=] + alltrim(str(m.vvv1, 10, 2))
[detail c_suma_pard]
height = 5
field 0 0 180 5 = [SUM4=] + alltrim(str(vvv4, 20, 6)) + [ SUM5=] + alltrim(str(vvv5, 20, 6))
)";

db::DateTime at(int y, int m, int d, int h = 0, int min = 0) { return db::DateTime{{y, m, d}, h, min, 0, 0}; }

using testing_support::lines_of;
using testing_support::read_file;

// The two lines whose totals differ in every rounding mode, and a line of quantity 0.
std::vector<OrderLine> lines_a() {
    return {{"P-INV1", "3", "0.337", "0.41", "21", "", "", 1, 1},
            {"P-INV2", "2", "1.005", "1.2175", "21", "", "", 2, 2},
            {"P-INV1", "0", "5", "6.05", "21", "", "", 1, 3}};
}

struct InvoiceExport : ::testing::Test {
    testing_support::StandinDb db{invoice::testing::database()};
    invoice::testing::Workdir wd{db.connection_string()};
    net::testing::TempDir ftp_root;
    std::unique_ptr<net::testing::FtpTestServer> ftp;
    ui::Recording rec;
    invoice::RunStats stats;
    long long t_totals = 0, t_sf = 0;
    int ftp_port = 0;

    InvoiceExport() {
        wd.write_layout("sumos", kTotalsLayout);
        t_totals = invoice::testing::insert_template(db.conn(), "sumos", "Užsakymas <*alltrim(m.serh_nr)*>, <*men1(m.serh_data)*>");
        t_sf = invoice::testing::insert_template(db.conn(), "serv_sf1", "", "Ačiū, kad naudojatės paslaugomis");
        fs::create_directories(ftp_root.path() / "saskaitos");
        ftp = std::make_unique<net::testing::FtpTestServer>(ftp_root.path(), kFtpUser, kFtpPassword);
        ftp_port = ftp->port();
    }

    std::string vorp(const std::string& rep1, const std::string& rep2, bool with_ftp = true,
                     const std::string& folder = "saskaitos") {
        std::string s = "serija=VORP\r\npdf_rep_nr1=" + rep1 + "\r\npdf_rep_nr2=" + rep2 + "\r\nloginas=vorp\r\n";
        if (with_ftp)
            s += "ftp_adresas=127.0.0.1\r\nftp_vartotojas=" + std::string(kFtpUser) + "\r\nftp_slaptazodis=" + kFtpPassword +
                 "\r\nftp_direktorija=" + folder + "\r\n";
        return s;
    }

    int run(int port = -1) {
        rec.reset();
        stats = {};
        invoice::RunOptions o;
        o.workdir = wd.path();
        o.clock = [] { return at(2011, 9, 5, 10, 15); };
        o.ftp_port = port < 0 ? ftp_port : port;
        o.ftp_timeouts.connect = std::chrono::milliseconds(3000);
        o.ftp_timeouts.response = std::chrono::seconds(5);
        return invoice::run(o, rec, rec, &stats);
    }

    db::Value poz1(long long id) { return scalar(db.conn(), "SELECT serh_poz1 FROM servisas_h WHERE serh_id = ?id", {{"id", id}}); }

    std::string pdf_text(const fs::path& pdf) {
        auto pages = report::testing::pdf_pages(pdf);
        std::string all;
        for (const auto& p : pages) all += p;
        // One blank for every run of blanks, whatever the layout's columns left between words.
        return std::regex_replace(all, std::regex(" +"), " ");
    }

    std::string name(long long tid, const std::string& plate, const std::string& nr) {
        return "2011-09-05_" + std::to_string(tid) + "_" + plate + "_" + nr + ".pdf";
    }

    std::string host_lines() {
        std::string out;
        for (const auto& e : rec.events())
            if (e.kind == ui::Recording::Kind::Host || e.kind == ui::Recording::Kind::Dialog) out += e.text + "\n";
        return out;
    }
};

TEST_F(InvoiceExport, SelectsRendersUploadsAndMarks) {
    Order a{"SF-1001", "ABC 123", "VORP", at(2011, 9, 3), 10, "0", "K-INV1", 1, "Rida <*alltrim(str(m.serh_km))*> km", lines_a()};
    long long ia = insert_order(db.conn(), a);
    Order c = a;
    c.nr = " SF-1003 ";
    c.plate = "XYZ789";
    c.date = at(2011, 9, 10, 16);  // in the future: taken too
    c.customer = "K-INV2";          // billed to its payer
    c.pays_vat = 0;
    c.note = "";
    c.lines.back().vat = "9";  // a line of quantity 0 at another rate: no single VAT rate
    long long ic = insert_order(db.conn(), c);
    auto other = [&](auto change) {
        Order o = a;
        o.nr = "SF-X";
        change(o);
        return insert_order(db.conn(), o);
    };
    long long too_old = other([&](Order& o) { o.date = at(2011, 9, 2, 23, 59); });
    long long unfinished = other([&](Order& o) { o.status = 5; });
    long long later_status = other([&](Order& o) { o.status = 11; });  // only 10 is finished
    long long marked = other([&](Order& o) { o.poz1 = "1"; });
    long long series = other([&](Order& o) { o.series = "KITA"; });
    long long null_mark = other([&](Order& o) { o.poz1 = "NULL"; });
    wd.write_ini(vorp(std::to_string(t_totals), std::to_string(t_sf)));

    ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(stats.selected, 2);
    EXPECT_EQ(stats.exported, 2);
    EXPECT_TRUE(rec.dialogs().empty()) << host_lines();
    EXPECT_EQ(poz1(ia), 1);
    EXPECT_EQ(poz1(ic), 1);
    for (long long id : {too_old, unfinished, later_status, series}) EXPECT_EQ(poz1(id), 0) << id;
    EXPECT_EQ(poz1(marked), 1);
    EXPECT_TRUE(poz1(null_mark).is_null());

    std::vector<std::string> files = {name(t_totals, "ABC 123", "SF-1001"), name(t_sf, "ABC 123", "SF-1001"),
                                      name(t_totals, "XYZ789", "SF-1003"), name(t_sf, "XYZ789", "SF-1003")};
    // Beside the invoices, the list of which order wrote each.
    size_t in_tmp = 0;
    for (const auto& e : fs::directory_iterator(wd.tmp())) in_tmp += e.is_regular_file();
    EXPECT_EQ(in_tmp, files.size() + 1);
    EXPECT_EQ(lines_of(read_file(wd.tmp() / "invoice_export_failai.txt")).size(), files.size() + 1);
    for (const auto& f : files) {
        ASSERT_TRUE(fs::exists(wd.tmp() / f)) << f;
        ASSERT_TRUE(fs::exists(ftp_root.path() / "saskaitos" / f)) << f;
        EXPECT_EQ(read_file(wd.tmp() / f), read_file(ftp_root.path() / "saskaitos" / f)) << f;
    }

    std::string ta = pdf_text(wd.tmp() / files[0]);
    for (const char* want : {"NET2=3.04 GROSS2=3.68 NET=3.02 GROSS=3.65", "WORDS=Trys EUR 65 ct",
                             "PVM=21% ISSUER=Jonas Petraitis POS=Serviso vadovas",
                             "BUYER=UAB Ąžuolynė ACC=LT557044000000009999 OWN=LT017044000000000001 MORE=LT017044000000000002",
                             "TEXT0=Užsakymas SF-1001, 2011 m. rugsėjo mėn. 3 d.", "NOTE=Rida 0 km", "CAR=Volvo V70 LINES=5.00",
                             "SUM4=3.020000 SUM5=3.654200"})
        EXPECT_NE(ta.find(want), std::string::npos) << want << "\n" << ta;

    std::string tc = pdf_text(wd.tmp() / files[2]);
    for (const char* want : {"NET=3.02 GROSS=3.02", "WORDS=Trys EUR 02 ct", "PVM= ISSUER", "BUYER=UAB Ąžuolynė ACC=LT557044000000009999"})
        EXPECT_NE(tc.find(want), std::string::npos) << want << "\n" << tc;

    std::string sf = pdf_text(wd.tmp() / files[1]);
    for (const char* want : {"PVM SĄSKAITA FAKTŪRA", "Tepalo filtras", "Stabdžių kaladėlių", "Volvo V70",
                             "Ačiū, kad naudojatės paslaugomis", "Trys EUR 65 ct", "Jonas Petraitis"})
        EXPECT_NE(sf.find(want), std::string::npos) << want << "\n" << sf;

    // A second run finds nothing left to do.
    ASSERT_EQ(run(), invoice::kExitOk);
    EXPECT_EQ(stats.selected, 0);
}

TEST_F(InvoiceExport, TotalsInEachRoundingMode) {
    long long id = insert_order(db.conn(), {"SF-7", "LLL000", "VORP", at(2011, 9, 5, 8), 10, "0", "K-INV1", 1, "", lines_a()});
    wd.write_ini(vorp(std::to_string(t_totals), "", false));
    struct Case {
        int mode;
        const char *printed, *sums, *words;
    } cases[] = {
        {1, "NET=3.02 GROSS=3.67", "SUM4=3.021000 SUM5=3.665000", "WORDS=Trys EUR 67 ct"},
        {2, "NET=3.02 GROSS=3.65", "SUM4=3.020000 SUM5=3.654200", "WORDS=Trys EUR 65 ct"},
        {3, "NET=3.03 GROSS=3.67", "SUM4=3.028926 SUM5=3.665000", "WORDS=Trys EUR 67 ct"},
        {4, "NET=3.03 GROSS=3.67", "SUM4=3.033058 SUM5=3.670000", "WORDS=Trys EUR 67 ct"},
    };
    for (const auto& c : cases) {
        must(db.conn(), "UPDATE para SET para_6 = ?m", {{"m", c.mode}});
        must(db.conn(), "UPDATE servisas_h SET serh_poz1 = 0");
        ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
        EXPECT_EQ(poz1(id), 1);
        std::string t = pdf_text(wd.tmp() / name(t_totals, "LLL000", "SF-7"));
        for (const char* want : {c.printed, c.sums, c.words})
            EXPECT_NE(t.find(want), std::string::npos) << "mode " << c.mode << ": " << want << "\n" << t;
    }
}

TEST_F(InvoiceExport, UploadReplacesOnlyTheFileOfTheSameName) {
    long long id = insert_order(db.conn(), {"SF-9", "AAA111", "VORP", at(2011, 9, 4), 10, "0", "K-INV1", 1, "", lines_a()});
    wd.write_ini(vorp(std::to_string(t_totals), std::to_string(t_totals)));  // the same template in both slots
    fs::path same = ftp_root.path() / "saskaitos" / name(t_totals, "AAA111", "SF-9");
    fs::path other_case = ftp_root.path() / "saskaitos" / name(t_totals, "aaa111", "sf-9");
    std::ofstream(same) << "senas";
    std::ofstream(other_case) << "senas";
    ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(poz1(id), 1);
    EXPECT_EQ(read_file(same), read_file(wd.tmp() / name(t_totals, "AAA111", "SF-9")));
    EXPECT_EQ(read_file(other_case), "senas");
}

TEST_F(InvoiceExport, FailedUploadLeavesTheOrderUnexported) {
    long long id = insert_order(db.conn(), {"SF-5", "BBB222", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    std::string file = name(t_totals, "BBB222", "SF-5");

    // Nobody listens on the FTP port: the notice for 5 seconds, the file stays in tmp, no mark.
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    EXPECT_EQ(run(net::testing::unused_port()), invoice::kExitIncomplete);
    EXPECT_EQ(poz1(id), 0);
    EXPECT_TRUE(fs::exists(wd.tmp() / file));
    bool notice = false;
    for (const auto& e : rec.events())
        if (e.kind == ui::Recording::Kind::Message && e.message && e.message->text == "Nėra ryšio su FTP serveriu " &&
            e.message->wait == ui::MessageWait::Timeout && e.message->timeout == std::chrono::seconds(5))
            notice = true;
    EXPECT_TRUE(notice);
    EXPECT_NE(host_lines().find("SF-5"), std::string::npos) << host_lines();

    // A remote folder that does not exist: the file is not sent to the login folder instead.
    wd.write_ini(vorp(std::to_string(t_totals), "", true, "nera_tokio"));
    EXPECT_EQ(run(), invoice::kExitIncomplete);
    EXPECT_EQ(poz1(id), 0);
    EXPECT_FALSE(fs::exists(ftp_root.path() / file));

    // The upload itself fails: a folder of that name stands where the file would go.
    fs::create_directories(ftp_root.path() / "saskaitos" / file);
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    EXPECT_EQ(run(), invoice::kExitIncomplete);
    EXPECT_EQ(poz1(id), 0);

    // Once the server takes the file, the next run exports the order.
    fs::remove(ftp_root.path() / "saskaitos" / file);
    EXPECT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(poz1(id), 1);
    EXPECT_TRUE(fs::is_regular_file(ftp_root.path() / "saskaitos" / file));
    EXPECT_EQ(host_lines().find(kFtpPassword), std::string::npos);
}

// The demo layouts as a person sees them: the char(N) columns of the database are padded, and
// nothing of that padding may show (no ellipsis, the model after the make, the firm's name against
// the right margin).
TEST_F(InvoiceExport, DemoLayoutsPrintPaddedColumnsWhole) {
    insert_order(db.conn(), {"SF-L", "LOOK 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    long long t_dok = invoice::testing::insert_template(db.conn(), "serv_dok2", "", "Automobilį priėmiau");
    wd.write_ini(vorp(std::to_string(t_sf), std::to_string(t_dok), false));
    ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
    for (long long tid : {t_sf, t_dok}) {
        fs::path pdf = wd.tmp() / name(tid, "LOOK 1", "SF-L");
        std::string text = pdf_text(pdf);
        EXPECT_EQ(text.find("…"), std::string::npos) << tid << "\n" << text;
        EXPECT_TRUE(report::testing::word_box(pdf, "V70")) << tid;  // the model after the make
        // Each line's unit as the register of units names it: the part in pieces, the labour in hours.
        EXPECT_TRUE(report::testing::word_box(pdf, "vnt")) << tid;
        EXPECT_TRUE(report::testing::word_box(pdf, "val")) << tid;
    }
    // The firm's name ends at the right margin of serv_dok2 (15 mm from the edge of the sheet).
    fs::path dok = wd.tmp() / name(t_dok, "LOOK 1", "SF-L");
    std::string boxes = report::testing::command_output("pdftotext -bbox -f 1 -l 1 '" + dok.string() + "' - 2>&1");
    size_t at = boxes.find(">prekyba“</word>");  // the last word of "UAB „Šiaurės prekyba“"
    ASSERT_NE(at, std::string::npos) << boxes.substr(0, 2000);
    size_t q = boxes.find("xMax=\"", boxes.rfind("<word ", at)) + 6;
    EXPECT_NEAR(std::stod(boxes.substr(q, boxes.find('"', q) - q)), (210 - 15) * 72 / 25.4, 3.0);
}

// "SF/7" and "SF_7" of one car give one file name: the second order does not replace the first's
// invoice, neither in the run that has them both nor in a later run of the day, and stays
// unexported; the run says why, naming both orders by id and plate.
TEST_F(InvoiceExport, TwoOrdersOfOneFileNameDoNotReplaceEachOther) {
    long long first = insert_order(db.conn(), {"SF/7", "DUP 1", "VORP", at(2011, 9, 4), 10, "0", "K-INV1", 1, "", lines_a()});
    long long second = insert_order(db.conn(), {"SF_7", "DUP 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    const std::string file = name(t_totals, "DUP 1", "SF_7");
    const std::string why = "užsakymas SF_7: failo vardas " + file + " jau panaudotas užsakymo SF/7 (id " +
                            std::to_string(first) + ", valst. Nr. DUP 1) sąskaitai: šio užsakymo (id " +
                            std::to_string(second) + ", valst. Nr. DUP 1) sąskaita jos nepakeis";
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(run(), invoice::kExitIncomplete);
        EXPECT_EQ(poz1(first), 1);
        EXPECT_EQ(poz1(second), 0);
        EXPECT_NE(pdf_text(ftp_root.path() / "saskaitos" / file).find("TEXT0=Užsakymas SF/7,"), std::string::npos);
        EXPECT_NE(pdf_text(wd.tmp() / file).find("TEXT0=Užsakymas SF/7,"), std::string::npos);
        EXPECT_NE(host_lines().find(why), std::string::npos) << host_lines();
    }
    // Another day's run gives the order a name of its own day.
    rec.reset();
    invoice::RunOptions o;
    o.workdir = wd.path();
    o.clock = [] { return at(2011, 9, 6, 8, 0); };
    o.ftp_port = ftp_port;
    EXPECT_EQ(invoice::run(o, rec, rec), invoice::kExitOk) << host_lines();
    EXPECT_EQ(poz1(second), 1);
    EXPECT_NE(pdf_text(wd.tmp() / ("2011-09-06_" + std::to_string(t_totals) + "_DUP 1_SF_7.pdf")).find("TEXT0=Užsakymas SF_7,"),
              std::string::npos);
}

// The connection ends while an order's lines are read: the run stops at once with one line that
// says so, and no order is marked.
TEST_F(InvoiceExport, ALostConnectionEndsTheRunAndMarksNothing) {
    long long a = insert_order(db.conn(), {"SF-L1", "LST 1", "VORP", at(2011, 9, 4), 10, "0", "K-INV1", 1, "", lines_a()});
    long long b = insert_order(db.conn(), {"SF-L2", "LST 2", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    must(db.conn(), "UPDATE para SET para_6 = 2");
    ASSERT_GT(db.conn().execute_native(
                  "CREATE OR REPLACE FUNCTION f_pre_vnt(p_pre_id text, p_pakuote integer) RETURNS text "
                  "LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN ''; END $$"),
              0)
        << db.conn().last_error();
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    EXPECT_EQ(run(), invoice::kExitStartup);
    std::string lines = host_lines();
    size_t lost = 0;
    for (size_t p = lines.find("connection to the database was lost"); p != std::string::npos;
         p = lines.find("connection to the database was lost", p + 1))
        ++lost;
    EXPECT_EQ(lost, 1u) << lines;
    EXPECT_TRUE(rec.dialogs().empty()) << lines;
    EXPECT_EQ(poz1(a), 0);
    EXPECT_EQ(poz1(b), 0);
    EXPECT_TRUE(fs::is_empty(ftp_root.path() / "saskaitos"));
}

// The upload is cut midway: the remote folder holds no broken invoice under its real name, and the
// order waits for the next run.
TEST_F(InvoiceExport, AnUploadCutMidwayLeavesNoBrokenInvoice) {
    long long id = insert_order(db.conn(), {"SF-C1", "CUT 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    net::testing::FtpTestServer cutting(ftp_root.path(), kFtpUser, kFtpPassword, {"--cut-uploads-after", "600"});
    wd.write_ini(vorp(std::to_string(t_sf), ""));
    EXPECT_EQ(run(cutting.port()), invoice::kExitIncomplete);
    EXPECT_EQ(poz1(id), 0);
    std::string file = name(t_sf, "CUT 1", "SF-C1");
    ASSERT_GT(fs::file_size(wd.tmp() / file), 600u);
    EXPECT_FALSE(fs::exists(ftp_root.path() / "saskaitos" / file));
    EXPECT_FALSE(fs::exists(ftp_root.path() / "saskaitos" / (file + ".part")));
    EXPECT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(read_file(ftp_root.path() / "saskaitos" / file), read_file(wd.tmp() / file));
}

// One login serves the run's uploads; when the server has ended it between two files (an idle
// limit: closed at once, or 421 to the next command), the next file goes up on a new login without
// a notice, and every order is exported.
TEST_F(InvoiceExport, AnEndedLoginIsMadeAgainForTheNextFile) {
    std::vector<std::pair<long long, std::string>> orders;
    for (const char* nr : {"SF-E1", "SF-E2", "SF-E3"})
        orders.emplace_back(insert_order(db.conn(), {nr, "END 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()}),
                            name(t_totals, "END 1", nr));
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    for (const char* fault : {"--end-session-after-rename", "--421-after-rename"}) {
        SCOPED_TRACE(fault);
        must(db.conn(), "UPDATE servisas_h SET serh_poz1 = 0");
        fs::remove_all(ftp_root.path() / "saskaitos");
        fs::create_directories(ftp_root.path() / "saskaitos");
        net::testing::FtpTestServer ending(ftp_root.path(), kFtpUser, kFtpPassword, {fault});
        ASSERT_EQ(run(ending.port()), invoice::kExitOk) << host_lines();
        for (const auto& [id, file] : orders) {
            EXPECT_EQ(poz1(id), 1) << file;
            EXPECT_EQ(read_file(ftp_root.path() / "saskaitos" / file), read_file(wd.tmp() / file)) << file;
        }
        for (const auto& e : rec.events())
            EXPECT_FALSE(e.kind == ui::Recording::Kind::Message && e.message && e.message->text == "Nėra ryšio su FTP serveriu ");
    }
}

// A drop box that refuses renames and deletions: the invoices go up under their own names, the run
// says so once (with the temporary file the server kept), and every order is exported.
TEST_F(InvoiceExport, WhereTheServerRefusesRenamesInvoicesGoUpUnderTheirNames) {
    net::testing::FtpTestServer drop_box(ftp_root.path(), kFtpUser, kFtpPassword, {"--upload-only"});
    std::vector<std::pair<long long, std::string>> orders;
    for (const char* nr : {"SF-D1", "SF-D2", "SF-D3"})
        orders.emplace_back(insert_order(db.conn(), {nr, "DRP 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()}),
                            name(t_totals, "DRP 1", nr));
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    ASSERT_EQ(run(drop_box.port()), invoice::kExitOk) << host_lines();
    for (const auto& [id, file] : orders) {
        EXPECT_EQ(poz1(id), 1) << file;
        EXPECT_EQ(read_file(ftp_root.path() / "saskaitos" / file), read_file(wd.tmp() / file)) << file;
    }
    std::string lines = host_lines();
    size_t told = 0;
    for (size_t p = lines.find("neleidžia pervadinti"); p != std::string::npos; p = lines.find("neleidžia pervadinti", p + 1))
        ++told;
    EXPECT_EQ(told, 1u) << lines;
    EXPECT_NE(lines.find("serveryje liko " + orders[0].second + ".part"), std::string::npos) << lines;
}

// A refused login (530) is not tried again for every invoice: after it the run uploads nothing,
// leaves the rest unexported and says why once.
TEST_F(InvoiceExport, ARefusedLoginEndsTheUploadsOfTheRun) {
    std::vector<long long> ids;
    for (const char* nr : {"SF-R1", "SF-R2", "SF-R3"})
        ids.push_back(insert_order(db.conn(), {nr, "REF 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()}));
    std::string ini = vorp(std::to_string(t_totals), "");
    wd.write_ini(ini.replace(ini.find(kFtpPassword), std::string(kFtpPassword).size(), "Neteisingas-5"));
    EXPECT_EQ(run(), invoice::kExitIncomplete);
    for (long long id : ids) EXPECT_EQ(poz1(id), 0);
    EXPECT_TRUE(fs::is_empty(ftp_root.path() / "saskaitos"));
    size_t notices = 0;
    for (const auto& e : rec.events())
        notices += e.kind == ui::Recording::Kind::Message && e.message && e.message->text == "Nėra ryšio su FTP serveriu ";
    EXPECT_EQ(notices, 1u);
    std::string lines = host_lines();
    EXPECT_NE(lines.find("FTP serveris atmetė prisijungimą"), std::string::npos) << lines;
    EXPECT_NE(lines.find("lieka neeksportuota užsakymų: 2 (serh_poz1 = 0), nes FTP serveris atmetė prisijungimą"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("Neteisingas-5"), std::string::npos) << lines;
    // With the right password the next run exports them all.
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    EXPECT_EQ(run(), invoice::kExitOk) << host_lines();
    for (long long id : ids) EXPECT_EQ(poz1(id), 1);
}

// `ftp_adresas` written with a port: the host is taken, and the run says that the port is always 21.
TEST_F(InvoiceExport, AHostWrittenWithAPortIsTakenWithoutIt) {
    long long id = insert_order(db.conn(), {"SF-P1", "PRT 1", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    std::string ini = vorp(std::to_string(t_totals), "");
    wd.write_ini(ini.replace(ini.find("ftp_adresas=127.0.0.1"), 21, "ftp_adresas=127.0.0.1:2121"));
    ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(poz1(id), 1);
    EXPECT_TRUE(fs::exists(ftp_root.path() / "saskaitos" / name(t_totals, "PRT 1", "SF-P1")));
    EXPECT_NE(host_lines().find("ftp_adresas=127.0.0.1:2121: FTP prievadas visada 21, jungiamasi prie 127.0.0.1 "
                                "(prievadas 2121 nenaudojamas)"),
              std::string::npos)
        << host_lines();
}

TEST_F(InvoiceExport, WithoutHostOrTemplates) {
    long long id = insert_order(db.conn(), {"SF/2011/3", "C\\D 9", "VORP", at(2011, 9, 5), 10, "0", "K-INV1", 1, "", lines_a()});
    // No FTP host: the files stay in tmp and the order is marked. Names cannot leave the folder.
    wd.write_ini(vorp(std::to_string(t_totals), "", false));
    ASSERT_EQ(run(), invoice::kExitOk) << host_lines();
    EXPECT_EQ(poz1(id), 1);
    EXPECT_TRUE(fs::exists(wd.tmp() / name(t_totals, "C_D 9", "SF_2011_3")));
    EXPECT_TRUE(fs::is_empty(ftp_root.path() / "saskaitos"));

    // No template at all: the order is only marked.
    must(db.conn(), "UPDATE servisas_h SET serh_poz1 = 0");
    fs::remove_all(wd.tmp());
    fs::create_directories(wd.tmp());
    wd.write_ini(vorp("", ""));
    ASSERT_EQ(run(), invoice::kExitOk);
    EXPECT_EQ(poz1(id), 1);
    EXPECT_TRUE(fs::is_empty(wd.tmp()));

    // A template id that names no template, or a layout outside the report folder: not exported.
    must(db.conn(), "UPDATE servisas_h SET serh_poz1 = 0");
    long long bad = invoice::testing::insert_template(db.conn(), "../oxa.INI");
    for (const std::string& tid : {std::string("999"), std::string("abc"), std::to_string(bad)}) {
        wd.write_ini(vorp(tid, "", false));
        EXPECT_EQ(run(), invoice::kExitIncomplete) << tid;
        EXPECT_EQ(poz1(id), 0) << tid;
    }
}

// The program itself, started as a person or a scheduler starts it: unattended when stdin is not a
// terminal, a clear message and a non-zero exit status for each start-up failure, and never the
// password on the console.
struct InvoiceExportProgram : InvoiceExport {
    std::string output;
    int exit_code = -1;

    void start(const std::string& args = "") {
        std::string cmd = "cd '" + wd.path().string() + "' && '" INVOICE_EXPORT_BIN "' " + args + " </dev/null 2>&1";
        output.clear();
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
        int st = pclose(p);
        exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
};

TEST_F(InvoiceExportProgram, RunsUnattended) {
    db::DateTime now = tk::workstation_now();
    long long id = insert_order(db.conn(), {"SF-21", "PRG001", "VORP", now, 10, "0", "K-INV1", 1, "", lines_a()});
    wd.write_login("postgres", "Db-Slaptas-77");  // a trusted login: the password is not checked
    wd.write_ini(vorp(std::to_string(t_totals), "", false));
    start();
    EXPECT_EQ(exit_code, 0) << output;
    EXPECT_EQ(poz1(id), 1);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.date.year, now.date.month, now.date.day);
    EXPECT_TRUE(fs::exists(wd.tmp() / (std::string(date) + "_" + std::to_string(t_totals) + "_PRG001_SF-21.pdf")));
    EXPECT_EQ(output.find("Db-Slaptas-77"), std::string::npos) << output;
}

TEST_F(InvoiceExportProgram, StartupFailures) {
    wd.write_ini(vorp(std::to_string(t_totals), ""));
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    } cases[] = {
        {"missing oxa.INI", [&] { fs::remove(wd.path() / "oxa.INI"); }, "Nerastas failas oxa.ini"},
        {"missing user table", [&] { fs::remove(wd.path() / "user.dbf"); }, "user.dbf"},
        {"missing db_login table", [&] { fs::remove(wd.path() / "db_login.dbf"); }, "db_login"},
        {"login refused", [&] { wd.write_login("oxa_login", "Neteisingas-Slapt-5"); },
         "Nepavyko prisijungti prie duomenu bazės"},
        {"rounding mode", [&] { must(db.conn(), "UPDATE para SET para_6 = 0"); }, "para_6"},
    };
    for (const auto& c : cases) {
        invoice::testing::Workdir fresh(db.connection_string());
        c.arrange();
        start();
        EXPECT_EQ(exit_code, invoice::kExitStartup) << c.what << "\n" << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.what << "\n" << output;
        EXPECT_EQ(output.find("Neteisingas-Slapt-5"), std::string::npos) << output;
        EXPECT_EQ(output.find(kFtpPassword), std::string::npos) << output;
        // Put the working folder back for the next case.
        wd.write_login("postgres", "");
        wd.write_ini(vorp(std::to_string(t_totals), ""));
        must(db.conn(), "UPDATE para SET para_6 = 2");
        if (!fs::exists(wd.path() / "user.dbf")) fs::copy_file(fresh.path() / "user.dbf", wd.path() / "user.dbf");
    }
    start("--help");
    EXPECT_EQ(exit_code, 0) << output;
    EXPECT_NE(output.find("usage: invoice_export"), std::string::npos) << output;
    start("--bogus");
    EXPECT_EQ(exit_code, invoice::kExitStartup);
    EXPECT_NE(output.find("no arguments"), std::string::npos) << output;
}

}  // namespace
