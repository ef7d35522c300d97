// The stock fixer; the branch of a customer.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_687(Step& s) {
    s.begin("2021.07.15");
    tk::tvarkyti_likuciai(s);
    // The branch is named by the branch's key, an integer: a key of another type could never be
    // declared as referring to it.
    s.add_column("klientai", "kln_fil_id", "int", "", {.fill_nulls = false});
    s.add_index("klientai", "kln_fil_id");
    s.add_foreign_key("klientai", "kln_fil_id", "filialai", "fil_id");
}

}  // namespace upgrade
