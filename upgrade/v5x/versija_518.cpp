// Advances dated as their documents again, ten decimal settings, the returned-quantity function,
// and for one installation the warehouse codes of its documents, stock layers and balances in
// upper case.
#include <string>

#include "platform/db/connection.h"
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

struct Code {
    const char *table, *column;
};
// Transfers and the warehouse catalogue keep theirs.
constexpr Code kWarehouseCodes[] = {
    {"pardavimai_h", "parh_san_id"}, {"pardavimaig_h", "pargh_san_id"},    {"pirkimai_h", "pirh_san_id"},
    {"pirkimaig_h", "pirgh_san_id"}, {"servisas_h", "serh_san_id"},        {"inventorizacija_h", "invh_san_id"},
    {"nurasymai_h", "nurh_san_id"},  {"fifas", "fif_san_id"},              {"likuciai", "lik_san_id"},
};

}  // namespace

void versija_518(Step& s) {
    s.begin("2017.05.25");
    v5::advance_dates(s);
    v5::chart_turnover_sheet_own(s);
    for (int n = 150; n <= 159; ++n)
        s.add_column("para", "para_" + std::to_string(n), "decimal(12,2)", "0.00", {.table_test = false});
    s.run_script("\\sql\\f_graz_pirk_kiekis_518.sql");
    // On every run of that installation.
    if (s.installation_is("H9051"))
        for (const Code& c : kWarehouseCodes) {
            std::string column = db::quote_ident(c.column);
            s.exec("UPDATE " + db::quote_ident(c.table) + " SET " + column + " = UPPER(" + column + ")");
        }
}

}  // namespace upgrade
