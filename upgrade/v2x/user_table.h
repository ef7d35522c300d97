#pragma once
// Fields that steps add to the workstation's local table `user` (the server and database names,
// the folders and printers of the workstation).
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "upgrade/step/step.h"

namespace upgrade {

// A character field of `user` and the text every row gets when the field is added (empty: left blank).
struct UserField {
    std::string_view name;   // as the console line names it, e.g. "FOTO_KEL" or "prn_lipd"
    int width;
    std::string_view fill;
};

// Closes `user` where it is open, opens it for exclusive use and adds each missing field (names
// compared without regard to case) with its console line "Pridedamas laukas <name> lenteleje USER",
// then fills it. Each addition rewrites the table beside itself and replaces it only once complete,
// so a failure leaves the table as it was before that field. A table that is missing, broken or
// open elsewhere is shown in a dialog and nothing is changed. The table is closed again at the end.
void add_user_fields(Step& s, const std::vector<UserField>& fields);

// A one-digit number field of `user` and the value every row gets as it is added.
struct UserNumberField {
    std::string_view name;  // as the console line names it, e.g. "PARAL_1"
    db::Value fill;
};

// Closes `user` where it is open and opens it for exclusive use in the selected work area, where
// it stays open when this ends; then adds each missing field (names compared without regard to
// case) as numeric, width 1, no decimals, with its console line "Pridedamas laukas <name>
// lenteleje USER", every row getting the field's value in the same rewrite of the table (a failure
// leaves the table as it was before that field). A table that cannot be opened exclusively or
// altered goes to the host's error handling (throws).
void add_user_number_fields(Step& s, const std::vector<UserNumberField>& fields);

// The photo and temporary folder fields of the workstation.
void add_user_folder_fields(Step& s);
// The label printer field of the workstation.
void add_user_label_printer_field(Step& s);

}  // namespace upgrade
