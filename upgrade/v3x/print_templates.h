#pragma once
// The print templates that the steps of versions 3.23 to 3.37 register, several of them again in
// later steps: one title for each pair, so that a repeated registration finds its row and adds
// nothing.
#include <initializer_list>
#include <string_view>

#include "toolkit/templates.h"
#include "upgrade/step/step.h"

namespace upgrade::layouts {

struct Layout {
    std::string_view form;
    std::string_view report;
    std::string_view title;
};

// Issue documents and invoices of sales and service orders.
inline constexpr Layout kVehicleAct{"pardk_dok", "pardk_aktas1", "Transporto priemonės priėmimo-perdavimo aktas"};
inline constexpr Layout kMaterialsIssue{"servm_dok", "serv_sf22", "Medžiagų išdavimo lapas"};
inline constexpr Layout kGoodsIssue{"pard_dok", "pard_sf38", "Prekių išdavimo važtaraštis"};
inline constexpr Layout kPurchasedGoods{"at_pirk2", "xls_at_pirktos", "Pirktos prekės per periodą (xls)"};
inline constexpr Layout kSaleNoCodes{"pard_dok", "pard_sf16a", "PVM sąskaita faktūra be prekių kodų su nuolaidomis"};
inline constexpr Layout kServiceNoCodes{"serv_dok", "serv_sf16a", "PVM sąskaita faktūra be prekių kodų su nuolaidomis"};
inline constexpr Layout kSale39{"pard_dok", "pard_sf39", "PVM sąskaita faktūra (39)"};
inline constexpr Layout kAddressLabels{"kln_dok", "lipdukas_kln1_52x40", "Klientų adresų lipdukai 52x40"};
inline constexpr Layout kPriceList2{"at_pard10", "xls_at_pre6", "Kainoraštis klientui (2) (xls)"};
inline constexpr Layout kReturnCredit{"pardg_dok", "pardg_sf5", "Kreditinė PVM sąskaita faktūra (5)"};
inline constexpr Layout kInstallationRegister{"servm", "servm1", "Montavimo užsakymų registras"};
inline constexpr Layout kRentalRegister{"servn", "servn2", "Nuomos užsakymų registras"};
inline constexpr Layout kCarRepairRegister{"serv", "serv1", "Autoserviso užsakymų registras"};
inline constexpr Layout kItRepairRegister{"servit", "servit1", "IT remonto užsakymų registras"};
inline constexpr Layout kInstallationInvoice{"pard_dok", "pard_sf40", "PVM sąskaita faktūra už montavimo darbus"};

// Supplier reports of consignment receipts.
inline constexpr Layout kReceivedGoods{"at_pirk_gau", "at_pirk_gau", "Gautos prekės iš tiekėjų"};
inline constexpr Layout kReceivedGoods1{"at_pirk_gau", "at_pirk_gau1", "Gautos prekės iš tiekėjų (2)"};

// Orders, goods lists and further sales invoices.
inline constexpr Layout kProForma3{"uzsakp_dok", "uzsakp_sf3", "Išankstinė sąskaita faktūra su nuolaidomis"};
inline constexpr Layout kGoodsMarkup{"prekes", "pre4", "Prekių sąrašas su kainomis ir antkainiu"};
inline constexpr Layout kSaleNote41{"pard_dok", "pard_sf41", "PVM sąskaita faktūra su pastaba vietoj pavadinimo"};
inline constexpr Layout kSale42{"pard_dok", "pard_sf42", "PVM sąskaita faktūra (42)"};
inline constexpr Layout kSupplierOrder2{"uzsakt_dok", "xls_uzsakt_dok2", "Užsakymas tiekėjui (2) (xls)"};
inline constexpr Layout kPurchaseGoods{"pirk_dok", "xls_pirk_dok1", "Pirkimo dokumento prekės (xls)"};
inline constexpr Layout kSaleEnglish{"pard_dok", "pard_sf43", "Invoice (PVM sąskaita faktūra anglų kalba)"};
inline constexpr Layout kTurnoverPriceA{"at_pre_zin", "at_lik_pard", "Prekių apyvarta su pardavimais A kaina ir PVM kodais"};

// Registers each template in the order given.
inline void register_all(Step& s, std::initializer_list<Layout> layouts) {
    for (const Layout& l : layouts) tk::prideti_sab(s, l.form, l.report, l.title);
}

}  // namespace upgrade::layouts
