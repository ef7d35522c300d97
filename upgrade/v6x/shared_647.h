#pragma once
// What several steps of versions 6.47 to 6.99 run alike: the quantity repairs, the purge of sales
// without a warehouse and the warehouse codes of 6.48 to 6.50, the FIFO recompute of one product,
// the closing repair of POS receipts of 6.62 and 6.63, the payment operation of 6.75 and 6.76, the
// POS account fill of 6.98 and 6.99, and the registrations a later step repeats.
#include <string>
#include <string_view>

#include "platform/db/value.h"
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade::v647 {

// `p_fifas1` from the beginning up to the day of the run, the full recompute (mode 1).
void fifo_from_start(Step& s, const db::Value& product);

// Purchase lines without a quantity take the purchased one; relations of norm 0 get 1; lines that
// hang under another line get the norm of a relation that names their product (null where none does).
void quantity_repairs(Step& s);

// Deletes the sales that have no warehouse with their lines: every reference to them is cleared
// first and the FIFO of their products recomputed.
void purge_sales_without_warehouse(Step& s);

// The warehouse codes of sales, service orders, purchases, sale returns and purchase returns take
// the catalogue's letter case.
void align_warehouse_codes(Step& s);

// The promotion line of a price tag, its index and its key.
void price_tag_promotion(Step& s);

// Everything 6.49 does after its banner, which 6.50 does again.
void sales_without_warehouse(Step& s);

// The closing statements of the POS receipt repair (6.62, again 6.63).
void pos_receipt_closing(Step& s);

// Payments without an operation get operation 20 (6.75, again 6.76), then the purchase average.
void payment_operation_20(Step& s);

// The main account of POS receipts without one (6.98, again 6.99).
void pos_main_account(Step& s);

// The five item and sale lists of 6.65 (again 6.66; the first four first by 6.64).
void templates_664(Step& s, bool with_english_list);

// The detailed sales report as a spreadsheet (6.57, again 6.58).
inline void detailed_sales_report(Step& s) {
    tk::prideti_sab(s, "at_ppvm", "xls_ppvm3", text::kDetailedSalesReportSpreadsheet);
}
// The write-off act of spare parts (6.67, again 6.68).
inline void spare_parts_write_off(Step& s) { tk::prideti_sab(s, "nuras_dok", "nur_aktas6", text::kSparePartsWriteOffAct); }
// The four service-order documents of 6.73, again 6.74, granted to nobody.
inline void service_order_documents(Step& s) {
    tk::prideti_sab(s, "serv_dok", "serv_sf38", text::kServiceOrderInvoice38, {}, 1);
    tk::prideti_sab(s, "serv_dok", "serv_sf39", text::kServiceOrderInvoiceDiscount39, {}, 1);
    tk::prideti_sab(s, "serv_dok", "serv_dok15", text::kServiceOrderAcceptanceAct, {}, 1);
    tk::prideti_sab(s, "serv_dok", "serv_dok16", text::kServiceOrderCompletionAct, {}, 1);
}
// The advance invoice (6.77, again 6.78).
inline void advance_invoice(Step& s) { tk::prideti_sab(s, "pardk_dok", "pardk_sf10", text::kAdvanceInvoice10); }
// The invoice with bar codes and expiry dates (6.98, again 6.99).
inline void invoice_with_barcodes(Step& s) { tk::prideti_sab(s, "pard_dok", "pard_sf88", text::kInvoiceWithBarcodeAndExpiry); }

// The script of the purchase average with VAT that 6.72 brought (run again by 6.75 and 6.76).
inline constexpr const char* kPurchaseAverage672 = "\\sql\\f_pirkp_vid_672.sql";
// The FIFO procedure of 6.53 (run again by 6.54 and 6.57).
inline constexpr const char* kFifo653 = "\\sql\\p_fifas1_653.sql";
// The two customer-order procedures of 6.92 (run again by 6.93).
inline void order_procedures_692(Step& s) {
    s.run_script("\\sql\\p_uzsakp1_sukurti_692.sql");
    s.run_script("\\sql\\p_uzsakp3_sukurti_692.sql");
}

}  // namespace upgrade::v647
