// Rows of the demo firm that the steps of versions 3.44 to 3.51 convert: the postings of an advance,
// a payment that tied an advance to a sale (with its ordinary line, its postings and a purchase that
// names it), a payment already marked for deletion, obsolete posting templates that payments and
// cash-register receipts still name, a transfer template with the old text of cash put into the
// register, and two receipts of February 2014 without a template.
#include "upgrade/base/demo_firm.h"

namespace base {

// Returns a fixed list of pairs, a table name and the SQL text that fills or updates that table;
// nothing is executed here, and the unnamed int argument has no effect on the result. The ids are
// literals starting with D344, so later statements can name earlier rows directly, and running the
// list twice would insert the same ids again. Links to the firm's existing documents are looked up
// with MIN at run time, so those tables need rows beforehand. Adjacent string literals join
// without a separator, so a piece that ends in mid-statement needs its trailing space or newline.
// The N prefix keeps the Lithuanian letters as Unicode.
std::vector<DemoStatement> demo_rows_344_351(int) {
    // Amounts must agree across the statements when one is changed. Payment D344A takes in 70.00,
    // its lines split that into 50.00 tied to the lowest sale id and 20.00 with no sale, and entry
    // D344-2 debits 271 and credits 241 with 70.00. D344C and D344D mirror each other: 30.00 goes
    // from 271 to a line on 272, 12.00 from 272 to a line on 271. If mok_avansas is empty, the
    // first statement inserts nothing, because comparing with a NULL minimum matches no row; if
    // pardavimai_h is empty, line D344A1 still appears, with a NULL sale, since an aggregate
    // without grouping returns one row.
    return {
        {"bzurnalas",
         "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_mav_id, "
         "bz_ivede)\n"
         "SELECT 'D344J1', 'D344-1', mav_data, '271', mav_psuma_in, 0, N'Avansas', mav_id, 'jolanta' FROM mok_avansas "
         "WHERE mav_id = (SELECT MIN(mav_id) FROM mok_avansas)\n"
         "UNION ALL SELECT 'D344J2', 'D344-1', mav_data, '444', 0, mav_psuma_in, N'Avansas', mav_id, 'jolanta' "
         "FROM mok_avansas WHERE mav_id = (SELECT MIN(mav_id) FROM mok_avansas)"},
        {"mokejimai_h",
         "INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_data, mokh_pajamos, mokh_islaidos, mokh_spl_id, "
         "mokh_moko_id, mokh_turinys, mokh_aoph_id, mokh_ivede) VALUES\n"
         "('D344A', 'A-344', 1, '2013-11-04T00:00:00', 70.00, 0, '271', 13, N'Avansas už pardavimą', NULL, 'jolanta'),\n"
         "('D344B', 'B-344', 1, '2013-11-05T00:00:00', 15.00, 0, '271', 9, N'trinti, nereikia', NULL, 'jolanta'),\n"
         "('D344C', 'C-344', 1, '2013-11-06T00:00:00', 0, 30.00, '271', 9, N'Kasos likutis', 'kas_lik+', 'jolanta'),\n"
         "('D344D', 'D-344', 2, '2013-11-07T00:00:00', 0, 12.00, '272', 9, N'Banko likutis', 'ban_lik-', 'jolanta')"},
        {"mokejimai_d",
         "INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_spl_id, mokd_dok_nr, "
         "mokd_parh_id, mokd_ivede)\n"
         "SELECT 'D344A1', 'D344A', 50.00, 0, '241', 'AV-344', MIN(parh_id), 'jolanta' FROM pardavimai_h\n"
         "UNION ALL SELECT 'D344A2', 'D344A', 20.00, 0, '241', '', NULL, 'jolanta'\n"
         "UNION ALL SELECT 'D344B1', 'D344B', 15.00, 0, '241', '', NULL, 'jolanta'\n"
         "UNION ALL SELECT 'D344C1', 'D344C', 0, 30.00, '272', '', NULL, 'jolanta'\n"
         "UNION ALL SELECT 'D344D1', 'D344D', 0, 12.00, '271', '', NULL, 'jolanta'"},
        {"bzurnalas",
         "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_mokh_id, "
         "bz_ivede) VALUES\n"
         "('D344J3', 'D344-2', '2013-11-04T00:00:00', '271', 70.00, 0, N'Avansas', 'D344A', 'jolanta'),\n"
         "('D344J4', 'D344-2', '2013-11-04T00:00:00', '241', 0, 70.00, N'Avansas', 'D344A', 'jolanta'),\n"
         "('D344J5', 'D344-3', '2013-11-05T00:00:00', '271', 15.00, 0, N'Trinti', 'D344B', 'jolanta')"},
        {"pirkimai_h", "UPDATE pirkimai_h SET pirh_mokh_id = 'D344A' WHERE pirh_id = (SELECT MIN(pirh_id) FROM pirkimai_h)"},
        {"autooperacijos_h",
         "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
         "aoph_idata) VALUES\n"
         "('kas_lik+', 'lik1', N'Kasos likutis +', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('ban_lik-', 'lik2', N'Banko likutis -', 1, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('kasa_lik+', 'lik1', N'Kasos likutis + (2)', 0, 1, 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_pos', 'per1_4', N'Pinigai iš kasos į kasos aparatą', 1, 1, 'admin', '2009-01-05T08:00:00')"},
        {"autooperacijos_d",
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_pvm1, "
         "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) VALUES\n"
         "('kas_lik+', 1, 1, NULL, 1, 0, 1, 2, 1, '', 'admin', '2009-01-05T08:00:00'),\n"
         "('ban_lik-', 1, 1, NULL, 1, 0, 1, 2, 1, '', 'admin', '2009-01-05T08:00:00'),\n"
         "('kasa_lik+', 1, 1, NULL, 1, 0, 1, 2, 1, '', 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_pos', 1, 1, NULL, 1, 0, 2, 1, 1, '', 'admin', '2009-01-05T08:00:00'),\n"
         "('kas_pos', 2, 1, NULL, 1, 0, 1, 2, 3, N'įdėti pinigai į POSą', 'admin', '2009-01-05T08:00:00')"},
        {"pos_h",
         "INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_baigtas, posh_aoph_id, posh_ivede) VALUES\n"
         "('D344P1', 7, 'P-344-1', '2014-02-01T10:00:00', 'eka_pirk', 'ona'),\n"
         "('D344P2', 7, 'P-344-2', '2014-02-01T00:00:00', NULL, 'ona')"},
    };
}

}  // namespace base
