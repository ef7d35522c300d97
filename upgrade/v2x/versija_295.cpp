// The special goods of a client with their template, counter, rights and change history, and the
// year of a client's vehicle as text.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// The name the year's default goes under, so that the next run finds and replaces it.
constexpr std::string_view kYearDefault = "DF__kln_auto__klnau___2C401776";

const std::vector<RightDef> kRights = {
    {"kln_pre", "kln", "Klientai -> Spec.prekės"},
    {"kln_pre_sp", "kln", "Klientai -> Spec.prekių spausdinimas"},
};

// On every run. The default bound to the column is dropped whatever its name: the one that came
// with the table carries a name the server chose, and the type change is refused while it stays.
void year_as_text(Step& s) {
    std::string bound = tk::df(s, "kln_auto", "klnau_metai");
    if (!bound.empty()) s.exec("ALTER TABLE kln_auto DROP CONSTRAINT " + db::quote_ident(bound));
    s.say("Pakeiciamas laukas klnau_metai , lentelei:kln_auto");
    s.exec("ALTER TABLE kln_auto ALTER COLUMN klnau_metai char(10) COLLATE Lithuanian_CI_AS");
    s.exec("ALTER TABLE kln_auto ADD CONSTRAINT " + db::quote_ident(kYearDefault) + " DEFAULT (' ') FOR klnau_metai");
}

}  // namespace

void versija_295(Step& s) {
    s.begin("2012.12.13");
    tk::prideti_sab(s, "kln_pre", "kln_pre1", "Kliento specialiųjų prekių sąrašas");
    year_as_text(s);
    s.create_table("kln_prekes",
                   {
                       {"klnpr_id", "char(10)", NotNull},
                       {"klnpr_kln_id", "char(10)"},
                       {"klnpr_pre_id", "char(10)"},
                       {"klnpr_kaina", "numeric(14,6)", Null, "(0)"},
                       {"klnpr_kainap", "numeric(14,6)", Null, "(0)"},
                       {"klnpr_nuolaida", "numeric(8,2)", Null, "(0)"},
                       {"klnpr_pastaba", "char(239)", Null, "(' ')"},
                   },
                   {.audit = true});
    s.add_primary_key("kln_prekes", "klnpr_id");
    s.add_index("kln_prekes", "klnpr_kln_id");
    s.add_foreign_key("kln_prekes", "klnpr_kln_id", "klientai", "kln_id");
    s.add_index("kln_prekes", "klnpr_pre_id");
    s.add_foreign_key("kln_prekes", "klnpr_pre_id", "prekes", "pre_id");
    s.add_counter("kln_prekes", {.line = Line::none()});
    register_rights(s, kRights);
    s.run_script("\\sql\\tr_klnpr_istorija_295.sql");
    s.run_script("\\sql\\p_pre_viet_295.sql");
}

}  // namespace upgrade
