#pragma once
// Print templates and the rights query behind their grants.
#include <string>
#include <string_view>

#include "toolkit/session.h"

namespace tk {

// The rights string given when the server function knows no answer (or cannot be asked).
inline constexpr std::string_view kDefaultRights = "1100000000";

// Registers a print template unless one with this form id, report id and title exists, and grants
// it to every user whose rights on `sp_mod` start "11" (unless `no_grant` is non-zero). Adds the
// owner column `sab_savininkas` to `sablonai` first when it is missing.
void prideti_sab(Session& s, std::string_view form_id, std::string_view report_id, std::string_view title,
                 std::string_view owner = {}, int no_grant = 0);

// The user's ten-character rights string for a right, from the server function `f_teises`;
// "1100000000" when it gives null or nothing, or when no connection is open (then nothing is sent).
std::string teises1(Session& s, std::string_view login, std::string_view right_id);

// Grants every template of `sablonai` to one user; true when the statement failed (after its dialog).
bool user_sablonai(Session& s, std::string_view login);

}  // namespace tk
