#pragma once
// A database's contents in a form in which two runs of the same steps compare line by line: the
// schema (as the schema-effect lines of every table, see schema.h), then each table's rows, sorted.
//
// What two runs of the same steps cannot share is left out or put in a form both share: an identity
// value is left out of its row, and a column that refers to an identity column (by a declared
// foreign key, or by its name ending in "_" and the identity column's name, as `repu_sab_id` refers
// to `sab_id`) shows what the row it refers to holds (as a hash) in place of its number, so that the
// numbers a rolled-back insert used up, or inserts made in another order, make no difference;
// date-times of `today` are shown as "<today>"; the unique text ids a run makes ("_" and nine
// upper-case letters or digits) as "<id>". The host's record table is left out.
#include <string>

#include "platform/db/connection.h"

namespace upgrade::testing {

// `today` as the date-times' text begins (yyyy.mm.dd); empty: none is masked.
std::string database_contents(db::Connection& c, const std::string& today);

// Today's date on this machine as the date-times' text begins (yyyy.mm.dd), for `today` above.
std::string today_text();

}  // namespace upgrade::testing
