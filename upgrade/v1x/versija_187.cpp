// The advance operations take over payment operations 16 and 15; the debt, payment and advance
// functions of purchases.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_187(Step& s) {
    s.begin("2011.02.26");

    s.exec("UPDATE mokejimai_h SET mokh_moko_id = 13 WHERE mokh_moko_id = 16");
    s.exec("UPDATE mokejimai_h SET mokh_moko_id = 14 WHERE mokh_moko_id = 15");
    s.exec("DELETE FROM mok_operacijos WHERE moko_id IN (15, 16)");
    s.exec("UPDATE mok_operacijos SET moko_pav = ?pav WHERE moko_id = 13",
           {{"pav", std::string("Avansas gautas iš kliento")}});
    s.exec("UPDATE mok_operacijos SET moko_pav = ?pav WHERE moko_id = 14",
           {{"pav", std::string("Avansas duotas klientui")}});

    for (const char* script : {"\\sql\\f_pirk_mok_187.sql", "\\sql\\f_pirkg_mok_187.sql", "\\sql\\f_pirk_avans_187.sql",
                               "\\sql\\f_pirkg_avans_187.sql", "\\sql\\f_skolat_187.sql", "\\sql\\f_skolat_term_187.sql",
                               "\\sql\\f_skolap_187.sql", "\\sql\\f_skolap_term_187.sql"})
        s.run_script(script);
    // Once: six runs more of the same script would change nothing further.
    s.run_script("\\sql\\f_pard_abc_185.sql");
}

}  // namespace upgrade
