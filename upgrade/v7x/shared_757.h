#pragma once
// Changes that a later step of 2023 makes again as an earlier one made them.
#include <string>
#include <string_view>

#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/step/step.h"

namespace upgrade::v7 {

// The settings row's changed-by login and change time, and its change-history trigger made again
// from its columns (7.58, 7.59). The row keeps null in both.
inline void settings_audit(Step& s) {
    s.add_column("para", "para_koregavo", "char(10)", "''", {.fill_nulls = false});
    s.add_column("para", "para_rdata", "datetime", "");
    tk::kurti_trigeri(s, "para", "para");
}

// A customer's default sale type, with its index and its key (7.63, 7.64).
inline void customer_sale_type(Step& s) {
    s.add_column("klientai", "kln_ptip_id", "int", "", {.table_test = false});
    s.add_index("klientai", "kln_ptip_id");
    s.add_foreign_key("klientai", "kln_ptip_id", "pard_tipai", "ptip_id");
}

// The date until which the goods of a purchase line are valid, taken from the product when the
// column comes; 1900.01.01 where the product has none, null where the product is gone (7.69, 7.76).
// The column and its fill are one unit.
inline void purchase_validity(Step& s) {
    s.unit([&] {
        s.add_column("pirkimai_d", "pird_galioja_iki", "date", "'1900-01-01'",
                     {.fill = "(SELECT ISNULL(p.pre_galioja_iki, '19000101') FROM prekes p WHERE p.pre_id = pird_pre_id)"});
    });
}

// The turnover sheet, the finished status of customer orders and the customers' debt procedure
// (7.80, and again 7.81).
inline void finished_status(Step& s) {
    tk::prideti_sab(s, "at_pard1", "xls_pard1", text::kSoldGoodsTurnoverAndProfitSheet);
    // A count that fails (its dialog shown) is no answer: nothing is added on it.
    db::Value found = s.scalar("SELECT COUNT(*) FROM statusai WHERE stat_id = 33");
    if (!found.is_null() && found.integer() == 0) {
        s.say("Pridedamas statusas ĮVYKDYTAS");
        s.insert("statusai", {{"stat_id", 33}, {"stat_pav", "Įvykdytas"}, {"stat_uzsp", 90}});
    }
    s.run_script("\\sql\\p_kln_buh_skola_780.sql");
}

// The ordered quantity in base units of an order line: times the units per package where it is
// ordered in packages, else as ordered. `p` is the line table's prefix.
inline std::string base_units(std::string_view p) {
    const std::string q(p);
    return "CASE WHEN " + q + "_pakuote = 1 THEN " + q + "_uzsakyta * " + q + "_pakuoteje ELSE " + q + "_uzsakyta END";
}

}  // namespace upgrade::v7
