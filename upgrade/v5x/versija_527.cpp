// The SMTP login of branches, which the debt mailer sends with, fifty characters wide.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_527(Step& s) {
    s.begin("2017.08.18");
    // Any other width, a longer one too, becomes 50; the default ' ' stays under its name, or comes
    // under the column's own where there was none. The default dropped, the alteration and the
    // default added again are one unit: an alteration that fails (a login longer than 50, a column
    // that is not there) leaves the column with its type and its default as they were, and a run
    // ended in between does it all again.
    s.unit([&] {
        s.change_width("filialai", "fil_smtp_user", 50, "varchar(50) COLLATE Lithuanian_CI_AS",
                       {.probe = WidthProbe::Chars, .default_again = "' '"});
    });
}

}  // namespace upgrade
