// The payment functions of sales and service orders, and the working folders siusti and Data.
#include <filesystem>
#include <system_error>

#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_199(Step& s) {
    s.begin("2011.04.14");
    s.run_script("f_pard_mok_199.sql");
    s.run_script("f_serv_mok_199.sql");
    // Under the working folder, each only when it is missing; nothing is printed. A folder that
    // cannot be made is said on the console.
    for (const char* name : {"siusti", "Data"}) {
        std::filesystem::path dir = s.session().workdir / name;
        std::error_code ec;
        if (std::filesystem::exists(dir, ec)) continue;
        if (!std::filesystem::create_directory(dir, ec) && ec)
            s.say("Nepavyko sukurti katalogo " + dir.string() + ": " + ec.message());
    }
}

}  // namespace upgrade
