// Invoices with several VAT rates, purchase acts, the imported and sold goods as a spreadsheet,
// and a note of service (repair) orders.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_430(Step& s) {
    s.begin("2015.11.25");
    tk::prideti_sab(s, "pard_dok", "pard_sf59", "PVM sąskaita faktūra su keliais PVM tarifais");
    tk::prideti_sab(s, "pardg_dok", "pardg_sf6", "Kreditinė PVM sąskaita faktūra su keliais PVM tarifais");
    tk::prideti_sab(s, "pirkk_dok", "pirkk_dok1", text::kReceivedGoodsAcceptanceAct);
    tk::prideti_sab(s, "pirk_dok", "pirk_dok4", "Prekių priėmimo-perdavimo aktas");
    tk::prideti_sab(s, "pirkk_dok", "pirkk_dok2", text::kGoodsReceivedReturnedBought);
    tk::prideti_sab(s, "pard_dok", "pard_sf60", "PVM sąskaita faktūra su gamintojo prekės kodu");
    tk::prideti_sab(s, "at_pard13", "xls_pard131", text::kImportedAndSoldGoodsSpreadsheet);
    // Only the column is probed: a database without the orders' table says so in a dialog.
    s.add_column("uzsakymaie_h", "uzseh_pastaba", "text", "", {.table_test = false});
}

}  // namespace upgrade
