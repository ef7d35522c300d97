// A second English invoice with its footnotes, and the issued goods.
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// Two footnotes, an empty line between them.
constexpr const char* kFootnotes =
    "* In case of late payment, default interest of 0.02 % of the invoice total is charged for each day of delay.\n"
    "\n"
    "* The goods are supplied at the 0 % VAT rate to another EU Member State.";

}  // namespace

void versija_370(Step& s) {
    s.begin("2014.09.26");
    tk::prideti_sab(s, "pard_dok", "pard_sf50", "Sąskaita faktūra anglų kalba (2)");
    write_template_text(s, "sab_text0", "pard_dok", "pard_sf50", kFootnotes);
    tk::prideti_sab(s, "at_pard_isd", "at_pard_isd1", "Išduotos prekės");
}

}  // namespace upgrade
