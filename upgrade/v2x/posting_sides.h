#pragma once
// The debit/credit sides of posting templates under the standard rule: on a template's header
// line (aopd_hiddet 1) an amount of zero or more goes to the debit and a negative one to the
// credit; on the postings of its lines (aopd_hiddet 2) the reverse.
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

// Sets the sides of the header and line rows of each template, in order, on every run (a side
// changed by hand goes back); rows of another aopd_hiddet and other templates stay as they are.
void set_standard_sides(Step& s, const std::vector<std::string_view>& templates);

}  // namespace upgrade
