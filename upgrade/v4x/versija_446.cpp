// A credit invoice, pro-forma and advance invoices, a profit and loss statement and the letters about
// unpaid invoices.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_446(Step& s) {
    s.begin("2016.03.09");
    layouts::register_all(s, {{"pardg_dok", "pardg_sf7", "Kreditinė PVM sąskaita faktūra (7)"},
                              {"pard_dok", "pard_sf62prof", "Išankstinė sąskaita faktūra (Proforma) lietuvių ir anglų kalbomis"},
                              {"pard_dok", "pard_sf62isankst", "Išankstinė sąskaita apmokėjimui"},
                              {"at_balansas", "at_pelno2", "Pelno (nuostolių) ataskaita"},
                              {"at_pskolos", "at_pskolos6", "Laiškas pirkėjui dėl neapmokėtų sąskaitų"},
                              {"at_pskolos", "at_pskolos6en", "Laiškas pirkėjui dėl neapmokėtų sąskaitų (anglų k.)"}});
}

}  // namespace upgrade
