// The list of slow-moving goods again, and a service VAT invoice.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_472(Step& s) {
    s.begin("2016.10.06");  // the journal counter comes with the preamble
    layouts::register_all(s, {{"at_pre6", "xls_at_pre60", text::kSlowMovingGoods},
                              {"serv_dok", "serv_sf33", "Serviso PVM sąskaita faktūra (33)"}});
}

}  // namespace upgrade
