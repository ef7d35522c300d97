// The owner column of templates, and a customer's letter about unpaid invoices under that
// customer's name.
#include <string>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_530(Step& s) {
    s.begin("2017.10.17");
    s.add_column("sablonai", "sab_savininkas", "char(30)", "''");
    // The firm the letter was made for is the installation's setting; without it the letter stands
    // as a template of no owner.
    const std::string owner = s.installation_setting("[ATNAUJINIMAS]", "at_pskolos8_savininkas");
    tk::prideti_sab(s, "at_pskolos", "at_pskolos8", "Laiškas klientui dėl neapmokėtų sąskaitų", tk::trim(owner));
}

}  // namespace upgrade
