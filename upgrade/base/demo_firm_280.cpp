// Rows of the demo firm that the steps of versions 2.80 to 2.90 convert: content texts that the
// widening keeps, a money-transfer template from the cash desk to the bank whose lines post on
// the wrong sides with a line of a third kind, and a bank payment template of sales with its two
// lines the other way round. They add rows by key only.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_280_290(int) {
    return {
        {"turinys", "INSERT INTO turinys (tur_pav) VALUES (N'Prekių pardavimas'), (N'Atsiskaitymas už paslaugas')"},
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
         "aoph_idata) VALUES\n"
         "('kas_ban', 'mok1_8', N'Pinigų įnešimas į banką', 0, 1, 'admin', '2009-02-02T08:00:00'),\n"
         "('pard_ban', 'mok2_9', N'Pirkėjo skolos apmokėjimas banke', 0, 1, 'admin', '2009-02-02T08:00:00')"},
        {"autooperacijos_d",
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
         "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) VALUES\n"
         "('kas_ban', 1, 2, '272', 1, 0, 2, 2, 3, N'Pinigai banke', 'admin', '2009-02-02T08:00:00'),\n"
         "('kas_ban', 2, 2, '271', 1, 0, 1, 1, 3, N'Pinigai kasoje', 'admin', '2009-02-02T08:00:00'),\n"
         "('kas_ban', 3, 2, '271', 1, 0, 1, 1, 3, N'Kita eilutė', 'admin', '2009-02-02T08:00:00'),\n"
         "('pard_ban', 1, 2, '272', 1, 0, 2, 1, 3, N'Pinigai banke', 'admin', '2009-02-02T08:00:00'),\n"
         "('pard_ban', 2, 2, '241', 1, 0, 1, 2, 3, N'Pirkėjų įsiskolinimas', 'admin', '2009-02-02T08:00:00')"},
    };
}

}  // namespace base
