// The firm's own bank account on sales and service orders, the description column declared again
// under a default of a fixed name, and the product search key.
#include "platform/db/connection.h"
#include "toolkit/fixers/fixers.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// The removal set that the search key starts with: blank, hyphen, slash and point between the
// two delimiters.
constexpr std::string_view kSearchRemovals = "* -/.*";
// The description's default under a name that begins like the server's own name for it, so that
// the look-up of a later run finds and replaces it.
constexpr std::string_view kDescriptionDefault = "DF__prekes__pre_apra_999999";

// In the run that adds the column: its index and key, and every document gets the main own
// account. Without an account marked main there is none to give, and the documents stay without.
void own_account(Step& s, std::string_view table, std::string_view column) {
    if (!s.add_column(table, column, "int", {})) return;
    s.add_index(table, column);
    s.add_foreign_key(table, column, "rek_bankai", "rekb_id");
    db::Value account = s.scalar("SELECT rekb_id FROM rek_bankai WHERE rekb_pagrindinis = 1");
    if (account.is_null()) return;
    std::string t = db::quote_ident(table), c = db::quote_ident(column);
    s.exec("UPDATE " + t + " SET " + c + " = ?id WHERE " + c + " IS NULL", {{"id", account}});
}

}  // namespace

void versija_160(Step& s) {
    s.begin("2010.10.25");
    // Each addition with its index, key and accounts is one unit: the next run looks for the column alone.
    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_rekb_id"}, {"servisas_h", "serh_rekb_id"}})
        s.unit([&] { own_account(s, table, column); });

    // The description's default, found by the first 20 characters of its name, makes way for the
    // column's declaration and comes back under the fixed name.
    db::Value df = s.scalar("SELECT name FROM sysobjects WHERE name LIKE ?prefix", {{"prefix", "DF__prekes__pre_apra%"}});
    if (!df.is_null()) s.exec("ALTER TABLE prekes DROP CONSTRAINT " + db::quote_ident(df.text()));
    s.exec("ALTER TABLE prekes ALTER COLUMN pre_aprasymas char(254) COLLATE Lithuanian_CI_AS");
    s.exec("ALTER TABLE prekes ADD CONSTRAINT " + db::quote_ident(kDescriptionDefault) +
           " DEFAULT (' ') FOR pre_aprasymas");

    // Each product's key is built by the routine that later versions run too; it reads the
    // removal set from the step's own settings value, which takes the text just stored. The column,
    // the set and the keys are one unit, as the next run looks for the column alone; a key the
    // routine cannot write (it writes a column that a later version adds) shows its dialog and the
    // unit goes on, as the step does.
    s.unit([&] {
        if (!s.add_column("prekes", "pre_paieska", "char(899)", "('')", {.fill_nulls = false})) return;
        s.exec("UPDATE para SET para_87 = ?set", {{"set", std::string(kSearchRemovals)}});
        s.session().para["para_87"] = db::Value(std::string(kSearchRemovals));
        // The products are read in one query and written many a statement; a statement that fails
        // goes again product by product, so that each product still shows its own dialog.
        tk::Tolerated keys_written_later(s);
        tk::update_pre_paieska_all(s);
    });
    s.exec("UPDATE para SET para_88 = '1111'");
    s.run_script("\\sql\\p_create_analog_160.sql");
}

}  // namespace upgrade
