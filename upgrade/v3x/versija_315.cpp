// The printed documents of the installation-service order: the VAT invoice by the completion act,
// two completion acts and the estimate with their fixed texts; the mark of additional service lines;
// the price-level functions again.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The invoiced work, the order's date and, in parentheses, the site's address and city.
constexpr const char* kInvoiceLine =
    "Apsaugos ir garso signalizacijos sistemų montavimo darbai pagal atliktų darbų aktą <*dtoc(m.serh_data)*> "
    "(<*alltrim(m.serh_adresas)*>, <*alltrim(m.serh_mie_pav)*>)";
constexpr const char* kMaterialsHeading = "Medžiagos";
constexpr const char* kExtraMaterialsHeading = "Papildomos montavimo medžiagos";
constexpr const char* kWorkHeading = "Montavimo darbai";
constexpr const char* kExtraMaterialsAndWorkHeading = "Papildomos montavimo medžiagos ir darbai";
constexpr const char* kEstimateTerms =
    "1. Užsakovas, priėmęs suderintą sąmatą, apmoka darbus per 5 darbo dienas nuo atliktų darbų akto pasirašymo.\n"
    "2. Sąmata gali būti keičiama, kol nepasirašytas atliktų darbų aktas.\n"
    "3. Užsakovui vengiant pasirašyti atliktų darbų aktą, ši sąmata laikoma atliktų darbų aktu ir PVM sąskaitos "
    "faktūros išrašymo pagrindu.\n"
    "4. Akte nurodytus trūkumus rangovas pašalina savo sąskaita.\n"
    "5. Sumontuotos medžiagos ir įranga lieka rangovo nuosavybe, kol už jas visiškai atsiskaitoma.\n"
    "6. Pavėlavus apmokėti, skaičiuojami 0,02 % delspinigiai nuo neapmokėtos sumos už kiekvieną uždelstą dieną.\n"
    "7. Atliktiems darbams suteikiama 12 mėnesių garantija, sumontuotai įrangai – gamintojo garantija.";

struct Texts {
    const char* report;
    const char* title;  // nullptr: the step registers no template of it and only writes the texts
    const char* text0;  // nullptr: the field is not written
    const char* text1;
    const char* text2;
};

const Texts kTemplates[] = {
    {"serv_sf5", "PVM sąskaita faktūra pagal atliktų darbų aktą", kInvoiceLine, nullptr, nullptr},
    {"serv_aktas1", "Atliktų darbų aktas Nr. 1", nullptr, kExtraMaterialsHeading, kWorkHeading},
    {"serv_aktas2", "Atliktų darbų aktas Nr. 2", nullptr, kMaterialsHeading, kExtraMaterialsAndWorkHeading},
    {"serv_samata1", "Montavimo darbų sąmata Nr. 1", kEstimateTerms, kExtraMaterialsHeading, kWorkHeading},
    {"serv_samata2", nullptr, kEstimateTerms, kMaterialsHeading, kExtraMaterialsAndWorkHeading},
};

void write_text(Step& s, const char* report, const char* field, const char* text) {
    if (!text) return;
    s.exec("UPDATE sablonai SET " + db::quote_ident(field) +
               " = ?t WHERE sab_rep_forma = 'servm_dok' AND sab_rep_reportas = ?r",
           {{"t", std::string(text)}, {"r", std::string(report)}});
}

}  // namespace

void versija_315(Step& s) {
    s.begin("2013.03.18");
    for (const char* script : {"\\sql\\NowTime_315.sql", "\\sql\\f_pard_abc_315.sql", "\\sql\\f_pardp_abc_315.sql"})
        s.run_script(script);
    s.add_column("servisas_d", "serd_papildomos", "int", "(0)");
    for (const Texts& t : kTemplates) {
        if (t.title) tk::prideti_sab(s, "servm_dok", t.report, t.title);
        write_text(s, t.report, "sab_text0", t.text0);
        write_text(s, t.report, "sab_text1", t.text1);
        write_text(s, t.report, "sab_text2", t.text2);
    }
}

}  // namespace upgrade
