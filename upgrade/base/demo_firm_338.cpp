// Rows of the demo firm that the steps of versions 3.38 to 3.43 convert: entries of the old journal
// whose payment rows lack the customer: one whose payment row with a customer gives it to the
// others, and one where only a row outside the payment carries a customer.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// One journal row of a payment entry: id, entry number, account, debit, credit, customer (a SQL
// expression or NULL) and whether it belongs to the payment.
std::string row(const char* id, const char* nr, const char* spl, const char* debit, const char* credit,
                const char* kln, bool payment) {
    return std::string("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, "
                       "bz_kln_id, bz_dok_nr, bz_mokh_id, bz_idata, bz_ivede) VALUES ('") +
           id + "', '" + nr + "', '20250312', '" + spl + "', " + debit + ", " + credit + ", N'Apmokėjimas', " + kln +
           ", 'M341', " + (payment ? "(SELECT MIN(mokh_id) FROM mokejimai_h)" : "NULL") + ", '20250312 10:00', 'jolanta')";
}

}  // namespace

std::vector<DemoStatement> demo_rows_338_343(int) {
    const char* customer = "(SELECT MIN(kln_id) FROM klientai)";
    const char* other = "(SELECT MAX(kln_id) FROM klientai)";
    std::vector<DemoStatement> out;
    // The first payment row names the customer; the second lacks it; a row outside the payment
    // lacking it too stays as it is.
    out.push_back({"bzurnalas", row("9341001", "M341-1", "271", "30.00", "0", customer, true)});
    out.push_back({"bzurnalas", row("9341002", "M341-1", "241", "0", "30.00", "NULL", true)});
    out.push_back({"bzurnalas", row("9341003", "M341-1", "500", "0", "0", "NULL", false)});
    // Only a row outside the payment carries a customer: the payment row keeps none.
    out.push_back({"bzurnalas", row("9341004", "M341-2", "272", "45.00", "0", other, false)});
    out.push_back({"bzurnalas", row("9341005", "M341-2", "241", "0", "45.00", "NULL", true)});
    // The journal's counter gives out keys above these.
    out.push_back({"nraktai", "UPDATE nraktai SET nr_reiksme = 9341100 WHERE nr_lentele = 'bzurnalas' AND nr_reiksme < 9341100"});
    return out;
}

}  // namespace base
