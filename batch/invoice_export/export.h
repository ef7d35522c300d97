#pragma once
// The invoice export: the finished service orders of one document series, dated from the day before
// yesterday on and not exported yet, each rendered as PDF files by the configured print templates
// into the working folder's tmp folder, uploaded by FTP when a host is configured, and then marked
// exported (`serh_poz1` = 1).
//
// An order is marked only when every file it needs was written and, with an FTP host, uploaded;
// otherwise it stays unexported, a console line says why, and the run ends with a non-zero status.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/db/datetime.h"
#include "platform/net/common.h"
#include "platform/ui/ui.h"

namespace invoice {

struct RunOptions {
    std::filesystem::path workdir;                 // the working folder: user, db_login, oxa.INI, tmp, report
    std::function<db::DateTime()> clock;           // the workstation's clock when empty
    int ftp_port = 21;
    net::Timeouts ftp_timeouts{};
    // The folder whose `bendras` folder holds the translation dictionary; the working folder when empty.
    std::filesystem::path program_folder;
};

// Where a run spent its time, for the benchmark.
struct RunStats {
    int selected = 0, exported = 0, failed = 0;
    long long round_trips = 0;                     // statements sent to the server
    std::chrono::nanoseconds db{0};                // reading the orders' data and templates, marking
    std::chrono::nanoseconds render{0};            // expanding the texts and writing the PDF files
    std::chrono::nanoseconds upload{0};            // FTP
    std::chrono::nanoseconds total{0};
};

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitStartup = 1;      // nothing was exported: configuration, connection, settings
inline constexpr int kExitIncomplete = 2;   // some orders stay unexported, or a statement failed

// One run of the program. Never throws; the dialogs and the console say what went wrong.
int run(const RunOptions& options, ui::Console& console, ui::Dialogs& dialogs, RunStats* stats = nullptr);

// The PDF file name of one order and template: run date, template id, plate and number, each
// trimmed and joined by "_", with ".pdf". A character that could lead out of the folder ('/', '\',
// a control character) becomes '_'.
std::string pdf_name(const db::Date& run_date, std::string_view template_id, std::string_view plate,
                     std::string_view number);

}  // namespace invoice
