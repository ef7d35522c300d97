#pragma once
// The catalogue name lookup `pav`: the text a person reads for a reference, by lookup kind and id.
// The kinds are one vocabulary shared by program code and by stored texts (through the function
// `pav` of the expression language).
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/expr/expr.h"
#include "toolkit/session.h"

namespace tk {

// The upgrade package carries the full lookup; the invoice export a copy whose `rek_auto` gives
// make, model and plate (the full lookup's `rek_auto1`) and which lacks `rek_auto1`,
// `rek_auto_vnr`, `rek_auto_knr` and `kln_saskaita`.
enum class PavVariant { upgrade, invoice_export };

// The result of an unknown kind or a failed query: 20 blanks.
inline constexpr std::string_view kPavUnknown = "                    ";

// Looks up the display value of one row. The kind is matched exactly, letter case included. The id
// (and the extra argument: "en" for the address kinds, "1" for the account kinds, a warehouse for
// `eka`) reach the server as bound parameters; an empty id finds no row. A row that does not exist
// gives the blank value of its column (blanks for a text, 0 for a number); an unknown kind runs no
// query and gives 20 blanks, as does a query that fails (after the SQL error dialog of `aa`).
// The caller's current cursor stays current and no result set is left open.
db::Value pav(Session& s, std::string_view kind, const db::Value& id, const db::Value& extra = db::Value(),
              PavVariant variant = PavVariant::upgrade);

// Registers `pav(kind, id[, extra])` in a function table of the expression language.
void add_pav(Functions& table, Session& s, PavVariant variant = PavVariant::upgrade);

// Every kind the variant knows, in no particular order.
std::vector<std::string> pav_kinds(PavVariant variant = PavVariant::upgrade);

}  // namespace tk
