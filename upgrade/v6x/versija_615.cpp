// The sold percentage of every customer order again; sale headers without lines dated before today
// go; the change-history triggers.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// A header without lines draws on no order, so there is no order status to recompute before it goes.
// All of them in one statement; when the server refuses it (a row that still refers to one of
// them), header by header, so that only the headers refused show their dialog and stay.
void purge_empty_sales(Step& s) {
    const db::Params today{{"d", v6::day_of_run(s)}};
    const std::string empty = "parh_data < ?d AND NOT EXISTS (SELECT 1 FROM pardavimai_d d WHERE d.pard_parh_id = "
                              "pardavimai_h.parh_id)";
    if (!s.exec_unchecked("DELETE FROM pardavimai_h WHERE " + empty, today)) return;
    db::ResultSet headers = s.query("SELECT parh_id FROM pardavimai_h WHERE " + empty + " ORDER BY parh_id", today);
    for (size_t i = 0; i < headers.size(); ++i)
        s.exec("DELETE FROM pardavimai_h WHERE parh_id = ?id", {{"id", headers.at(i, "parh_id")}});
}

}  // namespace

void versija_615(Step& s) {
    s.begin("2019.09.23");
    s.say("Sutvarkomos pardavimo uzsakymo spalvos(pardavimai)");
    v6::order_percentages(s, v6::kSold, false);
    purge_empty_sales(s);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
