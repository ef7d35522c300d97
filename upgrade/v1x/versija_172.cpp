// The unit function, device intake and repair acts, the workload report and its rights, the second
// warehouse column of user warehouses, and the VAT margin-scheme note of two vehicle invoices.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

void versija_172(Step& s) {
    s.begin("2010.11.27");

    s.run_script("\\sql\\f_pre_vnt_172.sql");

    tk::prideti_sab(s, "servit_dok", "servit_dok4", "Įrenginio priėmimo remontui aktas");
    write_texts(s, "servit_dok", "servit_dok4", 0,
                {"Patvirtinu, kad pateikti duomenys teisingi ir kad <*alltrim(m.rek_pav)*> neatsako už įrenginyje "
                 "esančios programinės įrangos teisėtumą.\n"
                 "Atsiimant įrenginį būtina patikrinti jo komplektiškumą.\n"
                 "Atsiimant įrenginį būtina pateikti šį aktą."});
    tk::prideti_sab(s, "servit_dok", "servit_dok5", "Įrenginio remonto aktas");
    write_texts(s, "servit_dok", "servit_dok5", 0,
                {"Įrenginį atsiėmiau, jis komplektiškas.\n"
                 "Priėmimo aktas grąžintas: TAIP / NE (apibraukti)"});
    tk::prideti_sab(s, "at_serv_dar1", "at_serv_dar3", "Darbuotojų užimtumo ataskaita");

    s.register_right("menu_serv_atask1", "Menu ->Servisas->Ataskaita1", "menu.serv.atask");
    s.register_right("menu_serv_atask2", "Menu ->Servisas->Ataskaita2", "menu.serv.atask");

    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("user_san", "us_san1_id", "char(10)", "")) return;
        s.exec("UPDATE user_san SET us_san1_id = us_san_id");
        s.add_index("user_san", "us_san1_id");
        s.add_foreign_key("user_san", "us_san1_id", "sandeliai", "san_id");
    });

    write_texts(s, "pard_dok", "pard_sf3", 3, {text::kMarginSchemeNote});
    tk::prideti_sab(s, "pard_dok", "pard_sf11", "PVM sąskaita faktūra (transporto priemonės pardavimas)");
    write_texts(s, "pard_dok", "pard_sf11", 3, {text::kMarginSchemeNote});
}

}  // namespace upgrade
