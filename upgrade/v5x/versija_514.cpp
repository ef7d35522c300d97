// Five price labels for the cash-register sale screen, and the cost object of a customer.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

struct Label {
    const char *report, *title;
};
constexpr Label kLabels[] = {
    {"predok_k2", "Kainos etiketė 7x3,5 cm su aprašymu"},
    {"predok_k12", "Kainos etiketė 5x3,5 cm su aprašymu"},
    {"predok_k5", "Kainos etiketė 7x3,5 cm su nuolaida"},
    {"predok_k2a", "Kainos etiketė 7x3,5 cm su aprašymu (2)"},
    {"predok_k6", "Kainos etiketė 7x3,5 cm su kaina A"},
};

}  // namespace

void versija_514(Step& s) {
    s.begin("2017.04.23");
    for (const Label& l : kLabels) tk::prideti_sab(s, "pardpos", l.report, l.title);
    // The customers there are carry no object (null).
    s.add_column("klientai", "kln_obj_id", "char(10)", "");
    s.add_index("klientai", "kln_obj_id");
    s.add_foreign_key("klientai", "kln_obj_id", "objektai", "obj_id");
}

}  // namespace upgrade
