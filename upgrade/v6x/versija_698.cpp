// A customer's debt in the books; POS receipts without a main account take their card's or third
// account; the invoice with bar codes and expiry dates.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_698(Step& s) {
    s.begin("2021.11.03");
    s.run_script("\\sql\\p_kln_buh_skola_698.sql");
    v647::pos_main_account(s);
    v647::invoice_with_barcodes(s);
}

}  // namespace upgrade
