// An invoice with the ground of the 0 % VAT rate; production assignments; the kind of a kit
// component; a photo of production documents. The last step: the database is at the last version.
#include "toolkit/probes.h"
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kZeroVatNote =
    "PVM taikomas 0 % tarifas pagal Lietuvos Respublikos pridėtinės vertės mokesčio įstatymo 49 straipsnį "
    "(prekės išvežamos už Europos Sąjungos ribų). / VAT 0 % applied: goods exported outside the European Union.";

}  // namespace

void versija_786(Step& s) {
    s.begin("2023.11.28");
    tk::prideti_sab(s, "pard_dok", "pard_sf94", "PVM sąskaita faktūra (LT/EN)");
    write_template_text(s, "sab_text1", "pard_dok", "pard_sf94", kZeroVatNote);
    tk::prideti_sab(s, "gamyba", "gamyb1", "Gamybos užduočių sąrašas");
    s.add_column("pre_komplekt", "prek_tipas", "int", "", {.table_test = false});
    // The index and the kind of every component go in together: a run ended in between finds no
    // index and does both again.
    if (!tk::indeksas(s, "pre_komplekt", "prek_tipas") && tk::lentele(s, "pre_komplekt"))
        s.unit([&] {
            s.add_index("pre_komplekt", "prek_tipas", {.table_test = false});
            s.exec("UPDATE pre_komplekt SET prek_tipas = 1");
        });
    s.add_column("gamyba_h", "gamh_foto1", "char(80)", "''", {.table_test = false});
}

}  // namespace upgrade
