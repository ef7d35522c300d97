// Rows of the demo firm that the steps of versions 2.22 to 2.26 convert: order lines that still
// name the document line that fulfilled them (the lines of the orders whose header names its sale
// or purchase), and the invoice in English under its older, plain title, on two print lists, with
// a variant of another title beside it.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_222_226(int) {
    return {
        {"uzsakymait_d",
         "UPDATE uzsakymait_d SET uzstd_pird_id = (SELECT MIN(d.pird_id) FROM uzsakymait_h h JOIN pirkimai_d d\n"
         "    ON d.pird_pirh_id = h.uzsth_pirh_id WHERE h.uzsth_id = uzsakymait_d.uzstd_uzsth_id)"},
        {"uzsakymaip_d",
         "UPDATE uzsakymaip_d SET uzspd_pard_id = (SELECT MIN(d.pard_id) FROM uzsakymaip_h h JOIN pardavimai_d d\n"
         "    ON d.pard_parh_id = h.uzsph_parh_id WHERE h.uzsph_id = uzsakymaip_d.uzspd_uzsph_id)"},
        {"sablonai",
         "INSERT INTO sablonai (sab_pav, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, sab_rep_reportas)\n"
         "VALUES (N'Sąskaita faktūra anglų kalba', '', 'admin', '2009-05-04T10:00:00', N'Sąskaita faktūra anglų kalba',\n"
         "        'pard_dok', 'pard_sf20'),\n"
         "       (N'Sąskaita faktūra anglų kalba', '', 'admin', '2009-05-04T10:00:00', N'Sąskaita faktūra anglų kalba',\n"
         "        'uzsakp_dok', 'pard_sf20'),\n"
         "       (N'Sąskaita faktūra anglų kalba su logotipu', '', 'admin', '2009-05-04T10:00:00',\n"
         "        N'Sąskaita faktūra anglų kalba su logotipu', 'pard_dok', 'pard_sf20')"},
    };
}

}  // namespace base
