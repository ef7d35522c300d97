#pragma once
// Helpers the fixers share: a query whose rows are taken out of the session (the caller's current
// cursor stays current), and the emptiness test of key values.
#include <optional>
#include <string_view>

#include "platform/db/result.h"
#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk::fixers {

// Sends a query through `aa` and gives its first result set; nullopt when the statement failed
// (the SQL error dialog has been shown). The cursor is closed again and the cursor that was
// current before is current again.
std::optional<db::ResultSet> select(Session& s, std::string_view sql, const db::Params& params = {},
                                    std::string_view cursor = "c_fix");

// Empty as the application tests a key: null, blank text, or the number 0.
bool empty_value(const db::Value& v);

}  // namespace tk::fixers
