// Rows of the demo firm that steps 6.48 to 6.64 work on: a sale that has no warehouse, with two
// lines of one product, its POS receipt and a payment line; a sale whose warehouse code names no
// warehouse and one whose code differs from the catalogue's in letter case; a POS receipt that holds
// nothing and belongs to nothing and one that holds nothing but belongs to a sale; a cash sale paid
// with change (the register wrote the change as a purchase receipt 20 seconds later) and a sale paid
// by card alone; a stock-take line without a difference and without a price.
#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// A sale header like the firm's first one, with its own id, warehouse and totals.
std::string sale(const std::string& id, const std::string& warehouse) {
    return "INSERT INTO pardavimai_h (parh_id, parh_nr, parh_data, parh_data_dok, parh_kln_id, parh_san_id, "
           "parh_patvirtinta, parh_tipas, parh_par_pard, parh_par_pardp, parh_moketi, parh_idata, parh_ivede) "
           "SELECT '" + id + "', '" + id + "', parh_data, parh_data_dok, parh_kln_id, " + warehouse +
           ", 1, parh_tipas, 20.00, 24.20, 24.20, parh_idata, 'jonas' FROM pardavimai_h WHERE parh_id = (SELECT "
           "MIN(parh_id) FROM pardavimai_h)";
}

std::string sale_line(const std::string& id, const std::string& sale_id) {
    return "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota, pard_pard, "
           "pard_pardp, pard_pvm, pard_idata, pard_ivede) SELECT '" + id + "', '" + sale_id +
           "', MIN(pre_id), 1, 1, 10.00, 12.10, 21, '2005.03.01', 'jonas' FROM prekes WHERE pre_tipas = 1";
}

std::string receipt(const std::string& id, int kind, const std::string& nr, const std::string& sale_id,
                    const std::string& due, const std::string& cash, const std::string& card,
                    const std::string& change, const std::string& entered) {
    return "INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_parh_id, posh_moketi, posh_grynais, posh_kortele, "
           "posh_grazinti, posh_eka_id, posh_spl_id, posh_idata, posh_ivede) VALUES ('" + id + "', " +
           std::to_string(kind) + ", '" + nr + "', " + sale_id + ", " + due + ", " + cash + ", " + card + ", " +
           change + ", '1', '271', '" + entered + "', 'jonas')";
}

}  // namespace

std::vector<DemoStatement> demo_rows_647(int) {
    return {
        {"pardavimai_h", sale("D647S1", "NULL")},
        {"pardavimai_d", sale_line("D647L1", "D647S1")},
        {"pardavimai_d", sale_line("D647L2", "D647S1")},
        {"pos_h", receipt("K647R1", 1, "0097", "'D647S1'", "24.20", "24.20", "0", "0", "2005.03.01 10:00:00")},
        {"pos_d", "INSERT INTO pos_d (posd_id, posd_posh_id, posd_pre_id, posd_kiekis, posd_kaina, posd_pard_id, "
                  "posd_ivede) SELECT 'K647RL1', 'K647R1', pard_pre_id, 1, 12.10, pard_id, 'jonas' FROM pardavimai_d "
                  "WHERE pard_id = 'D647L1'"},
        {"mokejimai_d", "INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, "
                        "mokd_dok_nr, mokd_parh_id, mokd_ivede) SELECT 'D647M1', MIN(mokh_id), 24.20, 0, '241', "
                        "'D647S1', 'D647S1', 'jonas' FROM mokejimai_h"},
        {"pardavimai_h", sale("D647S2", "'SENAS'")},
        {"pardavimai_d", sale_line("D647L3", "D647S2")},
        {"pardavimai_h", sale("D647S3", "'a'")},
        {"pardavimai_d", sale_line("D647L4", "D647S3")},
        {"pos_h", receipt("K647R2", 1, "0098", "NULL", "0", "0", "0", "0", "2005.03.01 10:05:00")},
        {"pos_h", receipt("K647R3", 1, "0098", "'D647S3'", "0", "0", "0", "0", "2005.03.01 10:06:00")},
        {"pos_h", receipt("K647R4", 1, "0099", "'D647S3'", "10.00", "20.00", "0", "10.00", "2005.03.01 11:00:00")},
        {"pos_d", "INSERT INTO pos_d (posd_id, posd_posh_id, posd_pre_id, posd_kiekis, posd_kaina, posd_pard_id, "
                  "posd_ivede) SELECT 'K647RL4', 'K647R4', pard_pre_id, 1, 10.00, pard_id, 'jonas' FROM pardavimai_d "
                  "WHERE pard_id = 'D647L4'"},
        {"pos_h", receipt("K647R5", 7, "0100", "NULL", "10.00", "10.00", "0", "10.00", "2005.03.01 11:00:20")},
        {"pos_h", receipt("K647R6", 1, "0101", "'D647S3'", "15.00", "0", "15.00", "0", "2005.03.01 11:10:00")},
        {"pos_d", "INSERT INTO pos_d (posd_id, posd_posh_id, posd_pre_id, posd_kiekis, posd_kaina, posd_pard_id, "
                  "posd_ivede) SELECT 'K647RL6', 'K647R6', pard_pre_id, 1, 15.00, pard_id, 'jonas' FROM pardavimai_d "
                  "WHERE pard_id = 'D647L4'"},
        {"inventorizacija_d", "INSERT INTO inventorizacija_d (invd_id, invd_invh_id, invd_pre_id, invd_kiekis, "
                              "invd_likutis_inv, invd_pirk, invd_pirkp, invd_savik, invd_savikp, invd_ivede) SELECT "
                              "'D647I1', MIN(invh_id), (SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1), 3, 3, 0, "
                              "0, 0, 0, 'jonas' FROM inventorizacija_h"},
    };
}

}  // namespace base
