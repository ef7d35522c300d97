// The goods issued and the balance sheet in short as spreadsheets; the customer's sale type again.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_764(Step& s) {
    s.begin("2023.04.05");
    tk::prideti_sab(s, "pardk_dok", "xls_pardk_dok3", "Išduotų prekių sąrašas (Excel)");
    s.run_script("\\sql\\f_uzsak_operac_763.sql");
    v7::customer_sale_type(s);
    tk::prideti_sab(s, "at_balansas", "xls_at_tbalansas", text::kShortBalanceSheet);
}

}  // namespace upgrade
