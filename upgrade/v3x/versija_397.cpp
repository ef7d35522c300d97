// The reports folder, the tax forms FR0671 and FR0672 as electronic-form files, sale and
// old-journal dates without their time of day, cash-register payment and item reports.
#include <filesystem>
#include <system_error>

#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_397(Step& s) {
    s.begin("2015.04.28");
    std::filesystem::path dir = s.session().workdir / "ataskaitos";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        s.say("Sukuriama direktorija ATASKAITOS");
        if (!std::filesystem::create_directory(dir, ec) && ec)
            s.say("Nepavyko sukurti katalogo " + dir.string() + ": " + ec.message());
    }
    tk::prideti_sab(s, "at_tpvm", "ffdata_fr0671", "FR0671 (ffdata)");
    tk::prideti_sab(s, "at_ppvm", "ffdata_fr0672", "FR0672 (ffdata)");
    // Midnight of the same day, on every run for the rows written since the last one.
    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_data_dok"}, std::pair{"pardavimai_h", "parh_data"},
                                 std::pair{"bzurnalas", "bz_data"}}) {
        std::string day = std::string("DATEADD(dd, DATEDIFF(dd, 0, ") + column + "), 0)";
        s.exec(std::string("UPDATE ") + table + " SET " + column + " = " + day + " WHERE " + column + " <> " + day);
    }
    tk::prideti_sab(s, "op_pos2", "op_pos2", text::kCashRegisterPaymentsByDay);
    tk::prideti_sab(s, "prekes", "xls_pre2", text::kItemsWithPricesAndStock);
    s.run_script("sql\\f_invent_out_savik_396.sql");
}

}  // namespace upgrade
