// The consignment templates again and the VAT invoice in Lithuanian and English.
#include "upgrade/v2x/consignment_act.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_263(Step& s) {
    s.begin("2012.04.12");
    // versija_262 ends with this same call, so a database taken through both steps runs it twice.
    register_consignment_act(s);
    tk::prideti_sab(s, "pard_dok", "pard_sf28", "PVM sąskaita faktūra lietuvių ir anglų kalbomis");
    // Keyed by the same pair, pard_dok and pard_sf28, as the entry added above; a changed id has
    // to change in all three calls. The adjacent literals join into one string, so only the \r
    // parts the Lithuanian wording from the English.
    write_template_text(s, "sab_text0", "pard_dok", "pard_sf28",
                        "Pavėlavus apmokėti, už kiekvieną pavėluotą dieną skaičiuojami 0,05 % dydžio delspinigiai nuo "
                        "visos sąskaitos sumos.\r"
                        "In case of late payment, a penalty of 0.05 % of the invoice total is charged for each day of "
                        "delay.");
    // Goes to sab_text1 because sab_text0 already carries this layout's late-payment clause.
    write_template_text(s, "sab_text1", "pard_dok", "pard_sf28",
                        "0 % PVM tarifas taikomas prekėms, tiekiamoms į kitą ES valstybę narę pagal Direktyvos "
                        "2006/112/EB 138 straipsnio 1 dalį.\r"
                        "The 0 % VAT rate applies to goods supplied to another EU member state under Article 138(1) of "
                        "Directive 2006/112/EC.");
}

}  // namespace upgrade
