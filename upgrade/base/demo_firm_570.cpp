// Rows of the demo firm that the steps of versions 5.70 to 5.99 work on: a product with its
// supplier, customer orders whose completion the order-progress steps compute (one with a line of
// a product the catalogue lacks, one whose ordered quantities sum to 0, one with no ordered quantity
// at all, one without lines), a supplier order whose quantities sum to 0, and a template whose
// report id holds the price-tag prefix only further in.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_570(int) {
    const char* supplier = "(SELECT MIN(kln_id) FROM klientai WHERE kln_pirkejas = 0)";
    const char* warehouse = "(SELECT MIN(san_id) FROM sandeliai)";
    std::string header = "INSERT INTO uzsakymaip_h (uzsph_id, uzsph_nr, uzsph_data, uzsph_san_id, uzsph_kln_id, "
                         "uzsph_patvirtinta, uzsph_idata, uzsph_ivede) VALUES\n";
    auto order = [&](const char* id, const char* nr, int confirmed) {
        return std::string("('") + id + "', '" + nr + "', '20181203', " + warehouse +
               ", (SELECT MIN(kln_id) FROM klientai WHERE kln_pirkejas = 1), " + std::to_string(confirmed) +
               ", '2018-12-03T09:00:00', 'jolanta')";
    };
    return {
        {"prekes", std::string("UPDATE prekes SET pre_kln_id = ") + supplier + " WHERE pre_id = '3'"},
        {"uzsakymaip_h", header + order("D570P1", "U-570-1", 1) + ",\n" + order("D570P2", "U-570-2", 0) + ",\n" +
                             order("D570P3", "U-570-3", 1) + ",\n" + order("D570P4", "U-570-4", 0)},
        {"uzsakymaip_d",
         "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_pre_id, uzspd_tipas, uzspd_uzsakyta, uzspd_pvm, "
         "uzspd_pard, uzspd_pardp, uzspd_kursas, uzspd_idata, uzspd_ivede) VALUES\n"
         "('D570L1', 'D570P1', '3', 1, 5, 18, 10, 11.8, 1, '2018-12-03T09:00:00', 'jolanta'),\n"
         "('D570L2', 'D570P1', 'D570NERA', 1, 2, 18, 10, 11.8, 1, '2018-12-03T09:00:00', 'jolanta'),\n"
         "('D570L3', 'D570P2', '1', 1, 0, 18, 10, 11.8, 1, '2018-12-03T09:00:00', 'jolanta'),\n"
         "('D570L4', 'D570P2', '2', 1, 0, 0, 10, 10, 1, '2018-12-03T09:00:00', 'jolanta'),\n"
         "('D570L5', 'D570P3', '4', 1, NULL, 5, 10, 10.5, 1, '2018-12-03T09:00:00', 'jolanta')"},
        {"uzsakymait_h", std::string("INSERT INTO uzsakymait_h (uzsth_id, uzsth_nr, uzsth_san_id, uzsth_kln_id, "
                                     "uzsth_data, uzsth_patvirtinta, uzsth_idata, uzsth_ivede) VALUES ('D570T1', "
                                     "'T-570-1', ") +
                             warehouse + ", " + supplier + ", '20181204', 0, '2018-12-04T09:00:00', 'jolanta')"},
        {"uzsakymait_d",
         "INSERT INTO uzsakymait_d (uzstd_id, uzstd_uzsth_id, uzstd_pre_id, uzstd_tipas, uzstd_uzsakyta, uzstd_pvm, "
         "uzstd_pirk, uzstd_pirkp, uzstd_idata, uzstd_ivede) VALUES "
         "('D570M1', 'D570T1', '3', 1, 0, 18, 8, 9.44, '2018-12-04T09:00:00', 'jolanta')"},
        {"sablonai",
         "INSERT INTO sablonai (sab_pav, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, sab_rep_reportas)\n"
         "VALUES (N'Prekių etiketės (kitas maketas)', '', 'admin', '2012-03-05T10:00:00',\n"
         "        N'Prekių etiketės (kitas maketas)', 'at_pre1', 'xpredok_k1')"},
    };
}

}  // namespace base
