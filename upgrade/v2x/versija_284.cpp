// Setting 117 switched on, the supplier turnover reports with their right, and the analytic
// reports of the chart of accounts and of counterparties.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_284(Step& s) {
    s.begin("2012.10.05");
    s.exec("UPDATE para SET para_117 = 1 WHERE para_117 = 0 OR para_117 IS NULL");
    tk::prideti_sab(s, "at_pirk5", "at_pirk5", "Tiekėjų apyvarta");
    tk::prideti_sab(s, "at_pirk5", "at_pirk5d", "Tiekėjų apyvarta detaliai");
    s.register_right("menu_pirk_atask6", "Meniu->Pirkimai->Atask.->Tiekėjų apyvartos", "menu.pirk.atask");
    tk::prideti_sab(s, "at_spl_analitine", "at_analitine_spl", "Sąskaitų plano analitinė ataskaita detaliai");
    tk::prideti_sab(s, "at_spl_analitine", "at_analitine1_spl", "Sąskaitų plano analitinė ataskaita (2)");
    tk::prideti_sab(s, "at_kontr_analitine", "at_analitine_kontr", "Analitinė ataskaita pagal kontrahentus detaliai");
    tk::prideti_sab(s, "at_kontr_analitine", "at_analitine1_kontr", "Analitinė ataskaita pagal kontrahentus (2)");
}

}  // namespace upgrade
