#pragma once
// The data of one service invoice: the order with its partners, the firm's and the customer's
// details, the issuer, the VAT-rate text, the invoice lines (cursor `v_servisas_d`) and the totals
// by the rounding mode `para_6` (cursor `c_suma_pard` and the variables vvv1 .. vvv9). These names
// are what the report layouts and the stored template texts read, so they never change.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/result.h"
#include "toolkit/expr/expr.h"
#include "toolkit/session.h"

namespace invoice {

inline constexpr const char* kLinesCursor = "v_servisas_d";
inline constexpr const char* kTotalsCursor = "c_suma_pard";

// A rounding mode outside 1 to 4: there is no rule for the totals.
struct BadRoundingMode : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// One invoice line as the totals read it.
struct TotalsLine {
    db::Decimal q;       // serd_kiekis
    db::Decimal r{1};    // serd_kursas
    db::Decimal n, g;    // serd_pard, serd_pardp
    db::Decimal nl, gl;  // serd_pard_k, serd_pardp_k
    db::Decimal vat;     // serd_pvm, percent
    db::Decimal weight;  // q times the unit or package weight, to 3 decimals
};

struct Totals {
    db::Decimal vvv1, vvv2, vvv3, vvv4, vvv5, vvv4a, vvv5a, vvv4b, vvv5b, vvv7, vvv9;
};

// The sums of the lines by the rounding mode (1 to 4; throws BadRoundingMode otherwise), with the
// order's percentage, the EUR rate and the quantity decimals `para_1`.
Totals sum_totals(const std::vector<TotalsLine>& lines, int mode, const db::Decimal& order_percent,
                  const db::Decimal& eur_rate, int quantity_decimals);
// The totals as the invoice prints them: the amounts to cents, and for a customer who pays no VAT
// each gross total equal to its net twin.
Totals final_totals(const Totals& summed, bool customer_pays_no_vat);

// A line's discount percent to 4 decimals against its list price: net prices unless `gross`, 0 when
// a price it divides by or starts from is 0.
db::Decimal line_discount(const db::Value& pard, const db::Value& pardp, const db::Value& pard_k,
                          const db::Value& pardp_k, const db::Value& kursas, bool gross);

// What one run reads once instead of once per order: the firm's details and the accounts it shows
// on invoices, the issuer, the branches by warehouse and the EUR rate by date. A failed read of the
// firm, the accounts, the issuer or a branch is not kept, so the next order reads it again.
struct RunCache {
    std::optional<db::ResultSet> firm, accounts, issuer;
    std::map<std::string, db::ResultSet> branches;
    std::map<int64_t, db::Value> eur_rates;  // by the day number of the order's date
};

// Gathers the invoice data of the order whose row is loaded into `vars`: every read goes through
// the SQL check, and a failed or empty read leaves empty values. Needs `para_1`, `para_6`,
// `para_37` and `system_user` visible in `vars`, and `kursas` and the general functions in `fns`.
// Throws BadRoundingMode for a rounding mode outside 1 to 4.
void gather_order(tk::Session& s, tk::Variables& vars, const tk::Functions& fns, RunCache& cache);

}  // namespace invoice
