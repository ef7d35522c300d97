// Purchases through the cash register: the employee's customer for them, the posting templates of
// the purchase and of its payment through the cash register, the links of receipts and their
// lines to purchases, related lines of transfers and service orders, the rights of the POS
// purchases and sales, and the fiscal printer of one installation.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

struct KindTemplate {
    std::string_view said;  // the name the console line gives it
    PostingTemplate t;
};

const KindTemplate& purchase() {
    static const KindTemplate k{"Pirk.POS",
                                {"Pirk.POS", "pirkpos", "Pirkimai per POS", 1, 1,
                                 {seed_line(1, 1, std::nullopt, 1, 1, 2, 2, 3, "Tiekėjų įsiskolinimas "),
                                  seed_line(2, 2, "2431", 0, 1, 1, 1, 3, "Gautinas PVM"),
                                  seed_line(2, 1, std::nullopt, 1, 0, 1, 1, 3, "Pirktos prekės ir paslaugos")}}};
    return k;
}

const KindTemplate& payment() {
    static const KindTemplate k{"EKA_Pirk",
                                {"eka_pirk", "mok4_9", "Pirkimo apmokėjimas per EKA(POS)", 1, 1,
                                 {seed_line(1, 1, std::nullopt, 1, 0, 2, 2, 1, " "),
                                  seed_line(2, 1, std::nullopt, 1, 0, 1, 1, 3, "Tiekėjų skolų sumažėjimas")}}};
    return k;
}

// A kind that has a template under any id keeps it; a count that could not be read adds nothing.
void add_when_kind_missing(Step& s, const KindTemplate& k) {
    db::Value n = s.scalar("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", k.t.kas}});
    if (n.is_null() || n.integer() != 0) return;
    s.say("pridedami autooperacijos irasai: " + std::string(k.said));
    insert_posting_template(s, k.t, Stamp::Workstation);
}

}  // namespace

void versija_232(Step& s) {
    s.begin("2011.09.25");
    s.add_column("darbuotojai", {"dar_kln_id_pirkpos", "char(10)"}, {.table_test = false});
    s.add_index("darbuotojai", "dar_kln_id_pirkpos");
    s.add_foreign_key("darbuotojai", "dar_kln_id_pirkpos", "klientai", "kln_id");

    add_when_kind_missing(s, purchase());
    add_when_kind_missing(s, payment());

    s.add_column("pos_h", {"posh_pirh_id", "char(10)"});
    s.add_index("pos_h", "posh_pirh_id");
    s.add_foreign_key("pos_h", "posh_pirh_id", "pirkimai_h", "pirh_id");
    s.add_column("pos_d", {"posd_pird_id", "char(10)"});
    s.add_index("pos_d", "posd_pird_id");
    s.add_foreign_key("pos_d", "posd_pird_id", "pirkimai_d", "pird_id");

    const ColumnOptions no_table_test{.table_test = false};
    s.add_columns("perkelimai_d", {{"perd_eilnr_susije", "int"}, {"perd_kiekis_susije", "numeric(10,3)", Null, "0"}},
                  no_table_test);
    s.add_columns("servisas_d", {{"serd_eilnr_susije", "int"}, {"serd_kiekis_susije", "numeric(10,3)", Null, "0"}},
                  no_table_test);

    s.register_group("menu.pos.pirk", "POS pirkimai", "menu.pos");
    s.register_right("menu_pos_pirk", "Meniu -> POS -> POS pirkimai", "menu.pos.pirk");
    s.register_group("menu.pos.pard", "POS pardavimai", "menu.pos");
    s.register_right("menu_pos_pard", "Meniu -> POS -> POS pardavimai", "menu.pos.pard");

    if (s.installation_is("0009")) tk::pos_programuoti(s);
}

}  // namespace upgrade
