// The client's card number and the card-holder flag of promotions; the templates of the old
// cash-order and bank-transfer screens, with their grants, moved to the payment screens; the cash
// receipt and payout vouchers.
#include <string>
#include <utility>

#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// Old form id, the payment screen that prints its templates now.
constexpr std::pair<const char*, const char*> kMovedForms[] = {
    {"porderis", "mok1"}, {"iorderis", "mok1"}, {"pavedimas", "mok2"}, {"dpavedimas", "mok2"}};

}  // namespace

void versija_388(Step& s) {
    s.begin("2015.02.18");
    // A new client gets the one blank of the default, the clients there are the empty text.
    s.add_column("klientai", "kln_kortele", "varchar(25)", "' '", {.fill = "''"});
    s.add_column("akcijos_h", "akch_kortele", "int", "0");
    // On every run: rows made under an old form id since the last one follow too.
    for (const auto& [from, to] : kMovedForms)
        s.exec("UPDATE sablonai SET sab_rep_forma = ?to WHERE sab_rep_forma = ?from", {{"to", std::string(to)}, {"from", std::string(from)}});
    for (const auto& [from, to] : kMovedForms)
        s.exec("UPDATE reportai_user SET repu_forma = ?to WHERE repu_forma = ?from", {{"to", std::string(to)}, {"from", std::string(from)}});
    tk::prideti_sab(s, "mok3", "mok_ppk1", "Pinigų priėmimo kvitas");
    tk::prideti_sab(s, "mok3", "mok_pik1", "Pinigų išmokėjimo kvitas");
}

}  // namespace upgrade
