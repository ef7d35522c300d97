// Underpaid POS sale receipts take the cash of the purchase receipt that the register wrote beside
// them (or their amounts from their sale); then the amounts due and the cash of purchase receipts.
#include <cctype>
#include <string>

#include "platform/db/decimal.h"
#include "toolkit/text.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// The number after a receipt number: its value as a number plus one, without decimals, with
// leading zeros up to the length of the number as written ("0099" gives "0100").
std::string next_receipt_number(std::string_view written) {
    const std::string nr(tk::trim(written));
    // Reading stops at the first character that is not a digit, so "0012/A" counts as 12 and gives
    // "000013", padded to the six characters written. An empty number gives "1", and "99" grows to
    // "100".
    size_t i = 0;
    bool negative = false;
    if (i < nr.size() && (nr[i] == '-' || nr[i] == '+')) negative = nr[i++] == '-';
    long long value = 0;
    for (; i < nr.size() && std::isdigit(static_cast<unsigned char>(nr[i])); ++i) value = value * 10 + (nr[i] - '0');
    value = (negative ? -value : value) + 1;
    std::string out = std::to_string(value);
    if (out.size() < nr.size()) out.insert(0, nr.size() - out.size(), '0');
    return out;
}

// Null counts as zero, and two decimals keep a difference in the third or fourth from deciding a
// comparison.
db::Decimal cents(const db::Value& v) { return v.is_null() ? db::Decimal() : v.decimal().round(2); }

}  // namespace

void versija_662(Step& s) {
    s.begin("2020.12.28");
    s.say("");
    const db::ResultSet receipts = s.query(
        "SELECT posh_id, posh_nr, posh_eka_id, posh_idata, posh_parh_id, posh_moketi, posh_grynais FROM pos_h "
        "WHERE posh_tipas = 1 AND ROUND(posh_moketi, 2) > ROUND(posh_grynais + posh_kortele + posh_kreditu, 2)");
    const std::string n = std::to_string(receipts.rows.size());
    long long at = 0;
    for (const db::Row& r : receipts.rows) {
        ++at;
        const db::Value &id = r[0], &nr = r[1], &eka = r[2], &entered = r[3], &sale = r[4];
        // First search: purchase receipts of the same register entered from the moment of the sale
        // receipt up to 50 seconds later, both ends included.
        db::ResultSet found = s.query(
            "SELECT posh_id, posh_grynais FROM pos_h WHERE posh_tipas = 7 AND posh_eka_id = ?eka AND posh_grazinti > 0 "
            "AND posh_grynais > 0 AND posh_idata >= ?at AND posh_idata <= DATEADD(second, 50, ?at)",
            {{"eka", eka}, {"at", entered}});
        // Tried only when the time window held nothing, not when it held several. The upper time
        // limit goes, and the number must instead be the receipt's own or the next one: "0099"
        // also finds "0100".
        if (found.rows.empty()) {
            const std::string own(tk::trim(nr.is_null() ? std::string() : nr.text()));
            found = s.query(
                "SELECT posh_id, posh_grynais FROM pos_h WHERE posh_tipas = 7 AND posh_eka_id = ?eka AND posh_grazinti "
                "> 0 AND posh_grynais > 0 AND posh_idata >= ?at AND (posh_nr = ?nr OR posh_nr = ?next)",
                {{"eka", eka}, {"at", entered}, {"nr", own}, {"next", next_receipt_number(own)}});
        }
        // Two or more candidates count as no match, since nothing tells which one belongs to the
        // sale; such a receipt goes on to its sale below.
        const bool one = found.rows.size() == 1;
        if (s.session().env.console)
            s.session().console.progress({{10, n}, {25, std::to_string(at)}, {35, one ? "T" : "N"}});
        // With 20 due, 15 in cash and 5 on the purchase receipt, the cash becomes 20. The sale's
        // amounts are then not consulted, as they would overwrite this sum.
        if (one) {
            s.exec("UPDATE pos_h SET posh_grynais = posh_grynais + ?cash WHERE posh_id = ?id",
                   {{"cash", found.rows[0][1]}, {"id", id}});
            continue;
        }
        if (sale.is_null()) continue;
        const db::Value gross = s.scalar("SELECT parh_par_pardp FROM pardavimai_h WHERE parh_id = ?id", {{"id", sale}});
        if (gross.is_null()) continue;
        // The sale's total equals the cash, so the two amounts trade places: due 50, cash 45 and
        // total 45 become due 45, cash 50. Both assignments read the row's old values, so the cash
        // still gets the former amount due. If the total equals the amount due instead, only the
        // cash changes; if it equals neither, the receipt stays as it is.
        if (cents(gross) == cents(r[6]))
            s.exec("UPDATE pos_h SET posh_grynais = posh_moketi, posh_moketi = ?due WHERE posh_parh_id = ?sale",
                   {{"due", cents(gross)}, {"sale", sale}});
        else if (cents(gross) == cents(r[5]))
            s.exec("UPDATE pos_h SET posh_grynais = posh_moketi WHERE posh_parh_id = ?sale", {{"sale", sale}});
    }
    s.end_progress();
    v647::pos_receipt_closing(s);
}

}  // namespace upgrade
