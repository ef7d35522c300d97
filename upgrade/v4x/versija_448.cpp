// The packaging-weight reports of 4.47 again, the copy and blind-copy lists of branch mail, and the
// label of an IT service order.
#include "toolkit/templates.h"
#include "upgrade/v4x/packaging_weights_447.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_448(Step& s) {
    s.begin("2016.03.24");
    packaging_weights_447(s);
    // What the debt mailer puts on every reminder as its copies.
    for (const char* column : {"fil_cc", "fil_bcc"}) s.add_column("filialai", column, "char(80)", "('')");
    tk::prideti_sab(s, "servit_dok", "lipdukas2_51x39", text::kItServiceLabel51x39);
}

}  // namespace upgrade
