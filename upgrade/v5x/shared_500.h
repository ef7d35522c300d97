#pragma once
// What several steps of versions 5.00 to 5.30 run or register alike: the registrations a later step
// repeats (adding nothing where the earlier one ran) and the advance date repair of 5.17 to 5.19.
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade::v5 {

// The FIFO procedure of 5.12, run again by 5.13.
inline constexpr const char* kFifo512 = "\\sql\\p_fifas1_512.sql";

// The service invoice with its work in one line (5.12, again 5.13).
inline void service_invoice_work_in_one_line(Step& s) {
    tk::prideti_sab(s, "serv_dok", "serv_sf29a", text::kServiceInvoiceWorkInOneLine);
}

// The customer's turnover sheet of the chart of accounts (5.17, again 5.18).
inline void chart_turnover_sheet_own(Step& s) {
    tk::prideti_sab(s, "at_spl_info", "at_spl_info3", text::kChartTurnoverSheetOwn);
}

// The three templates of 5.23, registered again by 5.24.
inline void templates_523(Step& s) {
    tk::prideti_sab(s, "serv_dok", "serv_sf34", text::kServiceInvoiceDiscountNote);
    tk::prideti_sab(s, "pardk_dok", "pardk_isd8", text::kConsignmentGoodsInStock);
    tk::prideti_sab(s, "at_pard1", "at_pard4", text::kSoldGoodsTurnoverAndProfit);
}

// An advance that belongs to a sale or a purchase takes the date of its document, on every run. An
// advance or a document without a date, or whose document is gone, keeps its own.
inline void advance_dates(Step& s) {
    s.say("tikrina pirkimo ir pardavimo avanso ivedimo data");
    s.exec("UPDATE mok_avansas SET mav_data = h.parh_data FROM mok_avansas JOIN pardavimai_h h ON h.parh_id = "
           "mok_avansas.mav_parh_id WHERE mok_avansas.mav_data <> h.parh_data");
    s.exec("UPDATE mok_avansas SET mav_data = h.pirh_data FROM mok_avansas JOIN pirkimai_h h ON h.pirh_id = "
           "mok_avansas.mav_pirh_id WHERE mok_avansas.mav_data <> h.pirh_data");
}

}  // namespace upgrade::v5
