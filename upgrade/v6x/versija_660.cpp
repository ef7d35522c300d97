// Coupons on sales and payment on credit at the POS: the amounts of every receipt move into the
// new meaning of their columns, card payments get an account of their own.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_660(Step& s) {
    s.begin("2020.11.30");
    s.add_column("prekes", "pre_kuponas", "int", "0", {.index = true});
    s.add_column("pardavimai_d", "pard_panaudotas_kuponas_parh_id", "int", "", {.fill_nulls = false});
    s.add_index("pardavimai_d", "pard_panaudotas_kuponas_parh_id");
    s.add_foreign_key("pardavimai_d", "pard_panaudotas_kuponas_parh_id", "pardavimai_h", "parh_id");
    s.add_column("pardavimai_d", "pard_kuponas", "int", "0");
    s.add_index("pardavimai_d", "pard_kuponas");
    s.add_column("pardavimai_h", "parh_apmoketa_kuponu_pard_id", "int", "", {.fill_nulls = false});
    s.add_index("pardavimai_h", "parh_apmoketa_kuponu_pard_id");
    s.add_foreign_key("pardavimai_h", "parh_apmoketa_kuponu_pard_id", "pardavimai_d", "pard_id");

    // The amounts move once, with the column that gives them their new meaning: the amount due
    // becomes what was paid in cash and by card, the cash (where there was any) what was due.
    s.unit([&] {
        if (s.add_column("pos_h", "posh_kreditu", "numeric(14,4)", "0.00", {.table_test = false}))
            s.exec("UPDATE pos_h SET posh_moketi = posh_grynais + posh_kortele, posh_grynais = CASE WHEN "
                   "posh_grynais <> 0 THEN posh_moketi ELSE posh_grynais END");
    });
    s.unit([&] { s.add_column("eka", "eka_spl_id_kreditu", "char(15)", "", {.fill = "eka_spl_id"}); });
    s.add_index("eka", "eka_spl_id_kreditu");
    s.add_foreign_key("eka", "eka_spl_id_kreditu", "splanas", "spl_id");
    // Card payments get their own account, once: where nothing was paid in cash the receipt's first
    // account is the card's alone.
    s.unit([&] {
        if (!s.add_column("pos_h", "posh_spl_id2", "char(15)", "", {.fill_nulls = false})) return;
        s.add_index("pos_h", "posh_spl_id2");
        s.add_foreign_key("pos_h", "posh_spl_id2", "splanas", "spl_id");
        s.exec("UPDATE pos_h SET posh_spl_id2 = posh_spl_id WHERE posh_kortele <> 0");
        s.exec("UPDATE pos_h SET posh_spl_id = NULL WHERE posh_grynais = 0 AND posh_kortele <> 0");
    });
    s.unit([&] {
        if (!s.add_column("pos_h", "posh_spl_id3", "char(15)", "", {.fill_nulls = false})) return;
        s.add_index("pos_h", "posh_spl_id3");
        s.add_foreign_key("pos_h", "posh_spl_id3", "splanas", "spl_id");
    });
    s.add_column("pos_h", "posh_avansas", "numeric(14,4)", "0.00");
    for (const char* f : {"f_serv_mok", "f_pard_mok", "f_pirk_mok", "f_pardg_mok", "f_skolap_term", "f_skolat_term",
                          "f_skolap", "f_skolat"})
        s.run_script(std::string("\\sql\\") + f + "_660.sql");
    tk::prideti_sab(s, "prekes", "xls_pre6a", "Prekių likučiai (Excel, 6a)");
}

}  // namespace upgrade
