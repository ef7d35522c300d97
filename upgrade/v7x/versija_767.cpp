// The accounting type of vehicles; seven installations move their packaging-accounted items to it.
#include <string_view>

#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kVehicles = "Transporto priemonės (TP)";
constexpr std::string_view kInstallations[] = {"72083", "36451", "80392", "24519", "91736", "13925", "40617"};

}  // namespace

void versija_767(Step& s) {
    s.begin("2023.05.24");
    for (const char* script : {"\\sql\\f_pard_mok_kiek_767.sql", "\\sql\\f_pardg_mok_kiek_767.sql", "\\sql\\f_serv_mok_kiek_767.sql",
                               "\\sql\\f_isduota_kaina_768.sql", "\\sql\\f_isduota_kainap_768.sql"})
        s.run_script(script);
    // A count that fails (its dialog shown) is no answer: nothing is added on it.
    db::Value found = s.scalar("SELECT COUNT(*) FROM atipai WHERE atip_pav = ?pav", {{"pav", std::string(kVehicles)}});
    if (found.is_null() || found.integer() > 0) return;
    s.say("Pridedamas apskaitymo tipas: " + std::string(kVehicles));
    bool moves = false;
    for (std::string_view code : kInstallations) moves = moves || s.installation_is(code);
    // The type and the products it takes over go in together: a run ended in between would find the
    // type and never move them.
    s.unit([&] {
        s.insert("atipai", {{"atip_pav", std::string(kVehicles)}});
        if (moves)
            s.exec("UPDATE prekes SET pre_atip_id = (SELECT MAX(atip_id) FROM atipai WHERE atip_pav = ?pav), "
                   "pre_apskaityti_pak = 0 WHERE pre_apskaityti_pak = 1",
                   {{"pav", std::string(kVehicles)}});
    });
}

}  // namespace upgrade
