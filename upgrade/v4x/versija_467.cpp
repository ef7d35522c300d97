// Issued-goods and client-debt functions, the service invoices with goods and services in one list,
// and the service-order confirmation.
#include "toolkit/templates.h"
#include "upgrade/v4x/issued_goods_467.h"
#include "upgrade/v4x/service_invoices_465.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_467(Step& s) {
    s.begin("2016.08.22");
    issued_goods_467(s);
    service_invoices_with_texts(s, {{"serv_sf32", "Serviso PVM sąskaita faktūra: prekės ir paslaugos"},
                                    {"serv_sf32a", "Serviso PVM sąskaita faktūra: prekės ir paslaugos be kodų"},
                                    {"serv_sf32b", "Serviso PVM sąskaita faktūra: prekės ir paslaugos su nuolaida"},
                                    {"serv_sf32c", "Serviso PVM sąskaita faktūra: prekės ir paslaugos su nuolaida be kodų"}});
    tk::prideti_sab(s, "serv_dok", "serv_dok10", "Serviso užsakymo patvirtinimas");
}

}  // namespace upgrade
