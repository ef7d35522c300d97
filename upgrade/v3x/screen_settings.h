#pragma once
// The text and number value fields of the workstation's screen-settings table `system_p`.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dbf/dbf.h"
#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "upgrade/step/step.h"

namespace upgrade {

// Closes every open local table, opens `system_p` for exclusive use, adds `reiksmec` (character,
// 25) and `reiksmen` (numeric, 14 with 4 decimals) where they are missing, and closes every open
// local table again. No console line. Each addition rewrites the table beside itself and replaces it
// only once complete, so a failure leaves it as it was; a table that is missing, broken or held open
// elsewhere is shown in a dialog and nothing is changed. A table that is there and could not be
// changed leaves the step due (Session::local_change_failed).
inline void add_screen_setting_values(Step& s) {
    constexpr std::string_view table = "system_p";
    tk::Session& ss = s.session();
    s.close_local_tables();
    tk::Cursor c;
    try {
        c.data = dbf::Table::open(ss.local_table_path(table), dbf::Open::Exclusive,
                                  std::chrono::seconds(ss.env.lock_retry_seconds));
    } catch (const dbf::Error& e) {
        if (std::filesystem::exists(ss.local_table_path(table))) ss.local_change_failed = true;  // held elsewhere
        tk::taip(ss, std::string("Nepavyko atidaryti lentelės SYSTEM_P išimtiniam naudojimui: ") + e.what());
        return;
    }
    ss.put(std::string(table), std::move(c));
    try {
        const dbf::Field fields[] = {{.name = "reiksmec", .type = 'C', .width = 25},
                                     {.name = "reiksmen", .type = 'N', .width = 14, .decimals = 4}};
        for (const dbf::Field& f : fields)
            if (!tk::laukas_fox(ss, table, f.name)) ss.cursor(table)->table()->add_field(f);
    } catch (const dbf::Error& e) {
        ss.local_change_failed = true;
        tk::taip(ss, std::string("Nepavyko papildyti lentelės SYSTEM_P: ") + e.what());
    }
    s.close_local_tables();
}

}  // namespace upgrade
