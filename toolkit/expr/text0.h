#pragma once
// Placeholder expansion of stored texts: every "<*expression*>" of a text is replaced by the value
// of its expression, evaluated in the caller's scope. The one place where placeholders are
// understood, for the upgrade package and both batch programs alike.
#include <string>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/expr/expr.h"

namespace tk {

// The text a placeholder's value contributes: nothing for null and for empty values (blank text,
// 0, the empty date, false); a text trimmed of blanks on both sides; a date as yyyy.mm.dd; a
// date-time as yyyy.mm.dd hh:mm:ss; a number as 15 characters, right-aligned, rounded to 4
// decimals (longer only when it does not fit); nothing for any other value (true, a long-text
// field of the current cursor named directly).
std::string placeholder_text(const Evaluated& value);

// Expands the placeholders of a text. A null text gives ''; a text without "<*" comes back
// unchanged. An expression runs from its "<*" to the first "*>" after it, exactly as written;
// text that a value brings in is not expanded again. A placeholder whose expression cannot be
// evaluated contributes nothing and runs nothing; its failure is added to `problems` (when given)
// as "<*expression*>: what went wrong". A "<*" that no "*>" follows is kept as it stands,
// together with the rest of the text.
std::string text0(const db::Value& text, Scope& scope, const Functions& functions,
                  std::vector<std::string>* problems = nullptr);

}  // namespace tk
