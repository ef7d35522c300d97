// Rows of the demo firm that the steps of versions 2.69 to 2.79 convert: documents in a foreign
// currency and one without a currency (the import and export flags), and payment posting templates
// of the advance kinds with the two kinds that merge into them. They change or add rows by key
// only.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_269_279(int) {
    return {
        {"pirkimai_h", "UPDATE pirkimai_h SET pirh_val_id = 'USD' WHERE pirh_id = (SELECT MAX(pirh_id) FROM pirkimai_h)"},
        {"pirkimaig_h",
         "UPDATE pirkimaig_h SET pirgh_val_id = 'EUR' WHERE pirgh_id = (SELECT MIN(pirgh_id) FROM pirkimaig_h)"},
        {"pardavimai_h",
         "UPDATE pardavimai_h SET parh_val_id = 'EUR' WHERE parh_id = (SELECT MAX(parh_id) FROM pardavimai_h)"},
        {"pardavimai_h",
         "UPDATE pardavimai_h SET parh_val_id = NULL WHERE parh_id = (SELECT MIN(parh_id) FROM pardavimai_h)"},
        {"pardavimaig_h",
         "UPDATE pardavimaig_h SET pargh_val_id = 'USD' WHERE pargh_id = (SELECT MAX(pargh_id) FROM pardavimaig_h)"},
        // Advances received (13) and paid (14) through the cash desk, the bank and employee debts,
        // and the two kinds 15 and 16 that join them; kas_avp and ban_avp are the named main
        // templates of kind 14, kas_avp2 another main one of that kind.
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
         "aoph_idata) VALUES\n"
         "('kas_avp', 'mok1_14', N'Avansas tiekėjui per kasą', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_avp2', 'mok1_14', N'Avansas tiekėjui per kasą (2)', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('ban_avp', 'mok2_14', N'Avansas tiekėjui per banką', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_avg', 'mok1_13', N'Avansas iš pirkėjo į kasą', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_av15', 'mok1_15', N'Avanso grąžinimas per kasą', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('ban_av16', 'mok2_16', N'Avanso įskaitymas per banką', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('dar_av16', 'mok3_16', N'Avanso įskaitymas darbuotojui', 0, 1, 'admin', '2009-01-05T08:00:00')"},
    };
}

}  // namespace base
