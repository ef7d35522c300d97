#pragma once
// Texts that many steps print or store exactly as they stand. A later step that looks a template
// up by its title, or prints an idiom's line, uses the constant here instead of retyping it.
#include <string_view>

namespace upgrade::text {

// Between the changed object and its table in most console lines.
inline constexpr std::string_view kOnTable = " , lentelei:";

inline constexpr std::string_view kAddColumn = "Pridedamas laukas ";
inline constexpr std::string_view kAddIndex = "Pridedamas indeksas ";
inline constexpr std::string_view kAddIndexTypo = "Pridedamas indelsas ";  // as some steps print it
inline constexpr std::string_view kAddForeignKey = "Pridedamas FK_key ";
inline constexpr std::string_view kAddPrimaryKey = "Pridedamas pirminis raktas:";
inline constexpr std::string_view kAddPrimaryIndex = "Pridedamas pirminis indeksas ";
inline constexpr std::string_view kAddPkIndex = "Pridedamas PK indeksas ";
inline constexpr std::string_view kAddCounter = "pridedama lentelei NRAKTAI reiksmė: ";
inline constexpr std::string_view kWiden = "Prapleciamas laukas ";
inline constexpr std::string_view kDropColumn = "Trinamas laukas ";
inline constexpr std::string_view kDropColumnShort = "trinamas laukas ";
inline constexpr std::string_view kDropForeignKey = "Trinamas FK_key ";
inline constexpr std::string_view kDropIndex = "Trinamas indeksas ";
inline constexpr std::string_view kDropPkIndex = "Trinamas PK indeksas ";
inline constexpr std::string_view kAddRight = "Pridedama teisė:";
inline constexpr std::string_view kMoreGroups = "Papildoma lentele teigrupes";
inline constexpr std::string_view kTriggers = "perkuriami pakeitimu istorijos trigeriai";

// The SQL Server collation of every character column the steps add.
inline constexpr std::string_view kCollation = "Lithuanian_CI_AS";

// Template titles. The invoice with the logo (form pard_dok, report pard_sf3) and its twin on the
// consignment-issue screen (form pardk_dok), whose title and note end in one blank.
inline constexpr std::string_view kInvoiceWithLogo = "PVM sąskaita faktūra su logotipu";
inline constexpr std::string_view kInvoiceWithLogoConsignment = "PVM sąskaita faktūra su logotipu ";

// The templates that the production and write-off step registers; each title ends in one blank.
inline constexpr std::string_view kTechnologyCard = "Technologinė kortelė ";
inline constexpr std::string_view kInvoiceWithDiscount = "PVM sąskaita faktūra su nuolaida ";
inline constexpr std::string_view kWriteOffAct = "Prekių nurašymo aktas ";
inline constexpr std::string_view kPurchaseList = "Pirkimų sąrašas ";

// The credit VAT invoice of a sale return (form pardg_dok, report pardg_sf3).
inline constexpr std::string_view kCreditInvoice = "Kreditinė PVM sąskaita faktūra";

// Templates of the stock, inventory and production reports of the early versions.
inline constexpr std::string_view kSignalStockLevels = "Prekių signaliniai likučiai";
inline constexpr std::string_view kInventoryList = "Inventorizacijos aprašas";
inline constexpr std::string_view kCostingCard = "Gaminio kalkuliacinė kortelė";
inline constexpr std::string_view kBlankInventoryList = "Tuščias inventorizacijos aprašas";
inline constexpr std::string_view kDetailedTurnover = "Prekių apyvarta (detali)";
inline constexpr std::string_view kProductionWork = "Darbuotojų darbai gamyboje";
inline constexpr std::string_view kBelowCriticalStock = "Prekės žemiau kritinio likučio";
inline constexpr std::string_view kWarrantyConditions = "Garantinės sąlygos";

// The declarations of the materially responsible person that open and close an inventory list.
inline constexpr std::string_view kInventoryOpening =
    "Iki inventorizacijos pradžios visi pajamų ir išlaidų dokumentai atiduoti buhalterijai, visos vertybės, "
    "už kurias esu materialiai atsakingas (-a), įtrauktos į apskaitą.\n"
    "Materialiai atsakingas asmuo: ____________________ (pareigos) ____________________ (vardas, pavardė) "
    "____________ (parašas)\n"
    "Inventorizacija atliekama pagal ____ m. ______________ ___ d. įsakymą Nr. ______\n"
    "Balansinės sąskaitos Nr. ______\n"
    "Inventorizacijos data ____________, pradėta ____________, baigta ____________";
inline constexpr std::string_view kInventoryClosing =
    "Visos apraše išvardytos materialinės vertybės komisijos patikrintos natūroje, dalyvaujant man, ir įrašytos "
    "į aprašą. Pretenzijų inventorizacijos komisijai neturiu. Apraše išvardytos vertybės yra mano saugomos.\n"
    "Materialiai atsakingas asmuo: ____________________ (parašas)";

// The list of stock balances (form prekes, report pre1), and the title it has once consignment
// issues are left out of it.
inline constexpr std::string_view kStockBalanceList = "Prekių likučių sąrašas";
inline constexpr std::string_view kStockBalanceListNoConsignment = "Prekių likučių sąrašas (be konsignacinių išdavimų)";

// The inventory documents (form inventorizacija, report invent1), registered by two steps.
inline constexpr std::string_view kInventoryDocuments = "Inventorizacijos dokumentai";

// The user group that the rights rebuild gives its grants to.
inline constexpr std::string_view kSellersGroup = "Pardavėjai";

// The sales invoice with payment terms (form pard_dok, report pard_sf7) that steps 1.43 and 1.44
// both register and fill: its title and its three stored texts.
inline constexpr std::string_view kInvoiceWithTerms = "PVM sąskaita faktūra su apmokėjimo sąlygomis";
inline constexpr std::string_view kInvoiceWithTermsText0 =
    "Prašome apmokėti per 5 darbo dienas nuo sąskaitos faktūros išrašymo dienos.";
inline constexpr std::string_view kInvoiceWithTermsText1 =
    "Suma eurais apskaičiuota taikant fiksuotą euro ir lito kursą: 1 EUR = 3,45280 LTL.";
inline constexpr std::string_view kInvoiceWithTermsText2 =
    "Daugiau apie mus sužinosite mūsų interneto svetainėje\nwww.autoservisas-pavyzdys.lt";

// The payment request of the invoices with a ten-day term (pard_sf23, serv_sf23): pay within 10
// days, a late-payment penalty of 0.2 % a day after the term.
inline constexpr std::string_view kPayWithinTenDays =
    "Prašome apmokėti per 10 dienų; pavėlavus mokėti, už kiekvieną uždelstą dieną skaičiuojami 0,2 % delspinigiai.";

// The remark of a supply to another member state of the Union on the invoices in English
// (pard_sf20 and its copy pard_sf20a): Lithuanian, a carriage return, English. The invoice's
// title, which the copy's pairs with.
inline constexpr std::string_view kEuSupplyRemark =
    "Pastaba*: prekės tiekiamos į kitą Europos Sąjungos valstybę narę pagal Direktyvos "
    "2006/112/EB 138 straipsnio 1 dalį.\r"
    "Note*: goods supplied to another Member State of the European Union under Article 138(1) "
    "of Directive 2006/112/EC.";
inline constexpr std::string_view kInvoiceInEnglish = "PVM sąskaita faktūra anglų kalba";

// The further purchase document layout (pirk_dok2), registered by two steps under one title so
// that the second finds it.
inline constexpr std::string_view kPurchaseDocument2 = "Pirkimo dokumentas (2)";

// The 30 x 62 price sticker (form at_pre1, report lipdukas_30x62), registered by two steps under
// one title so that the second finds it.
inline constexpr std::string_view kPriceSticker30x62 = "Prekių lipdukai 30x62";
// The service employee's works of a service order (serv_dok7), registered by 3.76 and again by 3.77.
inline constexpr std::string_view kServiceWorksForEmployee = "Serviso užsakymo darbai serviso darbuotojui";
// The items of a storage place (vie_pre1), registered by 3.78 and again by 3.79.
inline constexpr std::string_view kStoragePlaceItems = "Prekės saugojimo vietoje";
// The invoice and goods-issue layouts that 3.82 registers and 3.83 registers again.
inline constexpr std::string_view kInvoiceNonVatPayer = "Sąskaita faktūra (ne PVM mokėtojo)";
inline constexpr std::string_view kGoodsIssueNote2 = "Prekių išdavimo važtaraštis (2)";

// Templates that steps 3.97 and 3.98 register and step 3.99 registers again under the same titles
// (so that nothing is added the second time).
inline constexpr std::string_view kPosOperations2 = "EKA operacijų ataskaita";
inline constexpr std::string_view kGoodsSpreadsheet2 = "Prekių sąrašas (Excel)";
inline constexpr std::string_view kCashJournalSpreadsheet = "Kasos žurnalas (Excel)";
inline constexpr std::string_view kServiceInvoice27 = "Serviso sąskaita faktūra";
// The completion certificate of service orders (serv_dok, serv_dok2): the customer took the car
// back, has no complaint about the work and accepts the warranty terms.
inline constexpr std::string_view kCompletionStatement =
    "Automobilį atsiėmiau. Pretenzijų dėl atliktų darbų kokybės neturiu, su garantijos sąlygomis susipažinau "
    "ir jas priimu.";

// The imported-goods sales reports (at_pard13), the second registered once more a step later.
inline constexpr std::string_view kImportedGoodsSales = "Importuotų prekių pardavimai";
inline constexpr std::string_view kImportedGoodsSalesByPackaging = "Importuotų prekių pardavimai pagal pakuotės svorį";

// The cash-register payments by day (op_pos2) and the item list with prices A, B, C and stock as a
// spreadsheet (prekes, xls_pre2), each registered by two steps.
inline constexpr std::string_view kCashRegisterPaymentsByDay = "Mokėjimai per EKA pagal dienas";
inline constexpr std::string_view kItemsWithPricesAndStock = "Prekės su kainomis A, B, C ir likučiais (Excel)";
// The cash book as a spreadsheet (kasa, xls_kasa_zurnalas) and the second English service invoice
// (serv_dok, serv_sf27), each registered by two steps.
inline constexpr std::string_view kCashBookSpreadsheet = "Kasos knyga (Excel)";
inline constexpr std::string_view kEnglishServiceInvoice2 = "Serviso PVM sąskaita faktūra anglų kalba (2)";

// The first 7 x 4 cm price tag (at_pre1, predok_k11a), registered by 3.99 and again by 4.10.
inline constexpr std::string_view kPriceTag7x4 = "Prekės kainos etiketė 7x4 cm";
// The VAT invoice with discount (pard_dok, pard_sf58), registered by 4.15 and again by 4.16.
inline constexpr std::string_view kInvoiceWithDiscount2 = "PVM sąskaita faktūra su nuolaida (2)";
// The picking lists of transfers and sales and the item list with the purchase price (perk_dok4,
// pard_dok4, xls_pre3), each registered by 4.22, 4.23 and 4.24.
inline constexpr std::string_view kTransferPickingList = "Perkėlimo surinkimo lapas";
inline constexpr std::string_view kSalePickingList = "Pardavimo surinkimo lapas";
inline constexpr std::string_view kItemsWithPurchasePriceAndStock =
    "Prekės su pirkimo kaina, kainomis A, B, C ir likučiais (Excel)";
// The act of putting a fixed asset into use (prekes_dok, pre_it_eaktas), by 4.25 and again 4.26.
inline constexpr std::string_view kAssetIntoUseAct = "Ilgalaikio turto įvedimo į eksploataciją aktas";
// The internal waybill, the debit note of a purchase return and the 5 x 3.5 cm price tag
// (perk_dok5, pirkg_dok4, predok_k12), each registered by 4.27 and again by 4.28.
inline constexpr std::string_view kInternalWaybillAtSalePrices = "Vidinis važtaraštis pardavimo kainomis";
inline constexpr std::string_view kDebitNote = "Debetinė PVM sąskaita faktūra";
inline constexpr std::string_view kPriceTag5x35 = "Prekės kainos etiketė 5x3,5 cm su aprašymu";
// The acts of received goods (pirkk_dok1, pirkk_dok2), registered by 4.29 and again by 4.30.
inline constexpr std::string_view kReceivedGoodsAcceptanceAct = "Gautų prekių priėmimo aktas";
inline constexpr std::string_view kGoodsReceivedReturnedBought = "Gautos, grąžintos ir nupirktos prekės";
// The imported and sold goods as a spreadsheet (at_pard13, xls_pard131), by 4.30 and again 4.31.
inline constexpr std::string_view kImportedAndSoldGoodsSpreadsheet = "Importuotos ir parduotos prekės (Excel)";
// The item cards for a data collector (prekes, csv_pre1), registered by 4.31 and again by 4.32.
inline constexpr std::string_view kItemCardsForDataCollector = "Prekių kortelės duomenų kaupikliui (CSV)";

// Templates of versions 4.35 to 4.74 that a later step registers again under the same title (so
// that nothing is added the second time): the stock balances at a date (prekes, pre5), the planned
// service assignments (at_serv_plan1), the seven spreadsheet reports of 4.41 and 4.42, the three
// packaging-weight spreadsheets of 4.47 and 4.48, the IT service label (lipdukas2_51x39), the
// quotation (pardk_isd6), the service invoices with stored texts of 4.65 and 4.66, and the list of
// slow-moving goods (xls_at_pre60).
inline constexpr std::string_view kStockAtDate = "Prekių likučiai pasirinktai datai";
inline constexpr std::string_view kPlannedServiceWork = "Planuotų serviso darbų vykdymas datai";
inline constexpr std::string_view kCostOfGoodsSpreadsheet = "Parduotų ir nurašytų prekių savikaina (Excel)";
inline constexpr std::string_view kIssuedInvoicesSpreadsheet = "Pirkėjams išrašytos PVM sąskaitos faktūros (Excel)";
inline constexpr std::string_view kGoodsAtCostSpreadsheet = "Prekių sąrašas su likučiais ir suma savikaina (Excel)";
inline constexpr std::string_view kOutgoingPaymentsForecast = "Mokėjimų prognozė (Excel)";
inline constexpr std::string_view kIncomingPaymentsForecast = "Įplaukų prognozė (Excel)";
inline constexpr std::string_view kEuReceiptsSpreadsheet = "Prekių gavimai iš ES šalių (Excel)";
inline constexpr std::string_view kPaymentStatisticsSpreadsheet = "Apmokėjimų statistika (Excel)";
inline constexpr std::string_view kPackagingWeightsInventory = "Inventorizacijos aprašas su pakuočių svoriais (Excel)";
inline constexpr std::string_view kPackagingWeightsReceived = "Gautų prekių pakuočių svoriai (Excel)";
inline constexpr std::string_view kPackagingWeightsShipped = "Išsiųstų prekių pakuočių svoriai (Excel)";
inline constexpr std::string_view kItServiceLabel51x39 = "IT serviso užsakymo lipdukas 51x39";
inline constexpr std::string_view kQuotation = "Komercinis pasiūlymas";
inline constexpr std::string_view kServiceInvoice30 = "Serviso PVM sąskaita faktūra (30)";
inline constexpr std::string_view kServiceInvoice30NoCodes = "Serviso PVM sąskaita faktūra (30) be kodų";
inline constexpr std::string_view kServiceInvoice30Discount = "Serviso PVM sąskaita faktūra (30) su nuolaida";
inline constexpr std::string_view kServiceInvoice30DiscountNoCodes = "Serviso PVM sąskaita faktūra (30) su nuolaida be kodų";
inline constexpr std::string_view kServiceInvoiceRepairAndParts = "Serviso PVM sąskaita faktūra: remontas ir detalės";
inline constexpr std::string_view kServiceInvoiceRepair = "Serviso PVM sąskaita faktūra: remontas";
inline constexpr std::string_view kSlowMovingGoods = "Lėtai judančios prekės (Excel)";

// The stored texts of the service invoices of 4.65 to 4.67, written on every run by form and report
// id: the place of text 0 (the note on the warranty of the work and the warning about electronic
// parts), the place of text 1 (the customer's confirmation of receipt), and the headings of the
// repair and parts line groups.
inline constexpr std::string_view kServiceInvoiceText0 =
    "TEKSTAS 0: čia rašoma pastaba apie atliktų darbų garantijos būklę ir įspėjimas dėl elektroninių detalių.";
inline constexpr std::string_view kServiceInvoiceText1 =
    "TEKSTAS 1: prekes ir paslaugas gavau, dėl kiekio, sumų ir kokybės pretenzijų neturiu.";
inline constexpr std::string_view kRepairHeading = "REMONTAS";
inline constexpr std::string_view kPartsHeading = "DETALĖS";
// The invoice of a service order with its work in one line (serv_dok, serv_sf29a), registered by
// 5.12 and again by 5.13.
inline constexpr std::string_view kServiceInvoiceWorkInOneLine = "Serviso sąskaita faktūra (darbai viena eilute)";
// The turnover sheet of the chart of accounts made for one customer (at_spl_info, at_spl_info3),
// registered by 5.17 and again by 5.18.
inline constexpr std::string_view kChartTurnoverSheetOwn = "Sąskaitų plano apyvartos žiniaraštis (individualus)";
// The acceptance sheet of a service order made for one customer (serv_dok, serv_dok12), of 5.20;
// a later registration of the same pair under another title adds a second template.
inline constexpr std::string_view kServiceAcceptanceSheetOwn = "Serviso užsakymo priėmimo lapas (individualus)";
// The service invoice with discount and note, the goods in stock of a consignment issue and the
// turnover and profit of the goods sold (serv_sf34, pardk_isd8, at_pard4), registered by 5.23 and
// again by 5.24.
inline constexpr std::string_view kServiceInvoiceDiscountNote = "Serviso PVM sąskaita faktūra su nuolaida ir pastaba";
inline constexpr std::string_view kConsignmentGoodsInStock = "Konsignacinių prekių likučių sąrašas";
inline constexpr std::string_view kSoldGoodsTurnoverAndProfit = "Parduotų prekių apyvarta ir pelnas";

// Templates of versions 6.30 to 6.42 that a later step registers again under the same title (so
// that nothing is added the second time): the VAT invoices in German and English of sales and
// service orders (6.30, 6.31), the acceptance forms, invoices and product label of 6.38 and 6.39,
// the invoice that 6.39 offers on two screens, the receiving warehouse's view of a transfer and the
// report of goods receipts and write-offs (6.41, 6.42).
inline constexpr std::string_view kInvoiceInGerman = "PVM sąskaita faktūra vokiečių kalba";
inline constexpr std::string_view kServiceInvoiceInGerman = "Serviso PVM sąskaita faktūra vokiečių kalba";
inline constexpr std::string_view kServiceInvoiceInEnglish3 = "Serviso PVM sąskaita faktūra anglų kalba (3)";
inline constexpr std::string_view kServiceAcceptance3 = "Serviso užsakymo priėmimo aktas (3)";
inline constexpr std::string_view kOrderAcceptanceWithDiscounts =
    "Užsakymo priėmimo aktas su nuolaidomis ir kainomis be PVM";
inline constexpr std::string_view kInvoice82 = "PVM sąskaita faktūra (82)";
inline constexpr std::string_view kServiceInvoiceWithoutVat = "Serviso sąskaita faktūra be PVM";
inline constexpr std::string_view kProductLabel15 = "Prekės etiketė (15)";
inline constexpr std::string_view kInvoice83 = "Sąskaita faktūra (83)";
inline constexpr std::string_view kTransferAtReceivingWarehouse = "Perkėlimo prekės gaunančiam sandėliui";
inline constexpr std::string_view kReceiptsAndWriteOffs = "Prekių gavimų ir nurašymų ataskaita";
// The rights of 6.41 that 6.42 registers again.
inline constexpr std::string_view kRightDetailedStockMovement = "Meniu->Atsargos->Atask.->Detalus prekių judėjimas";
inline constexpr std::string_view kRightPosPeriodicReport = "Meniu->POS->Periodinė ataskaita";
inline constexpr std::string_view kRightPosUnpaidSales = "Meniu->POS->Neapmokėti pardavimai";
// The list of suppliers as a spreadsheet (at_pirk5, xls_pirk5_kln), registered by 5.51 and again by 5.52.
inline constexpr std::string_view kSupplierListSpreadsheet = "Tiekėjų sąrašas (Excel)";
// The surplus and shortage report of received purchases (report at_pirk6), registered on its own
// screen by 5.60 and again by 5.61, which puts it on the two screens of the received-quantity check
// under the same title.
inline constexpr std::string_view kSurplusShortageReport = "Pirktų prekių pertekliai ir trūkumai";
// The rights group of the received-quantity check and its rights, registered by 5.60 and again by 5.61.
inline constexpr std::string_view kReceivedQuantityCheck = "Pirkimo gautų kiekių tikrinimas";
inline constexpr std::string_view kConfirmReceivedQuantities = "Pirkimo įvedime, tvirtinti gautus kiekius";
inline constexpr std::string_view kMenuReceivedQuantityCheck = "Meniu->Atsargos->Pirktų kiekių tikrinimas";
// The balance sheet in short (at_balansas, xls_at_tbalansas), registered by 7.64 and again by 7.65.
inline constexpr std::string_view kShortBalanceSheet = "Sutrumpintas balansas (Excel)";
// The goods ordered by customers and not yet sold (uzsakp, xls_uzsakp1), registered by 7.73, 7.74
// and 7.82.
inline constexpr std::string_view kOrderedNotSold = "Užsakytos ir neparduotos prekės (Excel)";
// The product label of 40 by 25 (prekes_dok, predok_k16), registered by 7.75 and again by 7.76.
inline constexpr std::string_view kProductLabel40x25 = "Prekės etiketė 40x25";
// The turnover and profit of the goods sold as a spreadsheet (at_pard1, xls_pard1), registered by
// 7.79, 7.80 and 7.81.
inline constexpr std::string_view kSoldGoodsTurnoverAndProfitSheet = "Parduotų prekių apyvarta ir pelnas (Excel)";

// Templates of versions 5.70 to 5.99 that a later step registers again under the same title (so
// that nothing is added the second time): the commercial offer from a customer order (uzsakp_sf62),
// the invoice 76 (pard_sf76), the sales list (at_pard17) and the goods with bar codes and stock of
// a stock-take (inv_saras5), the price tag with the discount (predok_k5, on two screens), the
// customers' accounting operations as a spreadsheet (xls_buh_kln1), the English invoice of a
// purchase as a spreadsheet (xls_pard_dok10), the goods order to a supplier as a spreadsheet
// (xls_uzsakt_dok4), the pro-forma invoice without VAT (uzsakp_sf7), the second sales list
// (at_pard171) and the VAT invoice 77 (pard_sf77).
inline constexpr std::string_view kOfferFromOrder = "Komercinis pasiūlymas pagal užsakymą";
inline constexpr std::string_view kInvoice76 = "Sąskaita faktūra (76)";
inline constexpr std::string_view kSalesList = "Pardavimų sąrašas";
inline constexpr std::string_view kGoodsWithBarcodesAndStock = "Prekių su brūkšniniais kodais ir likučiais sąrašas";
inline constexpr std::string_view kPriceTag7x35Discount = "Kainos etiketė 7x3,5 cm su nuolaida";
inline constexpr std::string_view kCustomerOperationsSpreadsheet = "Klientų buhalterinės operacijos (Excel)";
inline constexpr std::string_view kEnglishInvoiceSpreadsheet = "Sąskaita faktūra anglų kalba (Excel)";
inline constexpr std::string_view kSupplierOrderSpreadsheet = "Prekių užsakymas tiekėjui (Excel)";
inline constexpr std::string_view kProFormaWithoutVat = "Išankstinė sąskaita faktūra be PVM";
inline constexpr std::string_view kSalesList2 = "Pardavimų sąrašas (2)";
inline constexpr std::string_view kInvoice77 = "PVM sąskaita faktūra (77)";

// Templates of versions 6.47 to 6.99 that a later step registers again under the same title (so
// that nothing is added the second time): the detailed sales report (at_ppvm, xls_ppvm3) of 6.57
// and 6.58; the four of 6.64 that 6.65 and 6.66 repeat (csv_pre2, xls_pre11, xls_pard_dok13,
// at_perk1) and the item list in English of 6.65 and 6.66 (xls_pre12); the write-off act of spare
// parts (nur_aktas6) of 6.67 and 6.68; the four service-order documents of 6.73 and 6.74 (serv_sf38,
// serv_sf39, serv_dok15, serv_dok16); the advance invoice (pardk_sf10) of 6.77 and 6.78; the picking
// list with storage places (pard_alapas2) that 6.86 offers on three forms; the invoice with bar
// codes and expiry dates (pard_sf88) of 6.98 and 6.99.
inline constexpr std::string_view kDetailedSalesReportSpreadsheet = "Detali pardavimų ataskaita (Excel)";
inline constexpr std::string_view kItemCardsForDataCollector2 = "Prekių kortelių eksportas į duomenų kaupiklį (CSV)";
inline constexpr std::string_view kItemListSpreadsheet11 = "Prekių sąrašas (Excel, 11)";
inline constexpr std::string_view kSoldGoodsForCustomsSpreadsheet = "Parduotų prekių sąrašas muitinei (Excel)";
inline constexpr std::string_view kGoodsTransferredInPeriod = "Perkeltos prekės per laikotarpį";
inline constexpr std::string_view kItemListInEnglishSpreadsheet = "Prekių sąrašas su angliškais pavadinimais (Excel)";
inline constexpr std::string_view kSparePartsWriteOffAct = "Atsarginių dalių ir medžiagų nurašymo aktas";
inline constexpr std::string_view kServiceOrderInvoice38 = "Serviso užsakymo PVM sąskaita faktūra (38)";
inline constexpr std::string_view kServiceOrderInvoiceDiscount39 = "Serviso užsakymo PVM sąskaita faktūra su nuolaida (39)";
inline constexpr std::string_view kServiceOrderAcceptanceAct = "Serviso užsakymo priėmimo aktas";
inline constexpr std::string_view kServiceOrderCompletionAct = "Serviso užsakymo atlikimo aktas";
inline constexpr std::string_view kAdvanceInvoice10 = "Išankstinė sąskaita faktūra (10)";
inline constexpr std::string_view kPickingListWithStoragePlaces = "Prekių surinkimo lapas su saugojimo vietomis";
inline constexpr std::string_view kInvoiceWithBarcodeAndExpiry = "PVM sąskaita faktūra su brūkšniniu kodu ir galiojimo data";

// Templates of versions 7.10 to 7.49 that a later step registers again.
inline constexpr std::string_view kServiceInvoiceEnglishHead = "Serviso sąskaita faktūra su antrašte anglų kalba";
inline constexpr std::string_view kSupplierDebtsPerSupplier = "Tiekėjų skolos, sumos pagal tiekėjus (xls)";
inline constexpr std::string_view kGoodsSoldSheet = "Parduotos prekės (xls)";
inline constexpr std::string_view kProductLabel30x20 = "Prekės lipdukas 30x20";
inline constexpr std::string_view kPriceTag52x40 = "Kainų etiketė 52x40";
inline constexpr std::string_view kInternalWaybill = "Vidaus važtaraštis";
inline constexpr std::string_view kCommercialOffer = "Komercinis pasiūlymas";
inline constexpr std::string_view kSalesForShipping = "Pardavimų sąrašas siuntimui (xls)";

}  // namespace upgrade::text
