// The debit note of a purchase return and a service invoice without product codes, with their
// stored texts.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

void versija_194(Step& s) {
    s.begin("2011.03.28");
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok1", "Debetinė sąskaita");
    write_texts(s, "pirkg_dok", "pirkg_dok1", 1, {text::kPaymentAccountLine});
    tk::prideti_sab(s, "serv_dok", "serv_sf16", "Serviso PVM sąskaita faktūra be prekių kodų");
    write_texts(s, "serv_dok", "serv_sf16", 0, {text::kPaymentTermLines, text::kPaymentAccountLine});
}

}  // namespace upgrade
