// The mandatory flag moves from the product to its balance in a warehouse; buyer price lists and
// the customers, sales, service orders and customer orders that name one; payments without an
// operation get operation 20.
#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_675(Step& s) {
    s.begin("2021.04.20");
    // The product's flag goes with its index and default; its values are not carried over.
    s.drop_by_name("prekes", "pre_privaloma", Found::Index, {.line = lines::kTrinamasIndeksas});
    const std::string df = tk::df(s, "prekes", "pre_privaloma");
    // A blank name means that the column has no default constraint, and there is nothing to drop.
    // The name is looked up in the database, hence the quoting before it enters the statement.
    if (!tk::trim(df).empty()) {
        s.say("Trinamas DF " + df);
        s.exec("ALTER TABLE prekes DROP CONSTRAINT " + db::quote_ident(df));
    }
    // Both options are off because the index and the default were dealt with above.
    s.drop_column("prekes", "pre_privaloma", {.drop_default = false, .drop_index = false});
    s.add_column("likuciai", "lik_privaloma", "int", "0", {.table_test = false});
    s.add_index("likuciai", "lik_privaloma");

    // The header table and its primary key come before everything that refers to them: the foreign
    // key of the lines and those of the four tables in the loop below.
    s.create_table("kainynai_pirk_h", {{"kaiph_id", "char(10)", NotNull},
                                           {"kaiph_tipas", "char(1)", Null, "''"},
                                           {"kaiph_pav", "char(80)", Null, "''"},
                                           {"kaiph_nuokainos", "int", Null, "1"},
                                           {"kaiph_idata", "datetime"},
                                           {"kaiph_rdata", "datetime"},
                                           {"kaiph_ivede", "char(10)"},
                                           {"kaiph_koregavo", "char(10)"}},
                   {.line = "Kuriama lentele kainynai_pirk_h"});
    s.add_primary_key("kainynai_pirk_h", "kaiph_id");
    s.add_index("kainynai_pirk_h", "kaiph_tipas");
    // A line joins a price list to a product group and holds the discount for that pair. Its key
    // is a number the database assigns, so the key itself does not stop a group from appearing
    // twice in one list.
    s.create_table("kainynai_pirk_d", {{"kaipd_id", "int IDENTITY (1, 1)", NotNull},
                                       {"kaipd_kaiph_id", "char(10)"},
                                       {"kaipd_pgr_id", "char(15)"},
                                       {"kaipd_nuolaida", "numeric(14,2)", Null, "0"},
                                       {"kaipd_idata", "datetime"},
                                       {"kaipd_rdata", "datetime"},
                                       {"kaipd_ivede", "char(10)"},
                                       {"kaipd_koregavo", "char(10)"}},
                   {.line = "Kuriama lentele kainynai_pirk_d"});
    s.add_primary_key("kainynai_pirk_d", "kaipd_id");
    s.add_index("kainynai_pirk_d", "kaipd_kaiph_id");
    s.add_foreign_key("kainynai_pirk_d", "kaipd_kaiph_id", "kainynai_pirk_h", "kaiph_id");
    s.add_index("kainynai_pirk_d", "kaipd_pgr_id");
    // The table pgrupes is not created here and must already be there with pgr_id as a key.
    s.add_foreign_key("kainynai_pirk_d", "kaipd_pgr_id", "pgrupes", "pgr_id");

    for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
             {"klientai", "kln_kaiph_id"}, {"pardavimai_h", "parh_kaiph_id"}, {"servisas_h", "serh_kaiph_id"},
             {"uzsakymaip_h", "uzsph_kaiph_id"}}) {
        // The type is the same char(10) as kaiph_id, which the foreign key requires. Rows already
        // there keep NULL, meaning no price list; a foreign key accepts NULL, while any other
        // value would have to exist in kainynai_pirk_h, which is still empty when this step has
        // just created it.
        s.add_column(table, column, "char(10)", "", {.fill_nulls = false});
        s.add_index(table, column);
        s.add_foreign_key(table, column, "kainynai_pirk_h", "kaiph_id");
    }
    v647::payment_operation_20(s);
}

}  // namespace upgrade
