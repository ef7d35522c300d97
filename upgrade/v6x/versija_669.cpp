// The mandatory flag of a product, the web-shop number of a customer order, the customer-order
// procedure and the summary by counterparty.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_669(Step& s) {
    s.begin("2021.03.01");
    s.add_column("prekes", "pre_privaloma", "int", "0", {.table_test = false});
    s.add_index("prekes", "pre_privaloma");
    s.add_column("uzsakymaip_h", "uzsph_web_nr", "char(20)", "''");
    s.add_index("uzsakymaip_h", "uzsph_web_nr");
    s.run_script("\\sql\\p_uzsakp1_sukurti_669.sql");
    tk::prideti_sab(s, "at_kontr_analitine", "xls_at_kontr_analitine1", "Suvestinė pagal kontrahentus (Excel)");
}

}  // namespace upgrade
