// Invoices per second of invoice_export on 1,000 finished service orders (each rendered with the
// demo invoice layout and uploaded to an FTP server on loopback), against the time the program
// spends on its own database reads, with the round trips per invoice.
//
//   bench_invoice_export [--script-ftp] [CLUSTER_DIR]   (default: bench-invoice under the current folder)
//
// The FTP server is by default a small one of our own on threads of this process; --script-ftp
// takes the tests' script server instead, whose interpreter answers each command several times
// slower than a server on another machine would, and so adds its own time to the upload figure.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "batch/invoice_export/export.h"
#include "bench/usage.h"
#include "batch/invoice_export/test_support.h"
#include "platform/net/testing/test_servers.h"
#include "platform/report/render.h"
#include "platform/standin/tool/cluster.h"
#include "platform/ui/ui.h"
#include "toolkit/session.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOrders = 1000;
constexpr int kLinesPerOrder = 3;

double secs(std::chrono::nanoseconds d) { return std::chrono::duration<double>(d).count(); }

void fill(db::Connection& c, const db::DateTime& day) {
    using invoice::testing::must;
    using invoice::testing::scalar;
    db::Value rekb = scalar(c, "SELECT MIN(rekb_id) FROM rek_bankai WHERE rekb_saskaita = 'LT017044000000000001'");
    db::Value car = scalar(c, "SELECT MAX(klnau_id) FROM kln_auto");
    // Bulk rows in the stand-in's own form: the program's reads are what is measured, not the fill.
    if (c.execute_native("INSERT INTO servisas_h (serh_kln_id, serh_val_id, serh_kln_mokpvm, serh_nr, serh_serija, "
                         "serh_sf_nr, serh_data, serh_vnr, serh_klnau_id, serh_stat_id, serh_rekb_id, serh_pastaba, serh_poz1) "
                         "SELECT 'K-INV1', 'EUR', 1, 'B-' || g, 'VORP', lpad(g::text, 6, '0'), ?d, 'BEN' || g, ?car, 10, "
                         "?rekb, 'Rida <*alltrim(str(m.serh_km))*> km', 0 FROM generate_series(1, " +
                             std::to_string(kOrders) + ") g",
                         {{"d", day}, {"car", car}, {"rekb", rekb}}) <= 0)
        throw std::runtime_error(c.last_error());
    for (int l = 1; l <= kLinesPerOrder; ++l)
        if (c.execute_native("INSERT INTO servisas_d (serd_serh_id, serd_pre_id, serd_kiekis, serd_pard, serd_pardp, "
                             "serd_pard_k, serd_pardp_k, serd_pvm, serd_tipas, serd_eilnr) "
                             "SELECT serh_id, CASE WHEN " + std::to_string(l) + " = 2 THEN 'P-INV2' ELSE 'P-INV1' END, " +
                                 std::to_string(l) + ", 1.005 * " + std::to_string(l) + ", 1.2175 * " + std::to_string(l) +
                                 ", 1.1, 1.331, 21, 1, " + std::to_string(l) + " FROM servisas_h",
                             {}) <= 0)
            throw std::runtime_error(c.last_error());
    must(c, "UPDATE para SET para_6 = 2");
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_invoice_export [--script-ftp] [CLUSTER_DIR]\n"
    "  invoice_export on 1,000 finished service orders, each rendered with the demo invoice layout and\n"
    "  uploaded to an FTP server on loopback (a small one of our own, or with --script-ftp the tests'\n"
    "  script server), on a private stand-in cluster in CLUSTER_DIR (default bench-invoice).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {"--script-ftp"})) return *stop;
    bool script_ftp = argc > 1 && std::string(argv[1]) == "--script-ftp";
    std::string dir = argc > 1 + script_ftp ? argv[1 + script_ftp] : "bench-invoice";
    const std::string dbname = "bench_invoice";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, dbname);
        std::string cs = standin::cluster::connstr(dir, dbname);
        db::DateTime now = tk::workstation_now();
        {
            auto conn = db::Connection::open(cs);
            invoice::testing::lay_database(*conn);
            fill(*conn, now);
            long long t = invoice::testing::insert_template(*conn, "serv_sf1", "Užsakymas <*alltrim(m.serh_nr)*>",
                                                            "Ačiū, kad naudojatės paslaugomis");
            invoice::testing::Workdir wd(cs);
            // The FTP server stands for another machine: its disk is not the one the invoices are
            // written to, so its files go to a memory file system where there is one.
            std::error_code ec;
            net::testing::TempDir ftp_root(fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                                            : fs::temp_directory_path());
            std::unique_ptr<net::testing::FtpTestServer> script;
            std::unique_ptr<net::testing::NativeFtpServer> native;
            if (script_ftp)
                script = std::make_unique<net::testing::FtpTestServer>(ftp_root.path(), "vorp", "bench-ftp");
            else
                native = std::make_unique<net::testing::NativeFtpServer>(ftp_root.path(), "vorp", "bench-ftp");
            wd.write_ini("serija=VORP\r\npdf_rep_nr1=" + std::to_string(t) +
                         "\r\nloginas=vorp\r\nftp_adresas=127.0.0.1\r\nftp_vartotojas=vorp\r\nftp_slaptazodis=bench-ftp\r\n");

            ui::Recording rec;
            invoice::RunOptions o;
            o.workdir = wd.path();
            o.clock = [now] { return now; };
            o.ftp_port = script ? script->port() : native->port();
            invoice::RunStats st;
            int code = invoice::run(o, rec, rec, &st);
            if (code != invoice::kExitOk) {
                for (const auto& e : rec.events()) std::cerr << e.text << "\n";
                throw std::runtime_error("invoice_export ended with status " + std::to_string(code));
            }
            double total = secs(st.total), dbs = secs(st.db), render = secs(st.render), upload = secs(st.upload);
            std::printf("invoice_export on %d finished orders of %d lines (render with serv_sf1, FTP upload on loopback "
                        "to the %s server)\n",
                        st.selected, kLinesPerOrder, script ? "script" : "native");
            std::printf("  exported           %d\n", st.exported);
            std::printf("  total              %8.3f s   %8.1f invoices/s\n", total, st.exported / total);
            std::printf("  database reads     %8.3f s   %8.3f ms/invoice   %.1f round trips/invoice\n", dbs,
                        1000 * dbs / st.exported, double(st.round_trips) / st.exported);
            std::printf("  texts and PDF      %8.3f s   %8.3f ms/invoice\n", render, 1000 * render / st.exported);
            std::printf("  FTP upload         %8.3f s   %8.3f ms/invoice\n", upload, 1000 * upload / st.exported);
            std::printf("  PDF streams that took an earlier stream's compressed bytes: %zu\n", report::reused_pdf_streams());
            std::printf("  ratio: render and upload take %.1f times the database reads (reads are %.0f%% of the run)\n",
                        (render + upload) / dbs, 100 * dbs / total);
        }
    } catch (const std::exception& e) {
        std::cerr << "bench_invoice_export: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
