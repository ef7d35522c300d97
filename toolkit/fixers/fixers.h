#pragma once
// The data fixers that migration steps call: price consistency and search keys, stock
// reservations and per-warehouse product rows, FIFO recomputes and purchase-price wrappers, the
// fiscal printer programming, order status, the chart-of-accounts merge and one screen setting.
// Every statement goes through the SQL check `aa`; a failure shows the SQL error dialog and the
// routine goes on unless a routine says otherwise.
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <string_view>

#include "platform/db/datetime.h"
#include "platform/db/decimal.h"
#include "platform/db/value.h"
#include "platform/fiscal/fiscal.h"
#include "toolkit/session.h"

namespace tk {

// --- Prices and search keys ----------------------------------------------------------------------

// Sets null prices of `prekes` and `likuciai` to 0, then re-derives the net or gross twin of the
// levels A, B and C from the master price of the price mode `para_6` of the session's settings
// (0 counts as 1; any other value, or none, only clears nulls). Only rows whose value would change
// are written, so a consistent database is read but not written.
void kaina_null(Session& s);

// A VAT-inclusive unit price rounded the way the price mode rounds it: the net result (gross = 0)
// or the VAT-inclusive one (gross = 1). A missing or zero quantity counts as 1. A price of 0, a
// mode outside 1..4 or a gross flag other than 0 and 1 gives 0. Sends nothing to the database.
db::Decimal apvalintikp(const db::Decimal& price, const db::Decimal& vat, int gross, int mode,
                        std::optional<db::Decimal> quantity = std::nullopt);

// The characters that `para_87` lists between its first and last character (UTF-8 characters);
// empty for a setting of fewer than three characters.
std::string removal_set(std::string_view para_87);

// Rebuilds `pre_paieska`, `pre_code_p` and `pre_gamkodas_p` of one product from its code, maker
// code, name and description with the characters of `para_87` removed. Writes nothing for an id
// that names no product (or a blank one). Leaves the product's cursor `c_pre_u999` open and
// current, as its callers expect. Gives true.
bool update_pre_paieska(Session& s, const db::Value& product_id);
// update_pre_paieska for every product, as one call per product would leave them, read in one query
// and written in statements of many rows (see update_rows: a row that fails shows its dialog alone).
// `each` is told the number of products and the position of each, in the order of their ids, as
// its key is made. Gives the number of products. `where`, when given, is a condition of the
// caller's own (no outside input) that limits the products to those it holds.
size_t update_pre_paieska_all(Session& s, const std::function<void(size_t count, size_t position)>& each = {},
                              std::string_view where = {});
// `text` trimmed, with every character (UTF-8) of `set` taken out: a search copy of a code.
std::string strip_removals(std::string_view text, std::string_view set);

// --- Stock reservations and per-warehouse rows ---------------------------------------------------

// Registers, through `p_likp`, a reservation for every line of every unconfirmed sale, service
// order, transfer and purchase return.
void ideti_likp_tmp(Session& s);
// Brings the quantity of every entered reservation of a sale or service line up to date and
// removes the other entered reservations of the same line and product.
void tvarkyti_likp(Session& s);
// Purges stale provisional reservations and those of service items, then re-registers the goods
// and tare lines of unconfirmed documents kind by kind and marks the kind's reservations entered.
void tvarkyti_likp1(Session& s);
// Rebuilds the `likuciai` rows of every product that has two rows for one warehouse. Prints
// "Tvarkomas failas LIKUCIAI (>1)" when there is any. Each product's rebuild is one transaction: a
// failing insert puts the product's old rows back and stops the routine.
void tvarkyti_likuciai(Session& s);
// Gives a product a `likuciai` row, with the catalogue's prices, in every warehouse where it has
// none. False as soon as an insert (or a read it needs) fails; true otherwise, also for an id
// that names no product (nothing is inserted for it).
bool f_pre_lik_ins(Session& s, const db::Value& product_id);
// Deletes reservations 50 days old or older and the unconfirmed document headers of that age that
// have no line.
void tvarkyti_nepatvirtintas_operacijas(Session& s);

// --- FIFO, purchase prices, fiscal printer, order status -----------------------------------------

// The from date that means "from the beginning of the product's history" (1900.01.01), bound as
// a date, so that the server takes it as it is rather than reading a text as a date on every call.
inline constexpr db::Date kFifoFromStart{1900, 1, 1};

// Runs `p_fifas1` from the beginning for every goods product.
void fix_118(Session& s);
// Runs `p_fifas1` from the beginning for the product of every sale layer whose sale line is gone,
// once per such layer.
void fifo_perskaiciavimas1(Session& s);

// The value of the server function of the same name for (date, product, warehouse); an empty
// warehouse is passed on as empty text. The cursor that was current on entry is current again.
// Null when the query fails (a wrong price of 0 is never made up) or the function gives null.
db::Value f_pirk_pask(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse = {});
db::Value f_pirkp_pask(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse = {});
db::Value f_pirk_vid(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse = {});

// Programs the FP-550 fiscal printer: creates its automation object and sends it `init`, `open`
// (port 1, "19200,n,8,1") and command 85, printing each call's result. `log`, when given, records
// the calls of the object created. An object that cannot be created is reported on the console.
void pos_programuoti(Session& s, std::shared_ptr<fiscal::CallLog> log = nullptr);

// Recomputes the status and the sold percentage of every customer order and production order that
// a line of the sale draws on.
void statusas_uzsakp(Session& s, const db::Value& sale_id);

// --- Chart of accounts and screen settings -------------------------------------------------------

// Merges the shipped local table `tmp\spl_new` into `splanas`: adds missing accounts and rewrites
// name, depth, parent, kind, type and flags of existing ones. A missing or broken table is reported
// in a notice and nothing is changed.
void spl_copy(Session& s);
// The same over `tmp\spl_new1`, rewriting only the type and the two flags of existing accounts.
void spl_copy1(Session& s);

// One per-user screen setting of the local table `system_p`. A logical value reads: gives the
// stored `reiksme`, adding the row with 0 or 1 when it is missing. A number writes it into the
// existing rows (none is added; object "nuo" at most 73049, "iki" at least -292558) and gives true.
// Empty form, object or user count as a single blank.
db::Value system_p(Session& s, std::string_view form, std::string_view object, std::string_view user,
                   const db::Value& value);

}  // namespace tk
