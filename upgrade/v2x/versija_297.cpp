// The FR0420 tax declaration form, and a document number on the client card.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_297(Step& s) {
    s.begin("2012.12.31");
    tk::prideti_sab(s, "pard_dok", "pard_fr0420", "Deklaracija FR0420");
    tk::prideti_sab(s, "pardk_dok", "pard_fr0420", "Deklaracija FR0420 (konsignacija)");
    // A character column keeps ' ' as the empty text, so the default is the fill.
    s.add_column("klientai", "kln_dok_nr", "char(80)", "' '", {.table_test = false});
}

}  // namespace upgrade
