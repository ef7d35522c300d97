// The order headers lose their links to the sale, purchase and production that fulfilled them
// (the lines link the other way since 2.22).
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_224(Step& s) {
    s.begin("2011.08.21");
    struct Link {
        const char *table, *column, *fk;
    };
    for (const Link& l : {Link{"uzsakymaip_h", "uzsph_parh_id", "FK_uzsakymaip_h_pardavimai_h_uzsph_parh_id"},
                          Link{"uzsakymait_h", "uzsth_pirh_id", "FK_uzsakymait_h_pirkimai_h_uzsth_pirh_id"},
                          Link{"uzsakymaig_h", "uzsgh_gamh_id", "FK_uzsakymaig_h_gamyba_h_uzsgh_gamh_id"}})
        s.drop_column(l.table, l.column, {.line = Line::none(), .drop_default = false, .constraint = std::string(l.fk)});
    s.run_script("\\sql\\f_uzsak_operac_224.sql");
    s.run_script("\\sql\\f_bz_koresp_224.sql");
}

}  // namespace upgrade
