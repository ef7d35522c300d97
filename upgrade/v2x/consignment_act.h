#pragma once
// The texts and templates that the steps of April 2012 share: the late-payment clause of the
// invoice with discount, and the consignment handover act with that invoice on the consignment
// print list, which two steps register and fill alike.
#include <string_view>

#include "toolkit/templates.h"
#include "upgrade/v1x/template_texts.h"

namespace upgrade {

namespace text {
inline constexpr std::string_view kInvoiceWithDiscount27 = "PVM sąskaita faktūra su nuolaida (27)";
inline constexpr std::string_view kLatePaymentClause =
    "Pavėlavus apmokėti, už kiekvieną pavėluotą dieną skaičiuojami 0,05 % dydžio delspinigiai nuo nesumokėtos "
    "sumos, jei pardavimo sutartyje nenumatyta kitaip.";
// The opening sentence of the act: the consignment contract by its number and its date in words.
inline constexpr std::string_view kConsignmentActOpening =
    "Vadovaudamiesi <*alltrim(m.parh_sut_nr)*> konsignacijos sutartimi, sudaryta <*men1(m.parh_sut_data)*>, "
    "tiekėjas perduoda, o pardavėjas priima realizuoti šias prekes:";
}  // namespace text

inline void register_consignment_act(Step& s) {
    tk::prideti_sab(s, "pardk_dok", "pardk_isd3", "Prekių perdavimo pagal konsignacijos sutartį aktas");
    write_template_text(s, "sab_text0", "pardk_dok", "pardk_isd3", text::kConsignmentActOpening);
    tk::prideti_sab(s, "pardk_dok", "pard_sf27", text::kInvoiceWithDiscount27);
    write_template_text(s, "sab_text0", "pardk_dok", "pard_sf27", text::kLatePaymentClause);
}

}  // namespace upgrade
