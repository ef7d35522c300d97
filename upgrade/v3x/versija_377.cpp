// The client-position flag of the old journal, set once on the rows that count in a customer's or
// supplier's settlement position, and the balance confirmation sent to a customer with its texts.
#include <string>

#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// "The account begins with the setting": the account's first characters, as many as the setting
// has, equal it; an empty setting begins every account.
std::string begins(const char* param) {
    return std::string("LEFT(bz_spl_id, LEN(?") + param + ")) = ?" + param;
}

// The account of some cash register; a register without an account matches nothing.
constexpr const char* kRegisterAccount = "bz_spl_id IN (SELECT eka_spl_id FROM eka WHERE eka_spl_id <> '')";

std::string flag_update() {
    const std::string debts = begins("skolap"), payables = begins("skolat");
    const std::string money = begins("kasa") + " OR " + begins("bankai") + " OR " + begins("darbuotojai");
    return "UPDATE bzurnalas SET bz_kln_poz = 1 WHERE "
           "(bz_tipas IN ('PAR', 'PAG', 'SER') AND " + debts + ") "
           "OR (bz_tipas IN ('PIR', 'PIG') AND " + payables + ") "
           "OR (bz_tipas = 'MOK' AND (" + money + ")) "
           "OR (bz_tipas = 'POS' AND " + kRegisterAccount + ") "
           "OR (ISNULL(bz_tipas, '') = '' AND (bz_turinys LIKE '%lik%' OR bz_turinys LIKE '%skol%') AND (" +
           debts + " OR " + payables + " OR " + money + " OR " + kRegisterAccount + "))";
}

// The balance confirmation: a request, the firm's debt to the customer, the customer's debt to the
// firm (each the report's closing balance in figures and in words), and the return of the act.
constexpr const char* kCustomer = "<*iif(m.kln_pav1 = [], m.kln_pav, m.kln_pav1)*>";
constexpr const char* kText0 = "Prašome patvirtinti <*dtoc(date())*> dienai šiame akte nurodytą likutį.";
const std::string kText1 = std::string("Pagal mūsų apskaitos duomenis <*dtoc(date())*> dienai <*alltrim(m.rek_pav)*> "
                                       "skolinga ") + kCustomer +
                           " <*alltrim(str(lik_pabaigai_kre, 14, 2)) + [ ] + alltrim(m.para_21)*> "
                           "(<*skai1(lik_pabaigai_kre, m.para_21)*>).";
const std::string kText2 = std::string("Pagal mūsų apskaitos duomenis <*dtoc(date())*> dienai ") + kCustomer +
                           " skolingas (-a) <*alltrim(m.rek_pav)*> "
                           "<*alltrim(str(lik_pabaigai_deb, 14, 2)) + [ ] + alltrim(m.para_21)*> "
                           "(<*skai1(lik_pabaigai_deb, m.para_21)*>).";
constexpr const char* kText3 =
    "Prašome akto vieną egzempliorių pasirašyti, patvirtinti antspaudu ir per 10 dienų grąžinti mums.";

}  // namespace

void versija_377(Step& s) {
    s.begin("2014.11.25");
    tk::prideti_sab(s, "serv_dok", "serv_dok7", text::kServiceWorksForEmployee);

    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!(tk::lentele(s, "bzurnalas") && s.add_column("bzurnalas", "bz_kln_poz", "int", "0"))) return;
        s.add_index("bzurnalas", "bz_kln_poz");
        db::Params p;
        for (const char* name : {"skolap", "skolat", "kasa", "bankai", "darbuotojai"})
            p.push_back({name, std::string(tk::trim(s.setting(std::string("para_") + name).text()))});
        s.exec(flag_update(), p);
    });

    tk::prideti_sab(s, "at_buh_kln", "at_buh_kln2", "Skolų suderinimo aktas");
    const char* const fields[] = {"sab_text0", "sab_text1", "sab_text2", "sab_text3"};
    const std::string texts[] = {kText0, kText1, kText2, kText3};
    for (int i = 0; i < 4; ++i)
        s.exec(std::string("UPDATE sablonai SET ") + fields[i] +
                   " = ?text WHERE sab_rep_forma = 'at_buh_kln' AND sab_rep_reportas = 'at_buh_kln2'",
               {{"text", texts[i]}});
}

}  // namespace upgrade
