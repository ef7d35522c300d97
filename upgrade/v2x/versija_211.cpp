// The bilingual invoice in three variants, each with the VAT remark on transport services.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_211(Step& s) {
    s.begin("2011.05.12");
    s.change_width("darbuotojai", "dar_pav", 50, "char(50) COLLATE Lithuanian_CI_AS NULL", {.probe = WidthProbe::Chars});
    const std::pair<const char*, const char*> variants[] = {
        {"pard_sf19a", "PVM sąskaita faktūra anglų ir lietuvių kalbomis (a)"},
        {"pard_sf19b", "PVM sąskaita faktūra anglų ir lietuvių kalbomis (b)"},
        {"pard_sf19c", "PVM sąskaita faktūra anglų ir lietuvių kalbomis (c)"},
    };
    for (auto [report, title] : variants) tk::prideti_sab(s, "pard_dok", report, title);
    // Written on every run: the remark is the firm's wording of the law, not the users' own text.
    for (auto [report, title] : variants)
        s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = ?r",
               {{"t", std::string("Pastaba: transporto paslaugos apmokestinamos 0% PVM tarifu pagal LR PVM įstatymo "
                                  "45-1 straipsnį.")},
                {"r", std::string(report)}});
}

}  // namespace upgrade
