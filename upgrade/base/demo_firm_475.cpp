// Rows of the demo firm that the integer keys of versions 4.75 to 4.81 must carry over: a sale
// keyed by letters with its lines and a receipt, a payment and an advance that name it (one in
// small letters), references that name no row (a number that is no key, a key with a leading
// zero, a blank, a text), a payment that names the payment it corrects, a second sale naming the
// same payment, FIFO layers of every kind of line they name (a purchase, a sale return, a sale
// line, a purchase-return line, another layer, a kind of line no step knows, a purchase-return
// line and a layer that are gone: a sale layer whose line is gone the FIFO recompute of earlier
// steps deletes), and a transfer line whose transfer is gone. The firm's own layers name their
// purchase lines by the kind the system gives a purchase line, "TS".
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_475(int) {
    return {
        {"fifas", "UPDATE fifas SET fif_iskur = 'TS' WHERE fif_iskur = 'PP'"},
        {"pardavimai_h",
         "INSERT INTO pardavimai_h (parh_id, parh_nr, parh_serija, parh_sf_nr, parh_data, parh_data_dok, parh_kln_id, "
         "parh_san_id, parh_patvirtinta, parh_val_id, parh_mokh_id, parh_ivede)\n"
         "SELECT 'D475H1', 'R-475', 'RAN', '475', '2014-05-05T00:00:00', '2014-05-05T00:00:00', MIN(kln_id), "
         "(SELECT MIN(san_id) FROM sandeliai), 0, 'LTL', 'D475M1', 'jolanta' FROM klientai"},
        {"pardavimai_h", "UPDATE pardavimai_h SET parh_mokh_id = 'D475M1' WHERE parh_id = (SELECT MIN(parh_id) FROM "
                         "pardavimai_h WHERE parh_mokh_id IS NULL AND parh_id <> 'D475H1')"},
        {"pardavimai_d",
         "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_parduota, pard_ivede)\n"
         "SELECT 'D475L1', 'D475H1', MIN(pre_id), 1, 'jolanta' FROM prekes WHERE pre_tipas = 1\n"
         "UNION ALL SELECT 'D475L2', '9475999', MIN(pre_id), 1, 'jolanta' FROM prekes WHERE pre_tipas = 1\n"
         "UNION ALL SELECT 'D475L3', ' ', MIN(pre_id), 1, 'jolanta' FROM prekes WHERE pre_tipas = 1"},
        {"pos_h",
         "INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_parh_id, posh_pargh_id, posh_pirgh_id, posh_ivede)\n"
         "SELECT 'K475P1', 1, 'P-475', 'd475h1', '0' + RTRIM(MIN(pargh_id)), 'NERA', 'ona' FROM pardavimaig_h"},
        {"pos_d",
         "INSERT INTO pos_d (posd_id, posd_posh_id, posd_pre_id, posd_pard_id, posd_pargd_id, posd_pirgd_id, posd_ivede)\n"
         "SELECT 'K475P11', 'K475P1', MIN(pre_id), 'D475L1', (SELECT MIN(pargd_id) FROM pardavimaig_d), NULL, 'ona' "
         "FROM prekes WHERE pre_tipas = 1"},
        {"mokejimai_h",
         "INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_data, mokh_pajamos, mokh_islaidos, mokh_spl_id, "
         "mokh_moko_id, mokh_turinys, mokh_mokh_id, mokh_parh_id, mokh_pargh_id, mokh_pirh_id, mokh_pirgh_id, mokh_ivede)\n"
         "SELECT 'D475M1', 'M-475', 1, '2014-05-06T00:00:00', 0, 0, '271', 9, N'Taisomas mokėjimas', "
         "(SELECT MIN(mokh_id) FROM mokejimai_h), 'D475H1', '9475999', MIN(pirh_id), NULL, 'jolanta' FROM pirkimai_h"},
        {"mokejimai_d",
         "INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, mokd_parh_id, "
         "mokd_pargh_id, mokd_pirh_id, mokd_pirgh_id, mokd_ivede)\n"
         "SELECT 'D475M11', 'D475M1', 0, 0, '241', 'D475H1', MIN(pargh_id), '  ', 'X-1', 'jolanta' FROM pardavimaig_h"},
        {"mok_avansas",
         "INSERT INTO mok_avansas (mav_id, mav_nr, mav_tipas, mav_parh_id, mav_pargh_id, mav_pirh_id, mav_pirgh_id, mav_ivede)\n"
         "SELECT 'D475A1', 'A-475', 'AVP', 'D475H1', '9475999', MIN(pirh_id), (SELECT MIN(pirgh_id) FROM pirkimaig_h), "
         "'jolanta' FROM pirkimai_h"},
        {"fifas",
         "INSERT INTO fifas (fif_id, fif_pre_id, fif_san_id, fif_data, fif_iskur, fif_iskur_id, fif_kur, fif_kur_id, "
         "fif_pird_id, fif_fif_id, fif_kiekis3, fif_kiekis4, fif_kiekis5)\n"
         "SELECT 'D475F1', d.pird_pre_id, (SELECT MIN(san_id) FROM sandeliai), CAST('2014-05-05T00:00:00' AS datetime), 'TS', d.pird_id, "
         "'SP', 'D475L1', d.pird_id, NULL, 1, 1, 0 FROM pirkimai_d d WHERE d.pird_id = (SELECT MIN(pird_id) FROM pirkimai_d)\n"
         "UNION ALL SELECT 'D475F2', d.pargd_pre_id, (SELECT MIN(san_id) FROM sandeliai), CAST('2014-05-06T00:00:00' AS datetime), 'PS', "
         "d.pargd_id, 'ST', (SELECT MIN(pirgd_id) FROM pirkimaig_d), NULL, 'D475F1', 1, 1, 0 FROM pardavimaig_d d "
         "WHERE d.pargd_id = (SELECT MIN(pargd_id) FROM pardavimaig_d)\n"
         "UNION ALL SELECT 'D475F3', MIN(pre_id), (SELECT MIN(san_id) FROM sandeliai), CAST('2014-05-07T00:00:00' AS datetime), 'XX', '12', "
         "'ST', '9475998', NULL, '9475997', 1, 1, 0 FROM prekes WHERE pre_tipas = 1"},
        {"perkelimai_d",
         "INSERT INTO perkelimai_d (perd_id, perd_perh_id, perd_pre_id, perd_ivede)\n"
         "SELECT 'D475T1', '9475999', MIN(pre_id), 'rimas' FROM prekes WHERE pre_tipas = 1"},
    };
}

}  // namespace base
