// Letters and colours of risk groups, serial numbers issued on consignment on their own link, the
// quantity of catalogue rows.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_250(Step& s) {
    s.begin("2012.01.25");
    s.add_column("rizgrupes", "riz_raide", "char(20)", "' '", {.table_test = false});
    s.add_column("rizgrupes", "riz_spalva", "int", "16777215", {.table_test = false});
    // A serial number that left stock through a consignment-issue line belongs on the consignment
    // link; ordinary sales (nothing issued, or null) keep theirs.
    s.exec("UPDATE serijiniai SET sn_parkd_id_out = sn_pard_id_out, sn_pard_id_out = NULL "
           "WHERE sn_pard_id_out IS NOT NULL "
           "AND sn_pard_id_out IN (SELECT pard_id FROM pardavimai_d WHERE pard_isduota <> 0)");
    s.add_column("prekes", "pre_kiekis", "numeric(14,3)", "0.000", {.table_test = false});
}

}  // namespace upgrade
