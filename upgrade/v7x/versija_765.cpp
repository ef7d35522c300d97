// The balance sheet in short again.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_765(Step& s) {
    s.begin("2023.04.20");
    tk::prideti_sab(s, "at_balansas", "xls_at_tbalansas", text::kShortBalanceSheet);
}

}  // namespace upgrade
