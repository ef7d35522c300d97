// The invoice flag of purchases, sales and service orders, an English sales invoice, and the
// numbering functions of cash registers and invoices from their scripts.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// A document that already carries an invoice number is an invoice; a null number leaves the flag
// null.
void add_invoice_flag(Step& s, const char* table, const char* column, const char* number) {
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column(table, column, "int", "0", {.table_test = false, .fill_nulls = number == nullptr})) return;
        if (number) {
            std::string n(number), c(column), t(table);
            s.exec("UPDATE " + t + " SET " + c + " = 0 WHERE " + c + " IS NULL AND LTRIM(RTRIM(" + n + ")) = ''");
            s.exec("UPDATE " + t + " SET " + c + " = 1 WHERE " + c + " IS NULL AND LTRIM(RTRIM(" + n + ")) <> ''");
        }
    });
    s.add_index(table, column);
}

}  // namespace

void versija_391(Step& s) {
    s.begin("2015.03.10");
    tk::prideti_sab(s, "pard_dok", "pard_sf56", "PVM sąskaita faktūra anglų kalba (2)");
    add_invoice_flag(s, "pirkimai_h", "pirh_sf_poz", nullptr);
    add_invoice_flag(s, "pardavimai_h", "parh_sf_poz", "parh_sf_nr");
    add_invoice_flag(s, "servisas_h", "serh_sf_poz", "serh_sf_nr");
    s.run_script("sql\\f_eka_nr_391.sql");
    s.run_script("sql\\f_sf_pirk_nr_391.sql");
    s.run_script("sql\\f_sf_nr_391.sql");
}

}  // namespace upgrade
