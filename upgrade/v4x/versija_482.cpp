// Clients get a gender code, 3 for every client there is.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_482(Step& s) {
    s.begin("2016.11.09");
    // The index belongs to the run that adds the column.
    if (s.add_column("klientai", "kln_lytis", "int", "3")) {
        s.say("Pridedamas lentelei indeksas klientai.kln_lytis");
        s.exec("CREATE INDEX kln_lytis ON klientai (kln_lytis)");
    }
}

}  // namespace upgrade
