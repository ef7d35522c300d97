// Two VAT invoices of a sale, one of them in Lithuanian and English with its notes on late payment
// and on the 0 % rate.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kLatePayment =
    "* Už kiekvieną pavėluotą apmokėti dieną pirkėjas moka 0,02 % sąskaitos sumos dydžio delspinigius.\r"
    "* For each day of late payment the buyer shall pay a penalty of 0.02 % of the invoice amount.";
constexpr const char* kZeroRate =
    "* Taikomas 0 % PVM tarifas: prekės tiekiamos į kitą ES valstybę narę pagal Direktyvos 2006/112/EB "
    "138 straipsnio 1 dalį.\r"
    "* 0 % VAT rate applied: the goods are supplied to another EU member state under Article 138(1) of "
    "Directive 2006/112/EC.";

}  // namespace

void versija_738(Step& s) {
    s.begin("2022.10.13");
    tk::prideti_sab(s, "pard_dok", "pard_sf91", "PVM sąskaita faktūra lietuvių ir anglų kalbomis");
    // Every template of the layout gets both notes on every run, whatever its title.
    s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf91'",
           {{"t", std::string(kLatePayment)}});
    s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf91'",
           {{"t", std::string(kZeroRate)}});
    tk::prideti_sab(s, "pard_dok", "pard_sf90", "PVM sąskaita faktūra (be logotipo)");
}

}  // namespace upgrade
