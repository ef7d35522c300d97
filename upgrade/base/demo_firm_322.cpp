// Rows of the demo firm that the payment-operation merge of version 3.22 converts: payments whose
// lines settle documents of several kinds at once (a sale, a sale return, a purchase and a purchase
// return on one payment), payments of each operation that the merge moves, a line that settles no
// document, a payment without an operation, and old goods-payment posting templates of the three
// channels with payments that use them (one of them under the id the merge does not move).
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// One payment: id, number, channel, operation (NULL for none), template (NULL for none), content.
std::string payment(const char* id, const char* nr, int channel, const char* op, const char* aoph, const char* text) {
    return std::string("INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_data, mokh_pajamos, mokh_islaidos, "
                       "mokh_kln_id, mokh_spl_id, mokh_moko_id, mokh_aoph_id, mokh_turinys, mokh_idata, mokh_ivede)\n"
                       "SELECT '") +
           id + "', '" + nr + "', " + std::to_string(channel) + ", '20250310', 0, 0, MIN(kln_id), '" +
           (channel == 2 ? "272" : "271") + "', " + op + ", " + aoph + ", N'" + text +
           "', '20250310 09:00', 'jolanta' FROM klientai";
}

// One line of a payment: id, payment, income, expense, account, and the link column with the
// document it settles (chosen by key among the firm's own), or none.
std::string line(const char* id, const char* mokh, const char* in, const char* out, const char* spl,
                 const char* link = nullptr, const char* doc = nullptr) {
    std::string cols = "mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, mokd_dok_nr, mokd_idata, mokd_ivede";
    std::string vals = std::string("'") + id + "', '" + mokh + "', " + in + ", " + out + ", '" + spl + "', 'D322', " +
                       "'20250310 09:00', 'jolanta'";
    if (link) {
        cols += std::string(", ") + link;
        vals += std::string(", (") + doc + ")";
    }
    return "INSERT INTO mokejimai_d (" + cols + ") VALUES (" + vals + ")";
}

}  // namespace

std::vector<DemoStatement> demo_rows_322(int) {
    std::vector<DemoStatement> out;
    // Goods-payment templates of the three channels, of the operations the merge replaces.
    for (const char* t : {"'kasa_pirk', 'mok1_10', N'Tiekėjo skolos apmokėjimas per kasą'",
                          "'parg_bank', 'mok2_11', N'Pinigų grąžinimas pirkėjui per banką'",
                          "'pirg_dar', 'mok3_12', N'Tiekėjo grąžinti pinigai per darbuot.skolas'"})
        out.push_back({"autooperacijos_h",
                       std::string("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, "
                                   "aoph_aktyvus, aoph_ivede, aoph_idata) VALUES (") +
                           t + ", 1, 1, 'admin', '20040301 10:00')"});
    for (const char* id : {"kasa_pirk", "parg_bank", "pirg_dar"})
        out.push_back({"autooperacijos_d",
                       std::string("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, "
                                   "aopd_suma2, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys) VALUES ('") +
                           id + "', 1, 1, 1, 1, 1, 2, 1), ('" + id + "', 2, 1, 1, 1, 2, 1, 2)"});

    const char* sale = "SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1";
    const char* sale_return = "SELECT MIN(pargh_id) FROM pardavimaig_h";
    const char* purchase = "SELECT MIN(pirh_id) FROM pirkimai_h";
    const char* purchase_return = "SELECT MIN(pirgh_id) FROM pirkimaig_h";

    // A bank payment settling four documents of four kinds, income and expense equal; and a cash
    // payment for a purchase less a sale of the same partner, through the old cash template.
    out.push_back({"mokejimai_h", payment("9322001", "B-322-1", 2, "9", "NULL", "Tarpusavio užskaita")});
    out.push_back({"mokejimai_d", line("9322001", "9322001", "250.00", "0", "241", "mokd_parh_id", sale)});
    out.push_back({"mokejimai_d", line("9322002", "9322001", "0", "40.00", "241", "mokd_pargh_id", sale_return)});
    out.push_back({"mokejimai_d", line("9322003", "9322001", "0", "260.00", "443", "mokd_pirh_id", purchase)});
    out.push_back({"mokejimai_d", line("9322004", "9322001", "50.00", "0", "443", "mokd_pirgh_id", purchase_return)});
    out.push_back({"mokejimai_h", payment("9322002", "9322", 1, "10", "'kasa_pirk'", "Apmokėta tiekėjui")});
    out.push_back({"mokejimai_d", line("9322005", "9322002", "0", "120.00", "443", "mokd_pirh_id", purchase)});
    out.push_back({"mokejimai_d", line("9322006", "9322002", "80.00", "0", "241", "mokd_parh_id", sale)});
    // A refund to a customer by bank and money a supplier gave back through an employee.
    out.push_back({"mokejimai_h", payment("9322003", "B-322-3", 2, "11", "'parg_bank'", "Grąžinta pirkėjui")});
    out.push_back({"mokejimai_d", line("9322007", "9322003", "0", "40.00", "241", "mokd_pargh_id", sale_return)});
    out.push_back({"mokejimai_h", payment("9322004", "D-322-4", 3, "12", "'pirg_dar'", "Tiekėjas grąžino")});
    out.push_back({"mokejimai_d", line("9322008", "9322004", "50.00", "0", "443", "mokd_pirgh_id", purchase_return)});
    // One payment of each other operation of the base rows that the merge moves, each with a line
    // that settles no document; and a payment without an operation.
    struct Moved { const char *id, *line, *op; int channel; };
    for (const Moved& m : {Moved{"9322005", "9322009", "2", 1}, {"9322006", "9322010", "4", 2},
                           {"9322007", "9322011", "6", 3}, {"9322008", "9322012", "8", 1},
                           {"9322009", "9322013", "14", 2}, {"9322010", "9322014", "17", 1},
                           {"9322011", "9322015", "18", 2}, {"9322014", "9322018", "NULL", 1}}) {
        out.push_back({"mokejimai_h", payment(m.id, m.id, m.channel, m.op, "NULL", "Kitas mokėjimas")});
        out.push_back({"mokejimai_d", line(m.line, m.id, "0", "15.00", "63")});
    }
    // The firm's counters give out numbers above these.
    for (const char* t : {"mokejimai_h", "mokejimai_d"})
        out.push_back({"nraktai", std::string("UPDATE nraktai SET nr_reiksme = 9322100 WHERE nr_lentele = '") + t +
                                      "' AND nr_reiksme < 9322100"});
    return out;
}

}  // namespace base
