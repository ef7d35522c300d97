// Rows of the demo firm that the settlement re-posting of version 3.51 and its journal texts work on:
// a cash payment that takes a customer's invoice and pays a supplier's invoice at once, posted under
// an entry with rows on the customers' and the suppliers' debt accounts, and the same payment once
// more with a row on the advances-received account in its entry; advances paid in by bank and paid
// back in cash with their rows on 277; journal rows of a cash-register payment of a sale, one of 2014
// and one of 2013; the customers' advance templates with their old sides and without a line for
// advances paid back; and the advances-received account in the settings, which the firm left empty.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_351(int) {
    const std::string sale = "(SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1)";
    const std::string purchase = "(SELECT MIN(pirh_id) FROM pirkimai_h)";
    const std::string receipt = "(SELECT MIN(posh_id) FROM pos_h WHERE posh_parh_id IS NOT NULL)";
    // id, entry, date, account, debit, credit, payment (or receipt) of a journal row.
    auto row = [](const char* id, const char* nr, const char* day, const char* spl, const char* d, const char* k,
                  const std::string& mokh, const std::string& posh = "NULL") {
        return std::string("('") + id + "', '" + nr + "', '" + day + "', '" + spl + "', " + d + ", " + k + ", " + mokh +
               ", " + posh + ")";
    };
    return {
        {"para", "UPDATE para SET para_avansasp = '444'"},
        {"splanas", "INSERT INTO splanas (spl_id, spl_pav, spl_gylis, spl_spl_id, spl_splr_id, spl_tipas) SELECT '277', "
                    "N'Avansų sudengimai', spl_gylis, spl_spl_id, spl_splr_id, spl_tipas FROM splanas WHERE spl_id = '271'"},
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus) VALUES "
         "('avp_kasa', 'mok1_13', N'Kliento avansas', 0, 1), ('avp_ban', 'mok2_13', N'Kliento avansas', 0, 1), "
         "('avp_darb', 'mok3_13', N'Kliento avansas', 0, 1)"},
        {"autooperacijos_d",
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_teig_debkre, "
         "aopd_neig_debkre, aopd_turinys) VALUES ('avp_kasa', 1, 1, 1, 2, 1, 1), ('avp_kasa', 2, 1, 1, 1, 2, 1), "
         "('avp_ban', 1, 1, 1, 2, 1, 1), ('avp_ban', 2, 1, 1, 1, 2, 1), ('avp_darb', 1, 1, 1, 2, 1, 1), "
         "('avp_darb', 2, 1, 1, 1, 2, 1)"},
        // A and B: 100 for a sale against 60 for a purchase through the old cash template; C and D:
        // an advance paid in by bank and one paid back in cash.
        {"mokejimai_h",
         "INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_data, mokh_pajamos, mokh_islaidos, mokh_spl_id, "
         "mokh_moko_id, mokh_aoph_id, mokh_turinys, mokh_ivede) VALUES "
         "('D351A', '351-1', 1, '20131210', 100, 60, '271', 9, 'kasa_pirk', N'Užskaita', 'jolanta'), "
         "('D351B', '351-2', 1, '20131211', 100, 60, '271', 9, 'kasa_pirk', N'Užskaita', 'jolanta'), "
         "('D351C', '351-3', 2, '20140110', 25, 0, '272', 3, NULL, N'Avansas', 'jolanta'), "
         "('D351D', '351-4', 1, '20140111', 0, 15, '271', 1, NULL, N'Avansas', 'jolanta')"},
        {"mokejimai_h", "UPDATE mokejimai_h SET mokh_kln_id = (SELECT parh_kln_id FROM pardavimai_h WHERE parh_id = " +
                            sale + ") WHERE mokh_id LIKE 'D351_'"},
        {"mokejimai_d",
         "INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, mokd_dok_nr, "
         "mokd_parh_id, mokd_pirh_id, mokd_ivede) VALUES "
         "('D351A1', 'D351A', 100, 0, '241', 'SF-351', " + sale + ", NULL, 'jolanta'), "
         "('D351A2', 'D351A', 0, 60, '443', 'TSF-351', NULL, " + purchase + ", 'jolanta'), "
         "('D351B1', 'D351B', 100, 0, '241', 'SF-351', " + sale + ", NULL, 'jolanta'), "
         "('D351B2', 'D351B', 0, 60, '443', 'TSF-351', NULL, " + purchase + ", 'jolanta')"},
        // A's entry offsets the debts; B's also has a row on the advances received.
        {"bzurnalas",
         "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_mokh_id, bz_posh_id) "
         "VALUES " + row("9351001", "D351-1", "20131210", "271", "40", "0", "'D351A'") + ", " +
             row("9351002", "D351-1", "20131210", "241", "0", "100", "'D351A'") + ", " +
             row("9351003", "D351-1", "20131210", "443", "60", "0", "'D351A'") + ", " +
             row("9351004", "D351-2", "20131211", "271", "30", "0", "'D351B'") + ", " +
             row("9351005", "D351-2", "20131211", "444", "10", "0", "'D351B'") + ", " +
             row("9351006", "D351-2", "20131211", "241", "0", "100", "'D351B'") + ", " +
             row("9351007", "D351-2", "20131211", "443", "60", "0", "'D351B'") + ", " +
             row("9351008", "D351-3", "20140110", "272", "25", "0", "'D351C'") + ", " +
             row("9351009", "D351-3", "20140110", "277", "0", "25", "'D351C'") + ", " +
             row("9351010", "D351-4", "20140111", "277", "15", "0", "'D351D'") + ", " +
             row("9351011", "D351-4", "20140111", "271", "0", "15", "'D351D'") + ", " +
             row("9351012", "D351-5", "20140203", "271", "12", "0", "NULL", receipt) + ", " +
             row("9351013", "D351-6", "20131230", "271", "12", "0", "NULL", receipt)},
        {"bzurnalas",
         "UPDATE bzurnalas SET bz_turinys = N'Senas tekstas', bz_dok_nr = 'D351', bz_ivede = 'jolanta', bz_kln_id = "
         "CASE WHEN bz_spl_id = '443' THEN (SELECT pirh_kln_id FROM pirkimai_h WHERE pirh_id = " + purchase + ") ELSE "
         "(SELECT mokh_kln_id FROM mokejimai_h WHERE mokh_id = bz_mokh_id) END WHERE bz_id LIKE '9351%'"},
    };
}

}  // namespace base
