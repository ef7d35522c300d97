#pragma once
// The service invoices with stored texts of steps 4.65 to 4.67: each is registered on the service
// order screen, then its texts are written on every run to every template of its report id there,
// whatever its title or owner, replacing what the fields hold.
#include <initializer_list>
#include <string_view>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

struct ServiceInvoice {
    std::string_view report, title;
    bool repair_heading = false;  // sab_text4: the heading of the repair line group
    bool parts_heading = false;   // sab_text5: the heading of the parts line group
};

inline void service_invoices_with_texts(Step& s, std::initializer_list<ServiceInvoice> invoices) {
    for (const ServiceInvoice& i : invoices) {
        tk::prideti_sab(s, "serv_dok", i.report, i.title);
        auto write = [&](std::string_view field, std::string_view text) {
            s.exec("UPDATE sablonai SET " + db::quote_ident(field) +
                       " = ?t WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = ?r",
                   {{"t", text}, {"r", i.report}});
        };
        write("sab_text0", text::kServiceInvoiceText0);
        write("sab_text1", text::kServiceInvoiceText1);
        if (i.repair_heading) write("sab_text4", text::kRepairHeading);
        if (i.parts_heading) write("sab_text5", text::kPartsHeading);
    }
}

// The family of 4.65, which 4.66 registers and writes again.
inline void service_invoices_465(Step& s) {
    service_invoices_with_texts(s, {{"serv_sf30", text::kServiceInvoice30},
                                    {"serv_sf30a", text::kServiceInvoice30NoCodes},
                                    {"serv_sf30b", text::kServiceInvoice30Discount},
                                    {"serv_sf30c", text::kServiceInvoice30DiscountNoCodes},
                                    {"serv_sf31", text::kServiceInvoiceRepairAndParts, true, true},
                                    {"serv_sf31a", text::kServiceInvoiceRepair, true}});
}

}  // namespace upgrade
