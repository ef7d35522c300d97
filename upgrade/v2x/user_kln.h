#pragma once
// The table `user_kln` of the clients each user may see.
#include "upgrade/step/step.h"

namespace upgrade {

// Creates `user_kln` with its key, indexes and foreign keys when it is missing, fills it with one
// row for every pair of a user and a client (both client columns the client's id, entered at the
// workstation's date at midnight by the login running the upgrade) and sets `para_105` to 3. A
// `user_kln` that exists is left as it is. Gives true when the table was missing.
bool create_user_kln(Step& s);

}  // namespace upgrade
