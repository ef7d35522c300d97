// The cost and payment functions, costs of every sales and service line from the last purchase
// price of the day, correspondence and unloading flags of customer addresses, the envelope.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

namespace {

// Every line of a document table gets, as its cost and purchase price, the last purchase price of
// its product as of the day of the run (over all warehouses), net and VAT-inclusive, whatever the
// price functions give (null for a product never purchased). The prices are asked once per
// product rather than twice per line: the answers are the same for every line of a product on
// one day, and the lines are written one update per product.
void recompute(Step& s, std::string_view table, std::string_view prefix, const db::Value& today) {
    std::string t = db::quote_ident(table), pre = db::quote_ident(std::string(prefix) + "_pre_id");
    db::ResultSet products = s.query("SELECT DISTINCT " + pre + " AS pre_id FROM " + t);
    auto col = [&](const char* name) { return db::quote_ident(std::string(prefix) + name); };
    for (size_t i = 0; i < products.size(); ++i) {
        const db::Value& product = products.at(i, "pre_id");
        db::Value net = tk::f_pirk_pask(s, today, product);
        db::Value gross = tk::f_pirkp_pask(s, today, product);
        std::string where = product.is_null() ? pre + " IS NULL" : pre + " = ?pre";
        s.exec("UPDATE " + t + " SET " + col("_savik") + " = ?net, " + col("_pirk") + " = ?net, " + col("_savikp") +
                   " = ?gross, " + col("_pirkp") + " = ?gross WHERE " + where,
               {{"net", net}, {"gross", gross}, {"pre", product}});
    }
}

}  // namespace

void versija_179(Step& s) {
    s.begin("2011.02.02");

    for (const char* script :
         {"\\sql\\f_pre_tipas_179.sql", "\\sql\\f_savik_vid_179.sql", "\\sql\\f_savik_pask_179.sql",
          "\\sql\\f_pirk_vid_179.sql", "\\sql\\f_pirk_pask_179.sql", "\\sql\\f_savikp_vid_179.sql",
          "\\sql\\f_savikp_pask_179.sql", "\\sql\\f_pirkp_vid_179.sql", "\\sql\\f_pirkp_pask_179.sql",
          "\\sql\\f_pard_mok_179.sql", "\\sql\\f_pardg_mok_179.sql", "\\sql\\f_serv_mok_179.sql"})
        s.run_script(script);

    // The day of the upgrade, not the date of the sale.
    db::Value today = db::DateTime{s.session().clock().date, 0, 0, 0, 0};
    recompute(s, "pardavimai_d", "pard", today);
    recompute(s, "servisas_d", "serd", today);

    s.add_column("kln_adresai", "klna_koresp", "int", "0");
    // Every address there is now is an unloading address; one added later is not.
    s.add_column("kln_adresai", "klna_iskrovimo", "int", "0", {.fill = "1"});

    tk::prideti_sab(s, "kln_dok", "vokas1", text::kEnvelope);
}

}  // namespace upgrade
