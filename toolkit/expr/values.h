#pragma once
// Small value helpers shared by the journal postings, the price fixers, the invoice export and a
// few migration steps: list membership, VAT, the open-period test and adding a percentage.
// Money stays exact: the arithmetic is on db::Decimal, rounding half away from zero.
#include <string_view>

#include "platform/db/decimal.h"
#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk {

// True when the value matches an item of the comma-separated list. An empty value or list (null,
// blank text, the number 0) gives false; a number counts as its text rounded to a whole number;
// every blank is removed from both. Mode 1 tests whether the value begins with an item (so an empty
// item matches every value); any other mode, or none, whether it equals one. The whole list is
// read, however long.
bool inline1(const db::Value& value, const db::Value& list, const db::Value& mode = db::Value());

// The amount with VAT added (sign "+": amount × (1 + rate/100)) or taken out (sign "-":
// amount / (1 + rate/100)), rounded to 6 decimals; any other sign gives the amount unchanged and
// unrounded. Throws std::domain_error for a rate of -100 with sign "-".
db::Decimal pvm(const db::Decimal& amount, const db::Decimal& rate, std::string_view sign);
// The same for values: a null amount or rate gives null.
db::Value pvm(const db::Value& amount, const db::Value& rate, const db::Value& sign);

// The amount increased by the percentage: amount + amount × percentage / 100, unrounded.
db::Decimal proc(const db::Decimal& amount, const db::Decimal& percentage);
// The same for values: a null amount or percentage gives null.
db::Value proc(const db::Value& amount, const db::Value& percentage);

// True when the date lies in an accounting period of `periodai` that is open (per_nuo <= date <=
// per_iki, per_uzdarytas = 0). A failing query shows the SQL error dialog and gives false. The
// caller's current cursor stays current and no result set is left open.
bool data1(Session& s, const db::Date& date);

}  // namespace tk
