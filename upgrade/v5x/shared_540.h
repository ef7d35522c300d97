#pragma once
// What several steps of versions 5.40 to 5.69 register or run alike: the owners of the templates
// made for one customer firm, and the column blocks that a later step runs again (adding nothing
// where the earlier one ran).
#include <string>
#include <string_view>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/step/step.h"

namespace upgrade::v5 {

// The customer firms whose print templates the update ships to every installation, each under its
// owner name. The names are settings of the installation (oxa.INI, section [ATNAUJINIMAS]); where an
// installation names none, the template goes in without an owner.
inline constexpr std::string_view kOwnerSection = "[ATNAUJINIMAS]";
inline constexpr std::string_view kOwnerA = "savininkas_a";  // its invoices, waybill and notes
inline constexpr std::string_view kOwnerB = "savininkas_b";  // customers' turnovers
inline constexpr std::string_view kOwnerC = "savininkas_c";  // operations journal of a product
inline constexpr std::string_view kOwnerD = "savininkas_d";  // car repair certificate
inline constexpr std::string_view kOwnerSupplierOrders = "uzsakt1_savininkas";  // purchase order list

// Registers a template made for one customer firm, with that firm's owner name.
inline void owned_template(Step& s, std::string_view form_id, std::string_view report_id, std::string_view title,
                           std::string_view owner_key) {
    const std::string owner = s.installation_setting(kOwnerSection, owner_key);
    tk::prideti_sab(s, form_id, report_id, title, tk::trim(owner));
}

// Row tags and cost objects of service-order headers and lines (5.62, again 5.63): each column,
// index and key under its own guard.
inline void service_order_columns(Step& s) {
    s.add_column("servisas_h", "serh_sys2015", "char(10)", "");
    s.add_index("servisas_h", "serh_sys2015");
    s.add_column("servisas_d", "serd_sys2015", "char(10)", "");
    s.add_index("servisas_d", "serd_sys2015");
    for (const auto& [table, column] : {std::pair{"servisas_h", "serh_obj_id"}, std::pair{"servisas_d", "serd_obj_id"}}) {
        s.add_column(table, column, "char(10)", "");
        s.add_index(table, column);
        s.add_foreign_key(table, column, "objektai", "obj_id");
    }
}

// The goods group and the second purchase price of supplier price-list lines, and the journal
// procedure (5.64, again 5.65). Only the column is probed: where the table is missing, the dialog
// says so.
inline void price_list_columns(Step& s) {
    s.add_column("kainynai_tiek_d", "kaitd_pgr", "char(15)", "' '", {.table_test = false, .fill = "''"});
    // A second price that starts as the line's own.
    s.add_column("kainynai_tiek_d", "kaitd_bpirk", "decimal(14,4)", "0.0000", {.table_test = false, .fill = "kaitd_pirk"});
    s.run_script("\\sql\\p_bzurnalas_564.sql");
}

}  // namespace upgrade::v5
