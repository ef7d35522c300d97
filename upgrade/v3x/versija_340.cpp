// Item stickers and promotional price tags, the list of purchase documents, and a wider note on
// sales lines.
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/template_list.h"

namespace upgrade {

namespace {

const TemplateDef kTemplates[] = {
    {"at_pre1", "predok_k3", "Prekės lipdukas su pavadinimu ir brūkšniniu kodu"},
    {"prekes_dok", "predok_k3", "Prekės lipdukas su pavadinimu ir brūkšniniu kodu"},
    {"at_pre1", "predok_k4", "Akcijos kainos etiketė 14x8"},
    {"prekes_dok", "predok_k4", "Akcijos kainos etiketė 14x8"},
    {"akcijos", "predok_k4", "Akcijos kainos etiketė 14x8"},
    {"pirkimai", "pirk3", "Pirkimo dokumentų sąrašas"},
};

}  // namespace

void versija_340(Step& s) {
    s.begin("2013.12.20");
    register_templates(s, kTemplates);
    s.run_script("\\sql\\f_pre_akc_spalva_340.sql");
    s.change_width("pardavimai_d", "pard_pastaba", 100, "char(100) COLLATE Lithuanian_CI_AS NULL",
                   {.probe = WidthProbe::Chars});
}

}  // namespace upgrade
