// Types of write-offs with their register's rights, the report of negative stock balances, a
// further layout of the purchase order and the warehouses' e-mail addresses.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_258(Step& s) {
    s.begin("2012.03.10");
    tk::prideti_sab(s, "at_pre2", "at_pre2", "Minusiniai prekių likučiai per periodą");
    s.register_right("menu_ats_atask8", "Meniu->Atsargos->Atask.->Minusiniai likučiai", "menu.ats.atask");
    s.add_column("sandeliai", "san_email", "char(50)", "''", {.table_test = false});
    // The key and the seed type only with a table made now, in one unit with it: the next run
    // looks for the table alone.
    s.unit([&] {
        if (!s.create_table("ntipai",
                            "CREATE TABLE ntipai ("
                            "ntip_id int IDENTITY (1, 1) NOT NULL, "
                            "ntip_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                            "ntip_idata datetime NULL, "
                            "ntip_rdata datetime NULL, "
                            "ntip_ivede char(10) NULL, "
                            "ntip_koregavo char(10) NULL"
                            ") ON [PRIMARY]"))
            return;
        s.add_primary_key("ntipai", "ntip_id");
        s.exec("INSERT INTO ntipai (ntip_pav) VALUES ('Pavogta')");
    });
    s.add_column("nurasymai_h", "nurh_ntip_id", "int", {}, {.table_test = false, .fill_nulls = false});
    s.add_index("nurasymai_h", "nurh_ntip_id");
    s.add_foreign_key("nurasymai_h", "nurh_ntip_id", "ntipai", "ntip_id");
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok3", "Prekių užsakymas tiekėjui (variantas 3)");
    s.register_group("menu.reg.ntip", "Nurašymų tipai", "menu.reg");
    s.register_right("menu_reg_ntip", "Meniu -> Registrai -> Nurašymų tipai", "menu.reg.ntip");
    s.register_group("ntip", "Nurošymų tipai", "");
    s.register_right("ntip_na", "Nurašymų tipai ->Naujas", "ntip");
    s.register_right("ntip_ta", "Nurašymų tipai ->Taisyti", "ntip");
    s.register_right("ntip_tr", "Nurašymų tipai ->Trinti", "ntip");
}

}  // namespace upgrade
