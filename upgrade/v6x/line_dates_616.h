#pragma once
// The line date of the ten tables of stock lines (6.16, 6.17): the column and its fill from the
// header's date, one unit, in the run that adds it.
#include "upgrade/step/step.h"
#include "upgrade/v6x/shared_600.h"

namespace upgrade::v6 {

// Adds the line date of each table that has none, every line taking its header's date (null for a
// line whose header is gone). With `fill_missing`, the lines of a table that has its line date
// already and still carry none take their header's date; a line that carries one keeps it.
void line_dates(Step& s, bool fill_missing);

// The FIFO procedure of 6.16 and the ten line triggers of 6.16.
void fifo_and_line_triggers_616(Step& s);

}  // namespace upgrade::v6
