#pragma once
// The cash-register payment and item reports, the cost-price function of inventory issues, the
// cash book as a spreadsheet and the second English service invoice: what step 3.98 registers and
// runs, and step 3.99 once more (adding nothing where 3.98 has run).
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

inline void cash_reports(Step& s) {
    tk::prideti_sab(s, "op_pos2", "op_pos2", text::kCashRegisterPaymentsByDay);
    tk::prideti_sab(s, "prekes", "xls_pre2", text::kItemsWithPricesAndStock);
    s.run_script("sql\\f_invent_out_savik_396.sql");
    tk::prideti_sab(s, "kasa", "xls_kasa_zurnalas", text::kCashBookSpreadsheet);
    tk::prideti_sab(s, "serv_dok", "serv_sf27", text::kEnglishServiceInvoice2);
}

}  // namespace upgrade
