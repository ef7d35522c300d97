// The stock fixers; the consignment note of an advance invoice; the issued-goods procedure; sales
// lines without a cost object take their header's.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_683(Step& s) {
    s.begin("2021.06.14");
    tk::tvarkyti_likuciai(s);
    tk::tvarkyti_nepatvirtintas_operacijas(s);
    tk::prideti_sab(s, "pardk_dok", "pardk_isd10", "Išankstinės sąskaitos važtaraštis");
    s.run_script("\\sql\\p_isduotos_prekes2_683.sql");
    const char* missing = "FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE h.parh_obj_id IS "
                          "NOT NULL AND d.pard_obj_id IS NULL";
    if (s.count(std::string("SELECT COUNT(*) ") + missing) == 0) return;
    s.say("Tvarko pardavimu objektus");
    // One statement for all the lines: each takes its own header's object, as one per line would.
    s.exec("UPDATE pardavimai_d SET pard_obj_id = h.parh_obj_id FROM pardavimai_d JOIN pardavimai_h h ON h.parh_id = "
           "pardavimai_d.pard_parh_id WHERE h.parh_obj_id IS NOT NULL AND pardavimai_d.pard_obj_id IS NULL");
}

}  // namespace upgrade
