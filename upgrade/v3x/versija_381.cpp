// The delivery-terms catalogue of the statistical declaration of goods moved within the Union, with
// its link from five document headers and its codes from the update's local table; the
// declaration's reports and checks; the address of banks.
#include <string>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v1x/shipped_tables.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kCreateTerms =
    "CREATE TABLE pristatymo ("
    "prist_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "prist_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "prist_idata datetime NULL, "
    "prist_rdata datetime NULL, "
    "prist_ivede char(10) NULL, "
    "prist_koregavo char(10) NULL) ON [PRIMARY]";

// The headers that name their delivery terms, in the order they get the link.
struct Header {
    const char *table, *column;
};
constexpr Header kHeaders[] = {
    {"pirkimai_h", "pirh_prist_id"},   {"pirkimaig_h", "pirgh_prist_id"},   {"pardavimai_h", "parh_prist_id"},
    {"servisas_h", "serh_prist_id"},   {"pardavimaig_h", "pargh_prist_id"},
};

const Shipped kTerms{"tmp\\prist", {"prist_id", "prist_pav"}};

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
    dbf::Table& terms = open_shipped(s, kTerms, "fill the delivery terms");

    s.create_table("pristatymo", kCreateTerms);
    s.add_primary_key("pristatymo", "prist_id");
    for (const Header& h : kHeaders) {
        s.add_column(h.table, h.column, "char(10)", "", {.fill_nulls = false});
        s.add_index(h.table, h.column);
        s.add_foreign_key(h.table, h.column, "pristatymo", "prist_id");
    }

    // Only missing codes are added: a stored code keeps its name.
    s.say("Ideda pristatymo tipus");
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
