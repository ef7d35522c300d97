// The price label of 14 by 7 cm, the report right of goods by filter and the barcode fonts.
#include <filesystem>
#include <system_error>

#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

namespace fs = std::filesystem;

namespace {

// The barcode fonts the update ships in its folder fonts, in the order they are installed.
constexpr const char* kFonts[] = {"upceanxxl.ttf", "upceanl.ttf", "upceanxl.ttf",
                                  "upceanm.ttf",   "upceans.ttf", "upceanxs.ttf"};

// Copies the fonts the fonts folder lacks from the update's fonts folder. Only a regular file is
// copied (a link or a folder of that name is not followed), only into the fonts folder given, and
// a font that is there (under any kind of entry) is never replaced. A font the update lacks, or a
// copy that fails, is said on the console; the run goes on.
void install_fonts(Step& s) {
    tk::Session& ses = s.session();
    if (ses.fonts_dir.empty()) return;  // no fonts folder: the workstation has none to fill
    std::error_code ec;
    fs::create_directories(ses.fonts_dir, ec);
    for (const char* name : kFonts) {
        fs::path target = ses.fonts_dir / name;
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        std::string shown = std::string("\\fonts\\") + name;
        auto found = tk::find_entry(ses.update_dir / "fonts", name);
        if (!found || fs::symlink_status(*found, ec).type() != fs::file_type::regular) {
            s.say("Nerandu failo: " + shown);
            continue;
        }
        if (!fs::copy_file(*found, target, fs::copy_options::none, ec) || ec)
            s.say("Nepavyko nukopijuoti failo " + shown + ": " + ec.message());
    }
}

}  // namespace

void versija_177(Step& s) {
    s.begin("2010.12.30");

    for (const char* form : {"prekes_dok", "paslaugos_dok", "at_pre1"})
        tk::prideti_sab(s, form, "predok_k1", text::kPriceLabel14x7);

    s.register_right("menu_ats_atask7", "Meniu->Atsargos->Atask.->Prekės pagal filtrą", "menu.ats.atask");

    install_fonts(s);
}

}  // namespace upgrade
