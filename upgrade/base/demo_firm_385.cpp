// Rows of the demo firm that the steps of versions 3.85 to 3.88 convert: a bank-transfer template
// of the second transfer screen, granted to every user, which moves to the bank payment screen.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_385_388(int) {
    return {
        {"sablonai",
         "INSERT INTO sablonai (sab_pav, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, sab_rep_reportas)\n"
         "VALUES (N'Mokėjimo pavedimas (du egz. lape)', '', 'admin', '2012-03-05T10:00:00',\n"
         "        N'Mokėjimo pavedimas (du egz. lape)', 'dpavedimas', 'dpavedim1')"},
        {"reportai_user",
         "INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id)\n"
         "SELECT s.sab_rep_forma, u.user_pav, s.sab_id FROM sablonai s CROSS JOIN useriai u\n"
         "WHERE s.sab_rep_forma = 'dpavedimas'"},
    };
}

}  // namespace base
