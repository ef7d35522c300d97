#pragma once
// Stored texts that steps write into print templates, and the sales invoice with payment terms
// that two steps register and fill alike.
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

// Writes a fixed text into one stored text (sab_text0 .. sab_text11) of every template of a form
// and report; on every run, over whatever the users made of it.
inline void write_template_text(Step& s, std::string_view column, std::string_view form, std::string_view report,
                                std::string_view text) {
    s.exec("UPDATE sablonai SET " + db::quote_ident(column) +
               " = ?text WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep",
           {{"text", std::string(text)}, {"forma", std::string(form)}, {"rep", std::string(report)}});
}

// The sales invoice made for one customer firm (form pard_dok, report pard_sf7), with its payment
// terms, the fixed euro rate and the firm's web address.
inline void register_invoice_with_terms(Step& s) {
    tk::prideti_sab(s, "pard_dok", "pard_sf7", text::kInvoiceWithTerms);
    write_template_text(s, "sab_text0", "pard_dok", "pard_sf7", text::kInvoiceWithTermsText0);
    write_template_text(s, "sab_text1", "pard_dok", "pard_sf7", text::kInvoiceWithTermsText1);
    write_template_text(s, "sab_text2", "pard_dok", "pard_sf7", text::kInvoiceWithTermsText2);
}

}  // namespace upgrade
