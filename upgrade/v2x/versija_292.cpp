// Service managers: the employee's flag and the manager of a service order; the service turnover
// and profit reports with their menu right.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_292(Step& s) {
    s.begin("2012.12.03");
    tk::prideti_sab(s, "at_serv1", "at_serv1", "Prekių ir paslaugų apyvarta ir pelnas");
    tk::prideti_sab(s, "at_serv1", "at_serv1d", "Prekių ir paslaugų apyvarta ir pelnas (detaliai)");
    // Sent even without the employees' table, so that its absence shows.
    s.add_column("darbuotojai", "dar_serv_vad", "int", "0", {.table_test = false});
    // Existing orders have no manager.
    s.add_column("servisas_h", "serh_vad_id", "char(10)", {}, {.fill_nulls = false});
    s.add_index("servisas_h", "serh_vad_id");
    s.add_foreign_key("servisas_h", "serh_vad_id", "darbuotojai", "dar_id");
    s.register_right("menu_serv_atask3", "Menu ->Servisas->Ataskaita: apyvarta ir pelnas", "menu.serv.atask");
}

}  // namespace upgrade
