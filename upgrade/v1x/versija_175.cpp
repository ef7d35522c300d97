// Two invoice layouts, the unit and debt functions, rights of the editing buttons and discounts of
// sales and service orders, the EAN-13 counters, a debt report and the envelope.
#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

void versija_175(Step& s) {
    s.begin("2010.12.10");

    tk::prideti_sab(s, "pard_dok", "pard_sf12", "PVM sąskaita faktūra (variantas 2)");
    tk::prideti_sab(s, "pard_dok", "pard_sf13", "PVM sąskaita faktūra / VAT invoice");

    for (const char* script : {"\\sql\\f_pre_vnt_en_175.sql", "\\sql\\f_skolap_term_175.sql",
                               "\\sql\\f_skolat_term_175.sql", "\\sql\\f_skolap_175.sql"})
        s.run_script(script);

    register_rights(s, {{"pard_iv", "pard", "Pardavimo ivedimo mygtukas (taisyti)"},
                        {"pard_ivmok", "pard", "Pardavimo ivedimo mygtukas (taisyti, kai apmokėta)"},
                        {"pard_ivsf", "pard", "Pardavimo ivedimo mygtuk.(taisyti, kai yra SF Nr)"}});

    // The counters are keyed in lower case and printed as the step has always printed them.
    for (auto [key, shown] : {std::pair{"ean13a", "EAN13a"}, {"ean13b", "EAN13b"}, {"ean13c", "EAN13c"}})
        s.add_counter(key, {.line = "pridedama lentelei NRAKTAI reiksmė: " + std::string(shown)});

    tk::prideti_sab(s, "pardpos1", "at_pskolos3", "Kliento pirkimai ir skolos (variantas 3)");

    register_rights(s, {{"menu_pard_atask6", "menu.pard.atask", "Meniu->Pardavim->Atask->Parduotos prekes trinti"},
                        {"pard_nuol", "pard", "Pardavime suteikti nuolaidą"},
                        {"serv_nuol", "serv", "Servise suteikti nuolaidą"},
                        {"serv_iv", "serv", "Serviso ivedimo mygtukas (taisyti)"},
                        {"serv_ivmok", "serv", "Serviso ivedimo mygtukas (taisyti, kai apmokėta)"},
                        {"serv_ivsf", "serv", "Serviso ivedimo mygtuk.(taisyti, kai yra SF Nr)"}});

    tk::prideti_sab(s, "pard_dok", "vokas1", text::kEnvelope);
}

}  // namespace upgrade
