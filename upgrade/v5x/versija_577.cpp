// The price-tag table, the price-tag mark and colour of templates, the print mark of purchase lines,
// five price-tag templates of purchases and the price-tag right.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/texts_17x.h"
#include "upgrade/v5x/steps.h"
#include "upgrade/v5x/templates_576.h"

namespace upgrade {

namespace {

constexpr std::string_view kPriceTags =
    "CREATE TABLE kainozenkliai ("
    "knz_id int IDENTITY (1, 1) NOT NULL, "
    "knz_sp int NULL DEFAULT (0), "
    "knz_data datetime NULL, "
    "knz_san_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "knz_pre_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "knz_kaina numeric(14,4) NULL DEFAULT (0), "
    "knz_skaicius numeric(14,0) NULL DEFAULT (0), "
    "knz_iskur char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "knz_idata datetime NULL, "
    "knz_rdata datetime NULL, "
    "knz_ivede char(10) NULL, "
    "knz_koregavo char(10) NULL"
    ") ON [PRIMARY]";

// The table with its key, indexes and foreign keys, all made in the run that creates it: a table
// found (made by hand, say) gets none of them.
void price_tag_table(Step& s) {
    if (tk::lentele(s, "kainozenkliai")) return;
    s.unit([&] {
        s.create_table("kainozenkliai", kPriceTags);
        s.add_primary_key("kainozenkliai", "knz_id");
        for (const char* column : {"knz_san_id", "knz_pre_id", "knz_data", "knz_sp"}) s.add_index("kainozenkliai", column);
        s.add_foreign_key("kainozenkliai", "knz_pre_id", "prekes", "pre_id");
        s.add_foreign_key("kainozenkliai", "knz_san_id", "sandeliai", "san_id");
    });
}

}  // namespace

void versija_577(Step& s) {
    s.begin("2019.01.15");
    templates_576(s);
    price_tag_table(s);
    s.add_columns("kainozenkliai", {{"knz_reportas", "char(30)"}, {"knz_forma", "char(30)"}});
    for (const char* column : {"knz_kaina", "knz_reportas", "knz_forma"}) s.add_index("kainozenkliai", column);
    s.add_columns("sablonai", {{"sab_kainozenklis", "int", Null, "0"}, {"sab_spalva", "int", Null, "16777215"}});
    s.add_column("pirkimai_d", "pird_sp", "int", "0");
    s.add_index("pirkimai_d", "pird_sp");

    tk::prideti_sab(s, "pirk_dok", "predok_k12", text::kPriceTag5x35);
    tk::prideti_sab(s, "pirk_dok", "predok_k5", text::kPriceTag7x35Discount);
    tk::prideti_sab(s, "pirk_dok", "predok_k6", "Kainos etiketė 7x3,5 cm su kaina A");
    tk::prideti_sab(s, "pirk_dok", "predok_k2a", "Kainos etiketė 7x3,5 cm su aprašymu (su žvaigždute)");
    tk::prideti_sab(s, "pirk_dok", "predok_k2", text::kPriceLabel7x35);
    // Every price tag, on whatever screen and of whatever earlier step, by the start of its report id.
    s.exec("UPDATE sablonai SET sab_kainozenklis = 1 WHERE LEFT(sab_rep_reportas, 8) = 'predok_k' AND "
           "(sab_kainozenklis IS NULL OR sab_kainozenklis <> 1)");
    s.register_right("menu_ats_knz", "Meniu->Atsargos->Kainoženkliai", "menu.ats");
}

}  // namespace upgrade
