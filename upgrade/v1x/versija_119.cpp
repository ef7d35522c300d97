// Credit invoices of returns: the credit-invoice template and counter, the credit flag on both
// kinds of return, the two series settings, the right of the return documents and two functions.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_119(Step& s) {
    s.begin();

    tk::prideti_sab(s, "pardg_dok", "pardg_sf3", text::kCreditInvoice);

    // The counter starts at the greatest credit-note number in use, compared as numbers: in the
    // column's text order "9" comes after "10", and the next number handed out would be one that
    // has been issued already. Only numbers written as whole numbers count: one like "K-7" or
    // "12/1" cannot be the counter's, and must not keep the counter from being made. Blanks, and
    // no such number at all, give 0.
    const std::string counter = "pardavimaig_sf_nr";
    if (s.count("SELECT COUNT(*) FROM nraktai WHERE nr_lentele = ?k", {{"k", counter}}) == 0) {
        s.say(std::string(text::kAddCounter) + counter);
        s.exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) "
               "SELECT ?k, ISNULL(MAX(CASE WHEN LTRIM(RTRIM(pargh_sf_nr)) <> '' "
               "AND LTRIM(RTRIM(pargh_sf_nr)) NOT LIKE '%[^0-9]%' "
               "THEN CONVERT(bigint, LTRIM(RTRIM(pargh_sf_nr))) END), 0) FROM pardavimaig_h",
               {{"k", counter}});
    }

    // Every return there is now is a credit note (1); a return entered later without a value is not.
    for (auto [table, column] : {std::pair{"pardavimaig_h", "pargh_kg"}, {"pirkimaig_h", "pirgh_kg"}}) {
        s.add_column(table, column, "int", "0", {.fill = "1"});
        s.add_index(table, column);
    }

    // The series of credit invoices and of returns, each only while it is empty.
    for (auto [setting, value] : {std::pair{"para_29", "KSF"}, {"para_23", "GD"}})
        s.exec("UPDATE para SET " + db::quote_ident(setting) + " = ?v WHERE ISNULL(" + db::quote_ident(setting) +
                   ", '') = ''",
               {{"v", std::string(value)}});

    s.register_right("pardg_dok", "Pardavimų gražinimo -> Dokumentai", "pardg");

    s.run_script("\\sql\\f_nuras_savik_119.sql");
    s.run_script("\\sql\\f_nuras_119.sql");
}

}  // namespace upgrade
