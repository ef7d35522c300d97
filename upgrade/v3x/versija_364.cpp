// Nothing beyond the preamble: the journal-number pool pruned and the service items out of FIFO.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_364(Step& s) { s.begin("2014.09.02"); }

}  // namespace upgrade
