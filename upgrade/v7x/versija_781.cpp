// All of 7.80 again; the customer bank account of payments; two images of one customer removed from
// the report folder of every other installation.
#include <filesystem>
#include <system_error>

#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_781(Step& s) {
    s.begin("2023.10.23");
    v7::finished_status(s);
    s.add_column("mokejimai_h", "mokh_klnb_id", "int", "", {.table_test = false});
    s.add_index("mokejimai_h", "mokh_klnb_id");
    s.add_foreign_key("mokejimai_h", "mokh_klnb_id", "kln_bankai", "klnb_id");
    if (s.installation_is("B47316")) return;
    // These two names only, below the working folder: a folder or file that is not there is no error.
    namespace fs = std::filesystem;
    auto report = tk::find_entry(s.session().workdir, "report");
    if (!report) return;
    for (const char* name : {"pav30wz1.bmp", "pav30wz2.bmp"}) {
        auto file = tk::find_entry(*report, name);
        std::error_code ec;
        if (!file || !fs::is_regular_file(*file, ec)) continue;
        if (!fs::remove(*file, ec) && ec) s.say("Nepavyko ištrinti failo " + file->string() + ": " + ec.message());
    }
}

}  // namespace upgrade
