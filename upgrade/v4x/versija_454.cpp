// A remark on write-off lines, and the quotation.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_454(Step& s) {
    s.begin("2016.05.03");
    s.add_column("nurasymai_d", "nurd_pastaba", "char(80)", "('')");
    tk::prideti_sab(s, "pardk_dok", "pardk_isd6", text::kQuotation);
}

}  // namespace upgrade
