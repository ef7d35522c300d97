// The stock fixer; the service order's VAT invoices, the second by its act of completed works with
// the text naming the works; goods issued.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

// The works the invoice is for, with the number of their act (the service order's contract number).
constexpr const char* kWorksByAct = "Už atliktus montavimo darbus pagal atliktų darbų aktą Nr. <*m.serh_sut_nr*>";

void versija_696(Step& s) {
    s.begin("2021.10.04");
    tk::tvarkyti_likuciai(s);
    tk::prideti_sab(s, "servm_dok", "serv_sf82", "Serviso užsakymo PVM sąskaita faktūra (82)");
    tk::prideti_sab(s, "servm_dok", "serv_sf83", "Serviso užsakymo PVM sąskaita faktūra pagal atliktų darbų aktą");
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_forma = 'servm_dok' AND sab_rep_reportas = 'serv_sf83'",
           {{"text", std::string(kWorksByAct)}});
    tk::prideti_sab(s, "pardk_dok", "pardk_isd11", "Išduotos prekės (11)");
}

}  // namespace upgrade
