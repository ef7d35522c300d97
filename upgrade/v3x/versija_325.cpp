// A further code of the warehouses, the export folder beside the program and the right to export
// purchase orders.
#include <filesystem>
#include <string>
#include <system_error>

#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_325(Step& s) {
    s.begin("2013.06.06");
    s.add_column("sandeliai", "san_kodaspard", "char(30)", "''");
    // Made only when missing, without a console line; a folder that cannot be made is said on the
    // console and the step goes on.
    const std::filesystem::path dir = s.session().workdir / "eksportas";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directory(dir, ec);
        if (!std::filesystem::is_directory(dir))
            s.say("Nepavyko sukurti katalogo " + dir.string() + ": " +
                  (ec ? ec.message() : std::string("toks failas jau yra")));
    }
    s.register_right("upirk_exp", "Pirkimo užsakymai -> Eksportas", "upirk");
}

}  // namespace upgrade
