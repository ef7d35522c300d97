#pragma once
// Template titles that several steps of versions 1.69 to 1.99 register alike, and the writing of
// a template's stored texts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "upgrade/step/step.h"

namespace upgrade {

namespace text {
// The envelope of 162 by 229 mm, registered for sales and for customers.
inline constexpr std::string_view kEnvelope = "Vokas 162x229 mm";
// The price labels, each registered for three forms.
inline constexpr std::string_view kPriceLabel14x7 = "Kainos etiketė 14x7 cm";
inline constexpr std::string_view kPriceLabel7x35 = "Kainos etiketė 7x3,5 cm su aprašymu";
// The VAT invoice without the logo, registered for two forms.
inline constexpr std::string_view kInvoiceWithoutLogo = "PVM sąskaita faktūra be logotipo";
// The note that the VAT margin scheme applies, written into two invoices.
inline constexpr std::string_view kMarginSchemeNote =
    "Taikoma speciali PVM apmokestinimo schema pagal PVM įstatymo 106-110 straipsnius (maržos schema).";
// The payment term of an invoice (the customer's term in days, a whole number eight wide) and
// the interest for delay, two lines.
inline constexpr std::string_view kPaymentTermLines =
    "Apmokėti per <*str(m.kln_ap_term_pirk,8)*> d., jei sutartimi nenustatytas kitas terminas.\n"
    "Pavėlavus apmokėti, skaičiuojami 0,1% dydžio delspinigiai už kiekvieną uždelstą dieną.";
// The bank account line of three templates of one installation.
inline constexpr std::string_view kPaymentAccountLine =
    "Mokėti: AB SEB bankas, a/s LT127044000087654321, banko kodas 70440";
}  // namespace text

// Writes stored texts of every template of a form and report, from sab_text<first> on, in one
// statement; on every run, over whatever the installation made of them.
inline void write_texts(Step& s, std::string_view form, std::string_view report, int first,
                        const std::vector<std::string_view>& texts) {
    std::string sql = "UPDATE sablonai SET ";
    db::Params p;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string n = std::to_string(first + int(i));
        sql += (i ? ", " : "") + db::quote_ident("sab_text" + n) + " = ?t" + n;
        p.emplace_back("t" + n, std::string(texts[i]));
    }
    sql += " WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep";
    p.emplace_back("forma", std::string(form));
    p.emplace_back("rep", std::string(report));
    s.exec(sql, p);
}

}  // namespace upgrade
