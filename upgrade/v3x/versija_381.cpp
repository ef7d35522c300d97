// The delivery-terms catalogue of the statistical declaration of goods moved within the Union, with
// its link from five document headers and its codes from the update's local table; the
// declaration's reports and checks; the address of banks.
#include <string>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/trade_catalogues.h"

namespace upgrade {

namespace {

// The same shape as the trade catalogues of 3.85 and 3.86: a code of 10, a name of 50, linked from
// the five document headers.
const trade::Catalogue kTerms{"pristatymo", "prist", 50, {"tmp\\prist", {"prist_id", "prist_pav"}},
                              "Ideda pristatymo tipus"};

// (form id, report id, title) in the order they are registered.
struct Template {
    const char *form, *report, *title;
};
constexpr Template kTemplates[] = {
    {"at_pard11", "at_pard11e", "Dokumentai be pristatymo sąlygų"},
    {"at_pirk11", "at_pirk11a", "Importo ataskaita"},
    {"at_pirk11", "at_pard11b", "Prekės be muitinės kodo"},
    {"at_pirk11", "at_pard11c", "Prekės be kilmės šalies"},
    {"at_pirk11", "at_pard11d", "Prekės be svorių"},
    {"at_pirk11", "at_pard11e", "Dokumentai be pristatymo sąlygų"},
    {"at_pard11", "intrastat_isv", "Intrastat išsiuntimų deklaracija (UPS-01)"},
    {"at_pirk11", "intrastat_ive", "Intrastat gavimų deklaracija (UPS-02)"},
};

}  // namespace

void versija_381(Step& s) {
    s.begin("2014.12.30");
    // Opened before anything changes: without its codes the step is not begun.
    dbf::Table& terms = trade::open_local(s, kTerms);

    trade::create(s, kTerms);
    trade::attach_to_headers(s, kTerms);

    // Only missing codes are added: a stored code keeps its name, and a name too long for the
    // column fails on its own row.
    s.say(kTerms.seeding_line);
    for (size_t r : terms.records()) {
        std::string code(tk::trim(terms.get(r, "prist_id").text()));
        if (s.count("SELECT COUNT(*) FROM pristatymo WHERE prist_id = ?id", {{"id", code}}) > 0) continue;
        s.exec("INSERT INTO pristatymo (prist_id, prist_pav) VALUES (?id, ?pav)",
               {{"id", code}, {"pav", std::string(tk::trim(terms.get(r, "prist_pav").text()))}});
    }

    for (const Template& t : kTemplates) tk::prideti_sab(s, t.form, t.report, t.title);
    s.add_column("bankai", "ban_adresas", "char(80)", "''");
}

}  // namespace upgrade
