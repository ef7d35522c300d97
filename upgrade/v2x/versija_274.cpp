// An invoice of one customer installation with its texts, the customer of POS receipts, the
// stream-sale menu right and the advance kinds of the payment posting templates.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v2x/advance_kinds.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// The texts of that customer's invoice: its phone, accounts, code and name are its own.
constexpr const char* kQuestions = "Iškilus klausimams skambinkite tel. (8 5) 200 0000";
constexpr const char* kAccounts =
    "A. s. LT00 7300 0100 0000 0001, AB „Pirmasis bankas“\r"
    "A. s. LT00 4010 0400 0000 0002, AB „Antrasis bankas“\r"
    "A. s. LT00 7044 0600 0000 0003, AB „Trečiasis bankas“";
constexpr const char* kIssuer = "Sąskaitą išrašė elektroninė sąskaitų išrašymo sistema";
constexpr const char* kBarcode =
    "Pagal sąskaitoje išspausdintą brūkšninį kodą sąskaitą galite apmokėti „Taško“ ir „Kiosko“ tinklų "
    "mokėjimo terminaluose ir savitarnos kioskuose. Mokamą sumą pasirinksite prie kasos; priimamos dalinės "
    "ir išankstinės įmokos. Didžiausia priimama suma 289,62 EUR (1000,00 Lt).";
constexpr const char* kCustomerCode = "UAB-SV";
constexpr const char* kMonthNotice =
    "Primename apie <*month(m.parh_data_dok)*> mėn. sąskaitos apmokėjimą. Pagarbiai, UAB „Šviesos vartai“";
constexpr const char* kSending =
    "Siunčiame automatiškai sugeneruotą sąskaitą faktūrą. Pagarbiai, UAB „Šviesos vartai“";

// The customer of a receipt comes from the first linked document that has one, in this order;
// a customer once given is never replaced.
constexpr const char* kCustomerFills[] = {
    "UPDATE h SET posh_kln_id = d.parh_kln_id FROM pos_h h JOIN pardavimai_h d ON d.parh_id = h.posh_parh_id "
    "WHERE h.posh_kln_id IS NULL",
    "UPDATE h SET posh_kln_id = d.pargh_kln_id FROM pos_h h JOIN pardavimaig_h d ON d.pargh_id = h.posh_pargh_id "
    "WHERE h.posh_kln_id IS NULL",
    "UPDATE h SET posh_kln_id = d.pirh_kln_id FROM pos_h h JOIN pirkimai_h d ON d.pirh_id = h.posh_pirh_id "
    "WHERE h.posh_kln_id IS NULL",
};

}  // namespace

void versija_274(Step& s) {
    s.begin("2012.06.30");
    tk::prideti_sab(s, "pard_dok", "pard_sf31", "PVM sąskaita faktūra (31)");
    s.exec("UPDATE sablonai SET sab_text0 = ?t0, sab_text1 = ?t1, sab_text2 = ?t2, sab_text3 = ?t3, sab_text4 = ?t4, "
           "sab_text8 = ?t8, sab_text9 = ?t9 WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf31'",
           {{"t0", kQuestions}, {"t1", kAccounts}, {"t2", kIssuer}, {"t3", kBarcode}, {"t4", kCustomerCode},
            {"t8", kMonthNotice}, {"t9", kSending}});
    s.add_column("pos_h", "posh_kln_id", "char(10)", "", {.table_test = false, .fill_nulls = false});
    s.add_index("pos_h", "posh_kln_id");
    s.add_foreign_key("pos_h", "posh_kln_id", "klientai", "kln_id");
    for (const char* fill : kCustomerFills) s.exec(fill);
    s.run_script("f_mok_kln_274.sql");
    s.register_group("menu.pard.pards", "Menu->Pardavimai->Srautinis pardavimas", "menu.pard");
    s.register_right("menu_pard_pards", "Meniu->Pardavimai->Srautinis pardavimas", "menu.pard.pards");
    merge_advance_kinds(s);
}

}  // namespace upgrade
