// invoice_export: finished service orders to PDF invoices, uploaded by FTP. Takes no arguments; run
// it in the working folder. Without a terminal on stdin it runs unattended: dialogs are written to
// the console and nothing waits.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "batch/invoice_export/export.h"

namespace {
constexpr const char* kUsage =
    "usage: invoice_export\n"
    "  Run in the working folder that holds oxa.INI and the local tables user and db_login; the\n"
    "  PDF invoices go to its tmp folder and, when [VORP] ftp_adresas is set, to the FTP server.\n"
    "  Exit status: 0 every order exported, 1 nothing exported (start-up failure, lost database\n"
    "  connection), 2 some orders left unexported or a statement failed.\n";
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 1) {
        std::cerr << "invoice_export: takes no arguments (unexpected '" << argv[1]
                  << "'); run it in the working folder\n";
        return invoice::kExitStartup;
    }
    ui::Ui u = ui::make(ui::Options{});
    invoice::RunOptions o;
    std::error_code ec;
    o.workdir = std::filesystem::current_path(ec);
    if (ec) {
        std::cerr << "invoice_export: cannot read the current folder: " << ec.message() << "\n";
        return invoice::kExitStartup;
    }
    int code = invoice::run(o, *u.console, *u.dialogs);
    u.console->flush();
    return code;
}
