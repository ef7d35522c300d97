// The cost and payment functions, costs of every sales and service line from the last purchase
// price of the day, correspondence and unloading flags of customer addresses, the envelope.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

namespace {

// Every line of a document table gets, as its cost and purchase price, the last purchase price of
// its product as of the day of the run (over all warehouses), net and VAT-inclusive, whatever the
// price functions give (null for a product never purchased). The answers are the same for every
// line of a product on one day, so the server asks the functions once per product (the group of its lines) and writes
// every line in one statement, instead of three round trips per product. Lines without a product
// get what the functions give for none. A table that cannot be read shows one dialog, as the
// reading of its products did.
void recompute(Step& s, std::string_view table, std::string_view prefix) {
    const std::string t = db::quote_ident(table), pre = db::quote_ident(std::string(prefix) + "_pre_id");
    auto col = [&](const char* name) { return db::quote_ident(std::string(prefix) + name); };
    auto set = [&](const std::string& net, const std::string& gross) {
        return " SET " + col("_savik") + " = " + net + ", " + col("_pirk") + " = " + net + ", " + col("_savikp") +
               " = " + gross + ", " + col("_pirkp") + " = " + gross;
    };
    const db::Params params{{"data", db::DateTime{s.session().clock().date, 0, 0, 0, 0}}, {"san", std::string()}};
    // A line that holds its product's prices already is not written again (on a second run the
    // same day, every line): the functions are asked all the same, so an error of theirs still shows.
    auto held = [&](const char* name, const char* value) { return differs(t + "." + col(name), value); };
    const std::string changed = held("_savik", "p.net") + " OR " + held("_pirk", "p.net") + " OR " +
                                         held("_savikp", "p.gross") + " OR " + held("_pirkp", "p.gross");
    bool failed = s.exec("UPDATE " + t + set("p.net", "p.gross") + " FROM " + t +
               " JOIN (SELECT " + pre + " AS pre_id, dbo.f_pirk_pask(?data, " + pre + ", ?san) AS net, dbo.f_pirkp_pask(?data, " +
               pre + ", ?san) AS gross FROM " + t + " WHERE " + pre + " IS NOT NULL GROUP BY " + pre +
               ") p ON p.pre_id = " + t + "." + pre + " WHERE " + changed,
           params);
    if (failed) return;
    s.exec("UPDATE " + t +
               set("dbo.f_pirk_pask(?data, " + pre + ", ?san)", "dbo.f_pirkp_pask(?data, " + pre + ", ?san)") +
               " WHERE " + pre + " IS NULL",
           params);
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
    recompute(s, "pardavimai_d", "pard");
    recompute(s, "servisas_d", "serd");

    s.add_column("kln_adresai", "klna_koresp", "int", "0");
    // Every address there is now is an unloading address; one added later is not.
    s.add_column("kln_adresai", "klna_iskrovimo", "int", "0", {.fill = "1"});

    tk::prideti_sab(s, "kln_dok", "vokas1", text::kEnvelope);
}

}  // namespace upgrade
