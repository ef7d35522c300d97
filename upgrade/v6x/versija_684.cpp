// The stock fixers; ten spare settings; the related record of a transfer; the storage place of a
// product in a warehouse; the width of one search column; the advance payments' journal entries
// paired again.
#include "toolkit/expr/pav.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

// The host's key of the stored width of the 11th grid column of the product search screen.
inline constexpr const char* kSearchColumn11Width = "grid1.column11.width";

void versija_684(Step& s) {
    s.begin("2021.06.24");
    tk::tvarkyti_likuciai(s);
    tk::tvarkyti_nepatvirtintas_operacijas(s);
    for (int i = 160; i <= 169; ++i) {
        const std::string name = "para_" + std::to_string(i);
        s.add_column("para", ColumnDef{name, "int", Null, "(0)"}, {.table_test = false});
    }
    s.add_column("perkelimai_h", "perh_susijes_id", "int", "", {.fill_nulls = false});
    s.add_index("perkelimai_h", "perh_susijes_id");
    s.add_column("likuciai", "lik_vietinfo", "char(15)", "", {.fill_nulls = false});
    s.add_index("likuciai", "lik_vietinfo");
    s.exec("UPDATE wini SET w_reiksme = '71' WHERE w_forma = 'paieska_pre' AND w_objektas = ?key",
           {{"key", std::string(kSearchColumn11Width)}});

    s.say("tvarko avansinius mokejimus surisimus");
    const db::Value setting = s.setting("para_darbuotojai");
    const std::string prefix(tk::rtrim(setting.is_null() ? std::string() : setting.text()));
    const db::ResultSet entries = s.query(
        "SELECT h.bzh_id, h.bzh_data FROM bzurnalas_h h WHERE h.bzh_data >= '2018.01.01' AND EXISTS (SELECT 1 FROM "
        "bzurnalas_d d WHERE d.bzd_bzh_id = h.bzh_id AND LEFT(d.bzd_spl_id, ?n) = ?prefix) ORDER BY h.bzh_data",
        {{"n", static_cast<int64_t>(prefix.size())}, {"prefix", prefix}});
    for (const db::Row& r : entries.rows) {
        if (journal::bz_surisimas1(s.session(), r[0].integer())) continue;
        s.say("Nesutvarkytas BZ_NR: " + db::Value(r[1]).text() + " " + tk::pav(s.session(), "bz_nr", r[0]).text());
    }
}

}  // namespace upgrade
