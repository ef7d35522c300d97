// The cost-price flag of users, the VAT invoice spreadsheet on the cash-sale screen, an invoice in
// English with its thank-you line, and the postal code and country of warehouses.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {
constexpr const char* kThanks = "Thank you for your purchase. We look forward to serving you again.";
}

void versija_356(Step& s) {
    s.begin("2014.05.19");
    s.add_column("useriai", "user_savikaina", "int", "1");
    tk::prideti_sab(s, "pardk_dok", "xls_pard_dok2", "PVM sąskaita faktūra (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf46", "Sąskaita faktūra (anglų k.)");
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf46'",
           {{"text", std::string(kThanks)}});
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("sandeliai", "san_indeksas", "char(20)", "''", {.fill_nulls = false}))
            s.exec_unchecked("UPDATE sandeliai SET san_indeksas = '' WHERE san_indeksas IS NULL");
    });
    s.add_column("sandeliai", "san_sal_id", "int", "", {.fill_nulls = false});
    s.add_index("sandeliai", "san_sal_id");
    s.add_foreign_key("sandeliai", "san_sal_id", "salys", "sal_id", {.name = "FK_sandeliai_salys_san_sal_id"});
}

}  // namespace upgrade
