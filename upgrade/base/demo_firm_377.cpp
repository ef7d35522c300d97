// Rows of the demo firm that the client-position flag of version 3.77 and the rates of 3.84 work on:
// journal rows without a document (opening balances and debts, on the accounts of the settings and
// on others), rows posted from cash-register receipts on the register's account and on another,
// a purchase posted on the suppliers' account; and the firm's euro rate of four decimals.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_377(int) {
    // id, account, text, and the receipt or purchase a row is posted from (in one statement).
    const std::string receipt = "(SELECT MIN(posh_id) FROM pos_h)", purchase = "(SELECT MIN(pirh_id) FROM pirkimai_h)";
    struct Row {
        const char *id, *account, *text;
        std::string posh, pirh;
    };
    std::string sql = "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_turinys, bz_posh_id, "
                      "bz_pirh_id) VALUES ";
    const char* sep = "";
    for (const Row& r : {Row{"9377001", "241", "Pradinis likutis", "NULL", "NULL"},
                         Row{"9377002", "443", "SKOLA tiekėjui", "NULL", "NULL"},
                         Row{"9377003", "241", "Kita operacija", "NULL", "NULL"},
                         Row{"9377004", "500", "Likutis perkeltas", "NULL", "NULL"},
                         Row{"9377005", "271", "Kasos aparatas", receipt, "NULL"},
                         Row{"9377006", "272", "Kasos aparatas", receipt, "NULL"},
                         Row{"9377007", "443", "Pirkimas", "NULL", purchase}}) {
        sql += std::string(sep) + "('" + r.id + "', 'J" + r.id + "', '20050630', '" + r.account + "', 25, N'" + r.text +
               "', " + r.posh + ", " + r.pirh + ")";
        sep = ", ";
    }
    return {
        {"bzurnalas", sql},
        // The journal counter stays above these ids, as the posting routines keep it.
        {"nraktai", "UPDATE nraktai SET nr_reiksme = 9377100 WHERE nr_lentele = 'bzurnalas' AND nr_reiksme < 9377100"},
        {"kursas", "INSERT INTO kursas (kur_val_id, kur_galioja, kur_kursas) VALUES ('EUR', '20040101', 3.4528)"},
    };
}

}  // namespace base
