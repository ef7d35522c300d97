// The cash-register payment and item reports once more, the cost-price function of inventory
// issues again, the cash book as a spreadsheet and an English service invoice.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_398(Step& s) {
    s.begin("2015.05.29");
    tk::prideti_sab(s, "op_pos2", "op_pos2", text::kCashRegisterPaymentsByDay);
    tk::prideti_sab(s, "prekes", "xls_pre2", text::kItemsWithPricesAndStock);
    s.run_script("sql\\f_invent_out_savik_396.sql");
    tk::prideti_sab(s, "kasa", "xls_kasa_zurnalas", text::kCashBookSpreadsheet);
    tk::prideti_sab(s, "serv_dok", "serv_sf27", text::kEnglishServiceInvoice2);
}

}  // namespace upgrade
