// Nothing beyond the preamble: the journal-number pool pruned and the service items out of FIFO.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_363(Step& s) { s.begin("2014.09.01"); }

}  // namespace upgrade
