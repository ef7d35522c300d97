// Rows of the demo firm that the advance postings of version 3.71 and the customs codes of 3.73
// work on: advances to a supplier, of a customer linked to a purchase as well, one that has its kind
// already and one linked to nothing; the supplier advance template of the cash register renamed,
// switched off and given a line of the user's own; a customer advance-use template under an id of
// its own, without lines; and a customs code the catalogue holds with its own description.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// One advance of 2014.08.05: id, kind, sale, purchase and purchase-return links (T-SQL), amounts
// in and out, account.
DemoStatement advance(const char* id, const char* kind, const char* sale, const char* purchase, const char* ret,
                      const char* in_out, const char* account) {
    return {"mok_avansas", std::string("INSERT INTO mok_avansas (mav_id, mav_nr, mav_data, mav_kln_id, mav_tipas, "
                                       "mav_parh_id, mav_pirh_id, mav_pirgh_id, mav_suma, mav_psuma_in, mav_psuma_out, "
                                       "mav_spl_id, mav_idata, mav_ivede) SELECT '") +
                               id + "', '" + id + "', '20140805', (SELECT MIN(kln_id) FROM klientai), " + kind + ", " +
                               sale + ", " + purchase + ", " + ret + ", 0, " + in_out + ", '" + account +
                               "', '20140805 09:00', 'jolanta'"};
}

}  // namespace

std::vector<DemoStatement> demo_rows_371_376(int) {
    return {
        advance("D371V1", "' '", "NULL", "(SELECT MIN(pirh_id) FROM pirkimai_h)", "NULL", "0, 40.00", "2021"),
        advance("D371V2", "NULL", "(SELECT MIN(parh_id) FROM pardavimai_h)", "(SELECT MAX(pirh_id) FROM pirkimai_h)", "NULL",
                "25.00, 0", "444"),
        advance("D371V3", "'AVP'", "NULL", "NULL", "(SELECT MIN(pirgh_id) FROM pirkimaig_h)", "10.00, 0", "444"),
        advance("D371V4", "NULL", "NULL", "NULL", "NULL", "5.00, 0", "444"),
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
         "aoph_idata) VALUES\n"
         "('avt_eka', 'mok4_14', N'Avansai tiekėjams per kasos aparatą', 0, 0, 'admin', '2012-03-01T08:00:00'),\n"
         "('avp_sen', 'mok13_22', N'Senas avanso įskaitymas', 1, 1, 'admin', '2012-03-01T08:00:00')"},
        {"autooperacijos_d",
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
         "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) VALUES\n"
         "('avt_eka', 1, 2, '271', 1, 0, 2, 1, 3, N'Mano avanso tekstas', 'admin', '2012-03-01T08:00:00')"},
        {"muitines",
         "INSERT INTO muitines (muit_id, muit_pav, muit_idata, muit_ivede) VALUES "
         "('85171300', N'Mobilieji telefonai', '2013-05-02T10:00:00', 'admin')"},
    };
}

}  // namespace base
