// The customer card number with its index, and the rights to show suppliers and buyers.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_417(Step& s) {
    s.begin("2015.08.13");
    // Version 3.88 adds the column first; where it is missing still, its rows get the empty text.
    s.add_column("klientai", "kln_kortele", "varchar(25)", "' '", {.fill = "''"});
    s.add_index("klientai", "kln_kortele");
    s.register_right("kln_tiek", "Klientai->Rodyti tiekėjus", "kln", {.line = lines::kPridedamaTeise});
    s.register_right("kln_pirk", "Klientai->Rodyti pirkėjus", "kln", {.line = lines::kPridedamaTeise});
}

}  // namespace upgrade
