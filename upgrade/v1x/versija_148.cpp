// The warranty card with its text, and a description of products.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/template_texts.h"

namespace upgrade {

namespace {

constexpr std::string_view kWarrantyText =
    "Dėkojame, kad pirkote mūsų parduotuvėje!\n"
    "Nemokamo garantinio remonto sąlygos:\n"
    "1. Garantinis remontas atliekamas tik pateikus šį garantinį taloną ir pirkimo dokumentą.\n"
    "2. Garantija galioja, jei gaminys naudotas pagal paskirtį ir laikantis naudojimo instrukcijos.\n"
    "3. Garantija netaikoma, jei gaminys mechaniškai pažeistas, ardytas ar taisytas ne įgaliotame servise, "
    "sugadintas drėgmės, netinkamos įtampos ar gamtos reiškinių.\n"
    "4. Garantija netaikoma greitai susidėvinčioms dalims ir eksploatacinėms medžiagoms.\n"
    "Dėl garantinio aptarnavimo kreipkitės į parduotuvę adresu Pavyzdžio g. 1, Vilnius, "
    "tel. (8 5) 200 0000, (8 600) 00000.\n"
    "Su garantijos sąlygomis susipažinau: pirkėjo vardas, pavardė ir parašas ____________________";

}  // namespace

void versija_148(Step& s) {
    s.begin();
    tk::prideti_sab(s, "pard_dok", "pard_sf10", "Garantinis talonas");
    // Written only where no row of the template holds a null text: a template that registration has
    // just made keeps its null first text, so the text reaches only rows that carry one already.
    if (s.count("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf10' "
                "AND sab_text0 IS NULL") == 0)
        write_template_text(s, "sab_text0", "pard_dok", "pard_sf10", kWarrantyText);
    s.add_column("prekes", "pre_aprasymas", "char(254)", "''");
}

}  // namespace upgrade
