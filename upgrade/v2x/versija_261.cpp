// The service completion act with the workers of its jobs, a repricing report and its menu right.
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_261(Step& s) {
    s.begin("2012.03.30");
    tk::prideti_sab(s, "serv_dok", "serv_dok3", "Atliktų darbų aktas su darbuotojais");
    write_template_text(s, "sab_text1", "serv_dok", "serv_dok3",
                        "Automobilį atsiėmiau, apie automobilio būklę esu informuotas, pretenzijų dėl atliktų darbų "
                        "neturiu, su garantijos sąlygomis sutinku.");
    tk::prideti_sab(s, "at_pre3", "at_pre3abc", "Prekių perkainavimo ataskaita (abc)");
    s.register_right("menu_ats_per", "Meniu->Atsargos->Perkainavimai", "menu.ats");
}

}  // namespace upgrade
