// invoice_export: finished service orders to PDF invoices, uploaded by FTP. Takes no arguments; run
// it in the working folder. Without a terminal on stdin it runs unattended: dialogs are written to
// the console and nothing waits.
#include <filesystem>
#include <iostream>

#include "batch/invoice_export/export.h"

int main(int argc, char** argv) {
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
