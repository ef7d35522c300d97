// The amount due of POS receipts paid by card.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_249(Step& s) {
    s.begin("2012.01.23");
    // Receipts of every kind whose amount due was left 0 although a card paid them.
    s.exec("UPDATE pos_h SET posh_moketi = posh_kortele WHERE posh_moketi = 0 AND posh_kortele > 0");
}

}  // namespace upgrade
