// The number of a customer's individual-activity certificate; the inventory documents again and the
// import report by purchase invoices.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_317(Step& s) {
    s.begin("2013.03.28");
    s.add_column("klientai", "kln_indv_nr", "char(30)", "('')");
    tk::prideti_sab(s, "inventorizacija", "invent1", text::kInventoryDocuments);
    tk::prideti_sab(s, "at_pirk4", "at_pirk4b", "Importas pagal pirkimų sąskaitas");
}

}  // namespace upgrade
