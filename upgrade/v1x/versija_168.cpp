// The reservations of the documents unconfirmed at upgrade time; one more default customer of
// employees.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_168(Step& s) {
    s.begin("2010.11.18");
    tk::ideti_likp_tmp(s);
    s.add_column("darbuotojai", "dar_kln_id_paies", "char(10)", {});
    s.add_index("darbuotojai", "dar_kln_id_paies");
    s.add_foreign_key("darbuotojai", "dar_kln_id_paies", "klientai", "kln_id");
}

}  // namespace upgrade
