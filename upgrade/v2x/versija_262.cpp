// Contract dates of customers and of purchase, sale and service-order headers, goods ordered by
// customers per item and the consignment handover act.
#include "upgrade/v2x/consignment_act.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_262(Step& s) {
    s.begin("2012.04.04");
    tk::prideti_sab(s, "at_pard9", "at_pard9a", "Pirkėjų užsakytos prekės (suminės)");
    tk::prideti_sab(s, "at_pard9", "xls_at_uzsakp1", "Pirkėjų užsakytos prekės (Excel)");
    // Tried also where the table is missing, so that the failure shows.
    for (auto [table, column] : {std::pair{"klientai", "kln_sut_data_tiek"}, {"klientai", "kln_sut_data_pirk"},
                                 {"pirkimai_h", "pirh_sut_data"}, {"pardavimai_h", "parh_sut_data"},
                                 {"servisas_h", "serh_sut_data"}})
        s.add_column(table, column, "datetime", {}, {.table_test = false, .fill_nulls = false});
    register_consignment_act(s);
}

}  // namespace upgrade
