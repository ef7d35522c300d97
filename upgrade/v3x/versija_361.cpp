// Price labels of 14 x 7 cm in euro, the single-customer invoice with the logo, 30 x 62 price
// stickers, the FIFO recompute made again, and an item's operations journal with storage places.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/template_list.h"

namespace upgrade {

namespace {

constexpr const char* kLabel = "Kainų etiketės 14x7 cm (EUR)";
constexpr const char* kInvoice = "Sąskaita faktūra su logotipu (vienam klientui)";
const TemplateDef kTemplates[] = {
    {"akcijos", "predok_k9", kLabel},    {"at_pre3", "predok_k9", kLabel},    {"at_pre1", "predok_k9", kLabel},
    {"prekes_dok", "predok_k9", kLabel}, {"paslaugos_dok", "predok_k9", kLabel},
    {"pard_dok", "pard_sf49", kInvoice}, {"pardk_dok", "pard_sf49", kInvoice},
    {"at_pre1", "lipdukas_30x62", text::kPriceSticker30x62.data()},
};

}  // namespace

void versija_361(Step& s) {
    s.begin("2014.08.27");
    register_templates(s, kTemplates);
    s.run_script("\\sql\\p_fifas1_361.sql");
    tk::prideti_sab(s, "pre_lik_info", "pre_lik_info3", "Prekės operacijų žurnalas (su sandėliavimo vietomis)");
}

}  // namespace upgrade
