// Money receipts and cash income orders on the service, IT-service, sales and consignment-issue
// screens, the goods turnover at cost price as a spreadsheet and the goods with their expiry dates.
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/template_list.h"

namespace upgrade {

namespace {

const TemplateDef kTemplates[] = {
    {"serv_dok", "pard_ppk1", "Pinigų priėmimo kvitas"},
    {"servit_dok", "pard_ppk1", "Pinigų priėmimo kvitas"},
    {"pardk_dok", "pard_ppk1", "Pinigų priėmimo kvitas"},
    {"serv_dok", "porderis", "Kasos pajamų orderis"},
    {"servit_dok", "porderis", "Kasos pajamų orderis"},
    {"pard_dok", "porderis", "Kasos pajamų orderis"},
    {"pardk_dok", "porderis", "Kasos pajamų orderis"},
    {"at_pre_zin", "xls_at_lik_savik", "Prekių apyvartos žiniaraštis savikainomis (Excel)"},
    {"prekes", "pre_galioja_iki", "Prekės su galiojimo datomis"},
};

}  // namespace

void versija_310(Step& s) {
    s.begin("2013.02.03");
    register_templates(s, kTemplates);
}

}  // namespace upgrade
