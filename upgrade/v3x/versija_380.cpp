// An invoice in English made for one customer.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_380(Step& s) {
    s.begin("2014.12.22");
    tk::prideti_sab(s, "pard_dok", "pard_sf51", "Sąskaita faktūra anglų kalba (individuali)");
}

}  // namespace upgrade
