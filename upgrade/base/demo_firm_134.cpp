// Rows of the demo firm that the steps of versions 1.34 to 1.49 convert or repair: prices left
// null, a consignment sale whose FIFO rows lost their issued quantity, and the cash-sale payment
// template under its old id with the payments that use it. They change rows the firm already
// holds, so they run after its inserts; every choice depends on the keys only, so two lays agree.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_134_149(int) {
    return {
        // One product in forty lost a price of level B (its level A stays), one in forty a
        // VAT-inclusive price of level C and its net price of level S, one in forty the
        // VAT-inclusive price of level P; likewise rows of likuciai.
        {"prekes", "UPDATE prekes SET pre_kaina_b = NULL WHERE CAST(pre_id AS int) % 40 = 3"},
        {"prekes", "UPDATE prekes SET pre_kaina_cp = NULL, pre_kaina_s = NULL WHERE CAST(pre_id AS int) % 40 = 5"},
        {"prekes", "UPDATE prekes SET pre_kaina_pp = NULL WHERE CAST(pre_id AS int) % 40 = 9"},
        {"likuciai", "UPDATE likuciai SET lik_kaina_ap = NULL WHERE lik_id % 40 = 2"},
        {"likuciai", "UPDATE likuciai SET lik_kaina_c = NULL, lik_kaina_sp = NULL WHERE lik_id % 40 = 4"},
        // Consignment sales with an even key: their FIFO rows show nothing issued.
        {"fifas",
         "UPDATE fifas SET fif_kiekis5 = 0 WHERE fif_kur = 'SP' AND fif_kur_id IN (\n"
         "    SELECT d.pard_id FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id\n"
         "    WHERE h.parh_tipas = 'KK' AND CAST(h.parh_id AS int) % 2 = 0)"},
        // The posting template of cash payments for sales under its old id, and the cash
        // receipts for sales that carry it.
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
         "aoph_idata) VALUES ('kas_pard', 'mok1_9', N'Pirkėjo skolos apmokėjimas kasoje', 1, 1, 'admin', "
         "'2003-12-01T09:30:00')"},
        {"autooperacijos_d",
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
         "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) VALUES\n"
         "('kas_pard', 1, 2, '271', 1, 0, 1, 1, 3, N'Grynieji pinigai', 'admin', '2003-12-01T09:30:00'),\n"
         "('kas_pard', 1, 2, '241', 1, 0, 2, 2, 3, N'Pirkėjų įsiskolinimas', 'admin', '2003-12-01T09:30:00')"},
        {"mokejimai_h",
         "UPDATE mokejimai_h SET mokh_aoph_id = 'kas_pard' WHERE mokh_tipas = 1 AND mokh_moko_id = 9"},
    };
}

}  // namespace base
