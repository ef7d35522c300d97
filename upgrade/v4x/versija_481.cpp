// Cash-register receipts and payments get integer keys, and a payment's links to the sale, sale
// return or purchase return it pays follow those documents to their new keys; the receipt lines
// are clustered by receipt; clients get an advertising marker and bonuses, the settings the
// account of bank fees.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

std::string q(std::string_view name) { return db::quote_ident(name); }
const std::string kQuote = "\"";

// A payment's link to the document it pays, with the older indexes that held it.
struct BackLink {
    const char *column, *table, *key;
    std::vector<std::string_view> older;
};

// The link made int and set to the new key of the document whose old key it held (null where it
// names none), its old text kept in <column>_old: one unit, so a run killed in between does it
// again whole. A text that is no number is cleared before the change, which it would otherwise
// fail; the rewrite finds its document by the kept text all the same.
void back_link(Step& s, const BackLink& b) {
    if (tk::lauko_tipas(s, "mokejimai_h", b.column) == "int") return;
    const std::string col = b.column, col_old = col + "_old", key_old = std::string(b.key) + "_old";
    s.unit([&] {
        if (tk::lentele(s, "mokejimai_h") && !tk::laukas(s, "mokejimai_h", col_old)) {
            s.say(kQuote + "vaiko" + kQuote + " lenteleje pridedamas laukas " + col_old);
            if (s.exec("ALTER TABLE mokejimai_h ADD " + q(col_old) + " char(10) COLLATE Lithuanian_CI_AS NULL")) return;
            s.say(kQuote + "vaiko" + kQuote + " lenteleje kopijuojami ID duomenys į lauką: " + col_old);
            if (s.exec("UPDATE mokejimai_h SET " + q(col_old) + " = " + q(col))) return;
        }
        for (std::string_view index : b.older)
            if (tk::indeksas(s, "mokejimai_h", index) && s.exec("DROP INDEX mokejimai_h." + q(index))) return;
        s.say("Keiciama " + kQuote + "vaiko" + kQuote + " lentele struktura ->INT " + col);
        if (s.exec("UPDATE mokejimai_h SET " + q(col) + " = NULL WHERE LTRIM(RTRIM(" + q(col) + ")) LIKE '%[^0-9]%' OR " +
                   "LEN(LTRIM(RTRIM(" + q(col) + "))) > 9"))
            return;
        if (s.exec("ALTER TABLE mokejimai_h ALTER COLUMN " + q(col) + " int NULL")) return;
        s.say("Pridedamas " + kQuote + "vaiko" + kQuote + " lentelei indeksas mokejimai_h." + col);
        if (s.exec("CREATE NONCLUSTERED INDEX " + q(col) + " ON mokejimai_h (" + q(col) + ")")) return;
        s.say(kQuote + "vaiko" + kQuote + " lenteleje kaiciamos naujos ID reiksmes mokejimai_h." + col);
        // The documents looked up by their old keys through an index for the time of the rewrite.
        const bool made = !tk::indeksas(s, b.table, key_old);
        if (made && s.exec("CREATE INDEX " + q(key_old) + " ON " + q(b.table) + " (" + q(key_old) + ")")) return;
        if (s.exec("UPDATE mokejimai_h SET " + q(col) + " = (SELECT d." + q(b.key) + " FROM " + q(b.table) + " d WHERE d." +
                   q(key_old) + " = mokejimai_h." + q(col_old) + ")"))
            return;
        if (made) s.exec("DROP INDEX " + q(b.table) + "." + q(key_old));
    });
    s.say("Sukuriamas naujas FK i " + kQuote + "vaika" + kQuote + " " + b.table + "." + b.key);
    if (!tk::lentele(s, "mokejimai_h") || tk::forenkey(s, "mokejimai_h", col, b.table, b.key)) return;
    const std::string name = tk::fk_rule_name("mokejimai_h", b.table, col);
    if (tk::add_foreign_key(s, "mokejimai_h", col, b.table, b.key, name))
        throw ui::Stop("Nepavyko sukurti rakto " + name + "; atnaujinimas tęsiamas nuo šios versijos");
}

}  // namespace

void versija_481(Step& s) {
    s.begin("2016.11.05");
    tk::prideti_sab(s, "nuras_dok", "nur_aktas3", "Atsarginių dalių ir medžiagų nurašymo aktas");
    s.add_column("klientai", "kln_reklama", "int", "", {.fill = "0"});
    s.add_column("klientai", "kln_bonusai", "numeric(12,2)", "0.000");
    const char* bank_fees = s.installation_is("F8716") ? "'61116'" : s.installation_is("V2130461") ? "'631'" : "'6118'";
    s.add_column("para", "para_banko_mok", "char(10)", "('')", {.table_test = false, .fill = bank_fees});

    convert_key(s, "pos_d", "posd_id");
    convert_key(s, "pos_h", "posh_id");
    convert_key(s, "mokejimai_d", "mokd_id");
    convert_key(s, "mokejimai_h", "mokh_id");
    for (const BackLink& b : {BackLink{"mokh_parh_id", "pardavimai_h", "parh_id", {"IX_mokejimai_h_3", "mokh_parh_id", "IX_mokejimai_h_4"}},
                              BackLink{"mokh_pargh_id", "pardavimaig_h", "pargh_id", {"IX_mokejimai_h_5", "mokh_pargh_id"}},
                              BackLink{"mokh_pirgh_id", "pirkimaig_h", "pirgh_id", {"IX_mokejimai_h_2", "mokh_pirgh_id"}}})
        back_link(s, b);

    key_layout(s, {.table = "pos_d",
                   .key = "posd_id",
                   .cluster = "posd_posh_id",
                   .drop_pk_line = "Tirnamas PK indeksas pos_d",
                   .key_index_line = "Sukuriamas naujas PK  NONCLUSTERED  indeksas posd_id",
                   .cluster_line = "Sukuriamas naujas PK  CLUSTERED  indeksas posd_posh_id"});
    tk::prideti_sab(s, "klientai", "kln3", "Artimiausi klientų gimtadieniai");
}

}  // namespace upgrade
