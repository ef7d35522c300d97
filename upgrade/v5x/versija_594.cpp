// The link between customer-order and supplier-order lines reversed: the supplier-order line names
// the customer-order line it serves, and the old link of the customer-order line goes; two
// functions re-created; a label of the received-goods check and the stock balances as a spreadsheet.
#include "toolkit/probes.h"
#include "toolkit/keys/keys.h"
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// Copies the links over; true when done (or nothing to copy). Where several customer-order lines
// name one supplier-order line, the line keeps the last of them in key order, and the step says
// how many links were not kept, instead of leaving it to the order the server reads them in. A
// link naming no supplier-order line changes nothing.
bool copy_links(Step& s) {
    if (!tk::laukas(s, "uzsakymaip_d", "uzspd_uzstd_id")) return true;
    const db::Value dropped = s.scalar(
        "SELECT COUNT(*) - COUNT(DISTINCT p.uzspd_uzstd_id) FROM uzsakymaip_d p JOIN uzsakymait_d t ON t.uzstd_id = "
        "p.uzspd_uzstd_id");
    if (dropped.is_null()) return false;
    if (s.exec("UPDATE uzsakymait_d SET uzstd_uzspd_id = (SELECT MAX(p.uzspd_id) FROM uzsakymaip_d p WHERE "
               "p.uzspd_uzstd_id = uzsakymait_d.uzstd_id) WHERE EXISTS (SELECT 1 FROM uzsakymaip_d p WHERE "
               "p.uzspd_uzstd_id = uzsakymait_d.uzstd_id)"))
        return false;
    if (dropped.integer() > 0)
        s.say("Nesusietos " + std::to_string(dropped.integer()) +
              " pardavimo užsakymo eilutės: jų tiekėjo užsakymo eilutė susieta su kita eilute");
    return true;
}

}  // namespace

void versija_594(Step& s) {
    s.begin("2019.04.17");
    s.add_column("uzsakymait_d", "uzstd_uzspd_id", "char(10)", "");
    s.add_index("uzsakymait_d", "uzstd_uzspd_id");
    s.add_foreign_key("uzsakymait_d", "uzstd_uzspd_id", "uzsakymaip_d", "uzspd_id");
    const bool copied = copy_links(s);
    s.run_script("\\sql\\f_uzspd_uzsakytat_594.sql");
    s.run_script("\\sql\\f_uzsak_operac_594.sql");
    // The old link goes only once its links are over: a copy that failed keeps it for the next run.
    if (copied)
        s.drop_column("uzsakymaip_d", "uzspd_uzstd_id",
                      {.line = lines::kTrinamasLaukas,
                       .foreign_key = tk::fk_rule_name("uzsakymaip_d", "uzsakymait_d", "uzspd_uzstd_id")});
    tk::prideti_sab(s, "pirkgauiv", "gav_lpd1", "Lipdukas klientui");
    tk::prideti_sab(s, "at_pre_lik1", "xls_pre_lik1", "Prekių likučiai (Excel)");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
