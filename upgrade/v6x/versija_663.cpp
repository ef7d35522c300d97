// The closing repair of POS receipts again, and an advance invoice of a customer order.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_663(Step& s) {
    s.begin("2021.01.05");
    v647::pos_receipt_closing(s);
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf6", "Užsakymo išankstinė sąskaita faktūra");
}

}  // namespace upgrade
