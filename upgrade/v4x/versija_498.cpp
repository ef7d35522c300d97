// The turnover of sold goods, the act of services rendered and two invoices with discount as
// templates, the item list with sales and suppliers; the act's body and the invoice's heading.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kServicesActText =
    "<*m.rek_pav*>, įmonės kodas <*m.rek_kodasi*>, toliau vadinama paslaugų teikėju, suteikė klientui <*m.kln_pav*>, "
    "toliau vadinamam paslaugų pirkėju, automobilio remonto paslaugas automobiliui <*m.parh_pastaba*>.\n"
    "Paslaugų pirkėjas neturi pretenzijų dėl to, kaip paslaugų teikėjas įvykdė savo įsipareigojimus.";
constexpr const char* kDiscountInvoiceHeading =
    "AUTOMOBILIŲ REMONTAS * ATSARGINĖS DALYS * TECHNINĖ PRIEŽIŪRA * PADANGŲ SERVISAS";

// The stored text of every template of a form and report, whatever its title; on every run.
void stored_text(Step& s, const char* report, const char* text) {
    s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = ?r",
           {{"t", std::string(text)}, {"r", std::string(report)}});
}

}  // namespace

void versija_498(Step& s) {
    s.begin("2017.01.24");
    tk::prideti_sab(s, "at_pard12", "xls_pard12", "Parduotų prekių apyvarta (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_dok5", "Atliktų paslaugų perdavimo ir priėmimo aktas");
    stored_text(s, "pard_dok5", kServicesActText);
    tk::prideti_sab(s, "pard_dok", "pard_sf67", "PVM sąskaita faktūra su nuolaida ir veiklos sritimis");
    stored_text(s, "pard_sf67", kDiscountInvoiceHeading);
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok6", "PVM sąskaita faktūra su nuolaida (Excel)");
    tk::prideti_sab(s, "prekes", "xls_pre8", "Prekių sąrašas su likučiais, pardavimais, pirkimais ir tiekėjais (Excel)");
}

}  // namespace upgrade
