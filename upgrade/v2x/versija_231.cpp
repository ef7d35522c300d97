// The customer of a write-off document; the list of write-off documents and the write-off act for
// spare parts and materials with the act's stored texts.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

// The act's texts: the expense accounts, the commission of the firm's employees, the signatures.
constexpr std::string_view kAccounts = "(sąnaudų sąskaitos 6193 - 6197)";
constexpr std::string_view kCommission =
    "Komisija, sudaryta iš <*alltrim(m.rek_pav)*> darbuotojų:\n"
    "1. ______________________________\n"
    "2. ______________________________\n"
    "3. ______________________________";
constexpr std::string_view kSignatures =
    "Komisija: 1. ______________________________\n"
    "          2. ______________________________\n"
    "          3. ______________________________";

}  // namespace

void versija_231(Step& s) {
    s.begin("2011.09.21");
    s.add_column("nurasymai_h", {"nurh_kln_id", "char(10)"}, {.table_test = false});
    s.add_index("nurasymai_h", "nurh_kln_id");
    s.add_foreign_key("nurasymai_h", "nurh_kln_id", "klientai", "kln_id");
    tk::prideti_sab(s, "nurasymai", "nuras1", "Nurašymo dokumentų sąrašas");
    tk::prideti_sab(s, "nuras_dok", "nur_aktas2", "Atsarginių dalių ir medžiagų nurašymo aktas");
    // Written on every run: the act's texts replace whatever the users entered.
    for (auto [column, text] : {std::pair{"sab_text0", kAccounts}, {"sab_text1", kCommission}, {"sab_text2", kSignatures}})
        s.exec(std::string("UPDATE sablonai SET ") + column +
                   " = ?t WHERE sab_rep_forma = 'nuras_dok' AND sab_rep_reportas = 'nur_aktas2'",
               {{"t", text}});
}

}  // namespace upgrade
