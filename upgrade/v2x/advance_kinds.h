#pragma once
// The payment posting templates of operations 15 and 16 merged into the advance kinds 14 and 13.
#include "upgrade/step/step.h"

namespace upgrade {

// Twelve updates of autooperacijos_h, none checked: a failure shows nothing and the next runs.
// The templates of kind 15 join kind 14 keeping their main flag; kas_avp, ban_avp and dar_avp of
// kind 14 stop being main; the templates of kind 16 join kind 13 as ones that are not main.
void merge_advance_kinds(Step& s);

}  // namespace upgrade
