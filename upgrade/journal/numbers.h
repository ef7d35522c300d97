#pragma once
// The lines of a payment as the number texts and the payment posting read them.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/session.h"
#include "upgrade/journal/amounts.h"

namespace journal::detail {

struct PaymentLine {
    int64_t id = 0;
    db::Value account, number, client, object;  // client: that of the paid document, null when none
    int64_t operation = 0;
    Decimal income, expense, settled;
};

// The payment's lines in the order of their ids, each with the client of the document it pays;
// nullopt when the read failed.
std::optional<std::vector<PaymentLine>> read_payment_lines(tk::Session& s, const db::Value& mokh_id);

// The query of read_payment_lines (parameter ?id) and the lines of its result.
std::string payment_lines_sql();
std::vector<PaymentLine> payment_lines_of(const db::ResultSet& r);
// mokd_dok_nr over lines already read.
std::string line_numbers(const std::vector<PaymentLine>& lines, const db::Value& account, const db::Value& client);
// doknr over lines already read.
std::string side_numbers(const std::vector<PaymentLine>& lines, int mode);

// Compares two key values as the server does: trailing blanks and ASCII letter case ignored.
bool same_key(const db::Value& a, const db::Value& b);

}  // namespace journal::detail
