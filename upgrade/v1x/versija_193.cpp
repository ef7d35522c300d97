// The small price label, an invoice without product codes, the kit assembly act and a credit
// invoice with their stored texts, settings 100 to 109 and the numbering functions.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

void versija_193(Step& s) {
    s.begin("2011.03.27");

    for (const char* form : {"at_pre1", "prekes_dok", "paslaugos_dok"})
        tk::prideti_sab(s, form, "predok_k2", text::kPriceLabel7x35);

    tk::prideti_sab(s, "pard_dok", "pard_sf16", "PVM sąskaita faktūra be prekių kodų");
    write_texts(s, "pard_dok", "pard_sf16", 0, {text::kPaymentTermLines, text::kPaymentAccountLine});
    tk::prideti_sab(s, "gam_dok", "gam_dok2", "Komplektavimo aktas");
    write_texts(s, "gam_dok", "gam_dok2", 0, {"Komplektuojama prekė", "Sudėtinės dalys", "Pajamuojama į sandėlį"});

    for (int n = 100; n <= 109; ++n) s.add_column("para", "para_" + std::to_string(n), "int", "0");

    for (const char* name : {"f_eka_nr", "f_mok_nr", "f_pard_sut_nr", "f_pardg_ksf_nr", "f_pirk_sut_nr",
                             "f_pirkg_gsf_nr", "f_serv_sut_nr", "f_sf_nr"})
        s.run_script("\\sql\\" + std::string(name) + "_193.sql");

    tk::prideti_sab(s, "pardg_dok", "pardg_sf4", "Kreditinė PVM sąskaita faktūra (variantas 4)");
}

}  // namespace upgrade
