// Invoice with amounts also in euro, turnover and profit of goods sold, goods issued and the
// stock-taking listing as spreadsheets; the advance and paid-amount functions again.
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/template_list.h"

namespace upgrade {

namespace {

const TemplateDef kTemplates[] = {
    {"pard_dok", "pard_sf44", "PVM sąskaita faktūra su nuolaidomis ir sumomis EUR"},
    {"at_pard1.2", "at_pard121", "Parduotų prekių apyvarta ir pelnas"},
    {"at_pard_isd22", "xls_isduotos_prekes", "Klientams išduotos prekės (Excel)"},
    {"inv_dok", "xls_inv_apyrasas1", "Inventorizacijos apyrašas (Excel)"},
};

const char* const kScripts[] = {
    "\\sql\\f_avansast_342.sql", "\\sql\\f_avansasp_342.sql", "\\sql\\f_serv_mok_342.sql",
    "\\sql\\f_pard_mok_342.sql", "\\sql\\f_pardg_mok_342.sql", "\\sql\\f_pirk_mok_342.sql",
    "\\sql\\f_pirkg_mok_342.sql", "\\sql\\p_isduotos_prekes1_342.sql",
};

}  // namespace

void versija_342(Step& s) {
    s.begin("2014.02.13");
    register_templates(s, kTemplates);
    for (const char* path : kScripts) s.run_script(path);
}

}  // namespace upgrade
