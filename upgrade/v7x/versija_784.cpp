// Sales and service orders paid at the POS since 2023 flagged so; the stock of each supplier-order
// line at its order's date; history triggers rebuilt.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_784(Step& s) {
    s.begin("2023.11.20");
    s.exec("UPDATE pardavimai_h SET parh_perpos = 1 WHERE parh_id IN (SELECT posh_parh_id FROM pos_h WHERE "
           "posh_pradetas >= '20230101')");
    s.exec("UPDATE servisas_h SET serh_perpos = 1 WHERE serh_id IN (SELECT posh_serh_id FROM pos_h WHERE "
           "posh_pradetas >= '20230101')");
    // The column and the stock of every line are one unit; a line whose order is gone gets null.
    s.unit([&] {
        s.add_column("uzsakymait_d", "uzstd_lik_old", "numeric(14,3)", "0.000",
                     {.fill = "(SELECT dbo.f_lik(h.uzsth_data, uzstd_pre_id, h.uzsth_san_id) FROM uzsakymait_h h "
                              "WHERE h.uzsth_id = uzstd_uzsth_id)"});
    });
    s.rebuild_history_triggers({.line = Line::none()});
}

}  // namespace upgrade
