// The number of a client's employees; the table of client events with its key, indexes and client
// reference; the header product triggers.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kEvents =
    "CREATE TABLE ivykiai (ivyk_id int IDENTITY (1, 1) NOT NULL, ivyk_data datetime NULL, "
    "ivyk_kln_id char(10) COLLATE Lithuanian_CI_AS NULL, ivyk_pav char(80) COLLATE Lithuanian_CI_AS NULL, "
    "ivyk_tekstas text COLLATE Lithuanian_CI_AS NULL, ivyk_sekanti_data datetime NULL, "
    "ivyk_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL, ivyk_idata datetime NULL, ivyk_rdata datetime NULL, "
    "ivyk_ivede char(10) NULL, ivyk_koregavo char(10) NULL) ON [PRIMARY]";

}  // namespace

void versija_629(Step& s) {
    s.begin("2019.11.06");
    // A client of the day of the upgrade holds 0, a new one 1.
    s.add_column("klientai", "kln_darb_sk", "int", "(1)", {.table_test = false, .fill = "0"});
    // The key, indexes and client reference come only with the table, and with it: a table found
    // is left as it is, so one made without them would never get them.
    s.unit([&] {
        if (!s.create_table("ivykiai", kEvents)) return;
        s.add_primary_key("ivykiai", "ivyk_id");
        for (const char* column : {"ivyk_kln_id", "ivyk_data", "ivyk_sekanti_data", "ivyk_sys2015"})
            s.add_index("ivykiai", column);
        s.add_foreign_key("ivykiai", "ivyk_kln_id", "klientai", "kln_id");
    });
    v6::header_product_trigger_scripts(s, "629");
}

}  // namespace upgrade
