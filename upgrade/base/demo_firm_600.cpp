// Rows of the demo firm that the steps of versions 6.00 to 6.46 work on: two transfers either side
// of the day from which 6.23 recosts transfers (the later one with a goods and a service line), a
// sale and a purchase of a party that pays no VAT whose totals carry none while a line still has a
// rate (6.45; the purchase of kind "TK", whose product 6.37 recosts from the start), and an old sale
// header without lines, which 6.15 purges. (The firm's consignment issues of 2004 and 2005 give
// 6.46 its totals to recompute.)
#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

constexpr const char* kGoods = "(SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1)";
constexpr const char* kService = "(SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 2)";
constexpr const char* kNonPayer = "(SELECT MIN(kln_id) FROM klientai WHERE kln_mokpvm = 0)";

}  // namespace

std::vector<DemoStatement> demo_rows_600(int) {
    const std::string goods = kGoods, service = kService, party = kNonPayer;
    return {
        {"perkelimai_h",
         "INSERT INTO perkelimai_h (perh_id, perh_data, perh_nr, perh_san1_id, perh_san2_id, perh_patvirtinta, "
         "perh_idata, perh_ivede) VALUES ('D600T1', '2019-10-14T23:30:00', 'D600T1', 'A', 'B', 1, "
         "'2019-10-14T23:30:00', 'jonas'), ('D600T2', '2019-10-15T08:30:00', 'D600T2', 'A', 'C', 1, "
         "'2019-10-15T08:30:00', 'jonas')"},
        {"perkelimai_d",
         "INSERT INTO perkelimai_d (perd_id, perd_perh_id, perd_pre_id, perd_perkelta, perd_tipas, perd_idata, "
         "perd_ivede) VALUES ('D600T1A', 'D600T1', " + goods + ", 2, 1, '2019-10-14T23:30:00', 'jonas'), "
         "('D600T2A', 'D600T2', " + goods + ", 3, 1, '2019-10-15T08:30:00', 'jonas'), "
         "('D600T2B', 'D600T2', " + service + ", 1, 2, '2019-10-15T08:30:00', 'jonas')"},
        {"pardavimai_h",
         "INSERT INTO pardavimai_h (parh_id, parh_nr, parh_data, parh_kln_id, parh_san_id, parh_patvirtinta, "
         "parh_tipas, parh_kln_mokpvm, parh_par_pard, parh_par_pardp, parh_idata, parh_ivede) VALUES "
         "('D600S1', 'D600S1', '2019-11-04', " + party + ", 'A', 1, '', 0, 20.00, 20.00, '2019-11-04', 'jonas'), "
         "('D600S2', 'D600S2', '2010-05-05', " + party + ", 'A', 0, '', 0, 0, 0, '2010-05-05', 'jonas')"},
        {"pardavimai_d",
         "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota, pard_kursas, "
         "pard_pard, pard_pardp, pard_pvm, pard_idata, pard_ivede) VALUES "
         "('D600S1A', 'D600S1', " + goods + ", 1, 2, 1, 10.00, 12.10, 21, '2019-11-04', 'jonas')"},
        {"pirkimai_h",
         "INSERT INTO pirkimai_h (pirh_id, pirh_data, pirh_nr, pirh_kln_id, pirh_san_id, pirh_kln_mokpvm, "
         "pirh_pir_pirk, pirh_pir_pirkp, pirh_patvirtinta, pirh_tipas, pirh_idata, pirh_ivede) VALUES "
         "('D600P1', '2019-11-04', 'D600P1', " + party + ", 'A', 0, 40.00, 40.00, 1, 'TK', '2019-11-04', 'jonas')"},
        {"pirkimai_d",
         "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, "
         "pird_savikp, pird_pvm, pird_kursas, pird_tipas, pird_idata, pird_ivede) VALUES "
         "('D600P1A', 'D600P1', " + goods + ", 4, 10.00, 12.10, 10.00, 12.10, 21, 1, 1, '2019-11-04', 'jonas')"},
    };
}

}  // namespace base
