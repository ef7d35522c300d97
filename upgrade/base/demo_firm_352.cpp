// Rows of the demo firm that the journal-number conversion of version 3.53 and the receipt split
// correction of 3.52 work on: journal rows posted from a sale return, a purchase and a purchase
// return; one row linked both to a sale and to a payment; a row linked only through the second
// payment link; a sale posted under two journal numbers; and sale and return
// receipts whose cash or card part disagrees with their amount.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// One journal row: id, number, and the link column with the query giving the document it points to.
DemoStatement journal(const char* id, const char* nr, const char* link, const std::string& doc) {
    return {"bzurnalas", std::string("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, "
                                     "bz_turinys, bz_dok_nr, bz_idata, bz_ivede, ") +
                             link + ") SELECT '" + id + "', '" + nr + "', '20140320', '241', 10, 0, N'D352', 'D352', " +
                             "'20140320 09:00', 'jolanta', (" + doc + ")"};
}

// One receipt: id, kind, amount to pay, cash, card.
DemoStatement receipt(const char* id, int kind, const char* pay, const char* cash, const char* card) {
    return {"pos_h", std::string("INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_moketi, posh_grynais, "
                                 "posh_kortele, posh_tikraspos, posh_spl_id, posh_idata, posh_ivede) VALUES ('") +
                         id + "', " + std::to_string(kind) + ", '" + id + "', " + pay + ", " + cash + ", " + card +
                         ", 1, '271', '20140320 09:00', 'ona')"};
}

}  // namespace

std::vector<DemoStatement> demo_rows_352(int) {
    const std::string sale = "SELECT MAX(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1";
    const std::string payment = "SELECT MAX(mokh_id) FROM mokejimai_h";
    return {
        journal("9352001", "J352-1", "bz_pargh_id", "SELECT MIN(pargh_id) FROM pardavimaig_h"),
        journal("9352002", "J352-2", "bz_pirh_id", "SELECT MIN(pirh_id) FROM pirkimai_h"),
        journal("9352003", "J352-3", "bz_pirgh_id", "SELECT MIN(pirgh_id) FROM pirkimaig_h"),
        // Linked to a sale and to a payment: the payment is the later kind.
        {"bzurnalas", "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, "
                      "bz_dok_nr, bz_idata, bz_ivede, bz_parh_id, bz_mokh_id) SELECT '9352004', 'J352-4', '20140320', "
                      "'241', 10, 0, N'D352', 'D352', '20140320 09:00', 'jolanta', (SELECT MIN(parh_id) FROM "
                      "pardavimai_h WHERE parh_patvirtinta = 1), (" + payment + ")"},
        journal("9352005", "J352-5", "bz_mokh_mokh_id", payment),
        // A second entry of the firm's last confirmed sale, under another number. The numbers of these
        // entries are not numerals, as some of the firm's own, so the journal counter stays below them.
        journal("9352007", "J352-7", "bz_parh_id", sale),
        receipt("9352001", 1, "100", "90", "0"),
        receipt("9352002", 1, "100", "60", "40"),
        receipt("9352003", 2, "100", "90", "0"),
        receipt("9352004", 1, "100", "0", "80"),
        {"nraktai", "UPDATE nraktai SET nr_reiksme = 9352100 WHERE nr_lentele IN ('bzurnalas', 'pos_h') "
                    "AND nr_reiksme < 9352100"},
    };
}

}  // namespace base
