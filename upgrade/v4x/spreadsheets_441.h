#pragma once
// The seven spreadsheet reports that step 4.41 registers and 4.42 registers again under the same
// titles, in their order.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"

namespace upgrade {

inline void register_spreadsheets_441(Step& s) {
    layouts::register_all(s, {{"at_buh_savik", "xls_buh_savik", text::kCostOfGoodsSpreadsheet},
                              {"at_ppvm", "xls_ppvm1", text::kIssuedInvoicesSpreadsheet},
                              {"prekes", "xls_pre4", text::kGoodsAtCostSpreadsheet},
                              {"at_tskolos", "xls_mok_prognoze", text::kOutgoingPaymentsForecast},
                              {"at_pskolos", "xls_ipl_prognoze", text::kIncomingPaymentsForecast},
                              {"at_pirk5", "xls_gavimai_es", text::kEuReceiptsSpreadsheet},
                              {"at_mok_pard", "xls_apmokejimu_statistika", text::kPaymentStatisticsSpreadsheet}});
}

}  // namespace upgrade
