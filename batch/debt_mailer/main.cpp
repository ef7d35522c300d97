// debt_mailer: sends the debt reminders of the database named in oxa.INI [SKOLOS] of the current
// folder. Needs no input while all goes well; without a terminal (or with --unattended) no dialog
// waits, and a start-up failure ends the run with its message and exit status 1.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "batch/debt_mailer/debt_mailer.h"
#include "platform/ui/ui.h"

namespace {

constexpr const char* kUsage =
    "usage: debt_mailer [--unattended]\n"
    "  Run in the working folder that holds oxa.INI and db_login; results are appended to\n"
    "  skolu_siuntimas.txt there. Exit status: 0 every letter sent, 1 start-up failure,\n"
    "  2 bad arguments, 3 some letters not sent or SQL errors shown.\n";

}  // namespace

int main(int argc, char** argv) {
    ui::Options uo;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--unattended") {
            if (uo.unattended) {
                std::cerr << "debt_mailer: --unattended is given twice\n" << kUsage;
                return 2;
            }
            uo.unattended = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "debt_mailer: unknown argument '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    // The window caption of the program, where there is a terminal to carry it.
    if (::isatty(1) == 1) std::printf("\033]0;OXA apskaita, skolų siuntimas\007");

    ui::Ui u = ui::make(uo);
    try {
        debt::RunOptions options;
        options.workdir = std::filesystem::current_path();
        debt::RunResult r = debt::siusti_skolas(options, *u.console, *u.dialogs);
        u.console->flush();
        return r.exit_status;
    } catch (const ui::Stop& e) {
        u.console->host(e.what());
        u.console->flush();
        return 1;
    } catch (const std::exception& e) {
        u.console->host(std::string("debt_mailer stopped: ") + e.what());
        u.console->flush();
        return 1;
    }
}
