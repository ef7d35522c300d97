// Reverse-charge VAT: its VAT class, the VAT rates of sales and purchases of customers and suppliers
// who pay no VAT, the posting templates of purchases and sales under reverse charge; the act of
// handing over equipment or materials.
#include <string>
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// The documents of a party that pays no VAT whose totals carry none while a line still has a rate:
// every line of each such document gets rate 0 and its gross price equal to its net one. All lines
// in one statement; when the server refuses it, document by document.
struct NonPayerRepair {
    const char* line;     // the console line, printed once when there is such a document
    const char* headers;  // the documents, as a query of their ids
    const char* update;   // the lines, up to the test of their document
};

void repair(Step& s, const NonPayerRepair& r) {
    db::ResultSet ids = s.query(r.headers);
    if (ids.empty()) return;
    s.say(r.line);
    const std::string update(r.update);
    if (!s.exec_unchecked(update + " IN (" + r.headers + ")")) return;
    for (size_t i = 0; i < ids.size(); ++i) s.exec(update + " = ?id", {{"id", ids.rows[i][0]}});
}

struct TemplateLine {
    int hiddet, grup;
    const char* account;  // null: the document's own
    int suma, pvm, side;
    const char* text;
};

struct PostingTemplate {
    const char* id;
    const char* kind;
    const char* title;
    const char* line;
    std::vector<TemplateLine> lines;
};

const PostingTemplate kTemplates[] = {
    {"Pirkatv", "pirk", "Pirkimai atvirkštinis PVM", "pridedami autooperacijos irasai: pirk atvirkstinis PVM",
     {{1, 2, "2431", 0, 1, 1, "Gautinas PVM "},
      {2, 1, nullptr, 1, 0, 1, "Prekės ir paslaugos(pirkimas) "},
      {1, 1, nullptr, 1, 1, 2, "Tiekėjų įsiskolinimas "},
      {1, 1, nullptr, 0, 1, 1, "Pirkimo atvirkštinis PVM  "},
      {1, 2, "4484", 0, 1, 2, "Mokėtinas PVM  "}}},
    {"Pardatv", "Pard", "Pardavimai atvirkštinis PVM", "pridedami autooperacijos irasai: Pard atvirkstinis PVM",
     {{1, 1, nullptr, 1, 1, 1, "Pirkėjų įsiskolinimas "},
      {2, 2, "500", 1, 0, 2, "Prekės ir paslaugos(pardavimas) "},
      {2, 2, "4484", 0, 1, 2, "Mokėtinas PVM "},
      {1, 1, nullptr, 0, 1, 2, "Atvirkštinis PVM  "},
      {1, 2, "4484", 0, 1, 1, "Mokėtinas PVM  "}}},
};

// A template of its id and kind (the kind compared without regard to case, as the database does)
// comes with its lines or not at all.
void posting_template(Step& s, const PostingTemplate& t) {
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = ?id AND aoph_kas = ?kas",
                {{"id", std::string(t.id)}, {"kas", std::string(t.kind)}}) > 0)
        return;
    s.say(t.line);
    const db::Value now(s.session().clock());
    const db::Value user(s.session().system_user);
    s.unit([&] {
        s.insert("autooperacijos_h", {{"aoph_id", t.id},
                                      {"aoph_kas", t.kind},
                                      {"aoph_pav", t.title},
                                      {"aoph_pagrindinis", 0},
                                      {"aoph_aktyvus", 1},
                                      {"aoph_ivede", user},
                                      {"aoph_idata", now}});
        for (const TemplateLine& l : t.lines)
            s.insert("autooperacijos_d",
                     {{"aopd_aoph_id", t.id},     {"aopd_hiddet", l.hiddet},
                      {"aopd_grup", l.grup},      {"aopd_spl_id", l.account ? db::Value(l.account) : db::Value()},
                      {"aopd_suma1", l.suma},     {"aopd_suma2", l.suma},
                      {"aopd_suma3", 0},          {"aopd_suma4", 0},
                      {"aopd_suma5", 0},          {"aopd_suma6", 0},
                      {"aopd_suma7", 0},          {"aopd_suma8", 0},
                      {"aopd_pvm1", l.pvm},       {"aopd_pvm2", l.pvm},
                      {"aopd_pvm3", 0},           {"aopd_pvm4", 0},
                      {"aopd_teig_debkre", l.side}, {"aopd_neig_debkre", l.side},
                      {"aopd_turinys", 3},        {"aopd_turinys_pav", l.text},
                      {"aopd_ivede", user},       {"aopd_idata", now}});
    });
}

}  // namespace

void versija_645(Step& s) {
    s.begin("2020.04.29");
    if (s.count("SELECT COUNT(*) FROM pvm_klasif WHERE pvmk_id = 'PVM25'") == 0)
        s.insert("pvm_klasif", {{"pvmk_id", "PVM25"},
                                {"pvmk_pav", "Atvirkštinis apmokestinimas"},
                                {"pvmk_tarifas", "21.00"},
                                {"pvmk_pastaba", "PVM išskaito ir sumoka pirkėjas: statybos darbai, pastato esminis "
                                                 "pagerinimas, bankrutuojančio asmens tiekimas..."}});
    repair(s, {"Tvarko pardavimus, jei ne pvm mokejimas, o detalese priskirtas  pvmas",
               "SELECT h.parh_id FROM pardavimai_h h WHERE h.parh_kln_mokpvm = 0 AND h.parh_par_pard = h.parh_par_pardp "
               "AND EXISTS (SELECT 1 FROM pardavimai_d d WHERE d.pard_parh_id = h.parh_id AND d.pard_pvm <> 0)",
               "UPDATE pardavimai_d SET pard_pvm = 0, pard_pardp = pard_pard WHERE pard_parh_id"});
    repair(s, {"Tvarko pirkimus, jei ne pvm mokejimas, o detalese priskirtas  pvmas",
               "SELECT h.pirh_id FROM pirkimai_h h WHERE h.pirh_kln_mokpvm = 0 AND h.pirh_pir_pirk = h.pirh_pir_pirkp "
               "AND EXISTS (SELECT 1 FROM pirkimai_d d WHERE d.pird_pirh_id = h.pirh_id AND d.pird_pvm <> 0)",
               "UPDATE pirkimai_d SET pird_pvm = 0, pird_pirkp = pird_pirk WHERE pird_pirh_id"});
    for (const PostingTemplate& t : kTemplates) posting_template(s, t);
    tk::prideti_sab(s, "pard_dok", "pard_sf84", "Įrangos ar medžiagų perdavimo ir priėmimo aktas");
}

}  // namespace upgrade
