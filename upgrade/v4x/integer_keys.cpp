#include "upgrade/v4x/integer_keys.h"

#include <string>

#include "platform/db/connection.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"

namespace upgrade {

namespace {
std::string q(std::string_view name) { return db::quote_ident(name); }
std::string str(std::string_view s) { return std::string(s); }
}  // namespace

void convert_key(Step& s, std::string_view table, std::string_view key) {
    s.say(tk::keisti_id_laukus(s, table, key) ? ".T." : ".F.");
}

void retype_in_place(Step& s, std::string_view table, std::string_view column, const std::vector<std::string_view>& drop,
                     bool guarded) {
    if (tk::lauko_tipas(s, table, column) == "int") return;
    s.say("Keiciamas lauko struktura CHR->INT  (" + str(column) + ")");
    for (std::string_view index : drop)
        if (!guarded || tk::indeksas(s, table, index)) s.exec("DROP INDEX " + q(table) + "." + q(index));
    s.exec("ALTER TABLE " + q(table) + " ALTER COLUMN " + q(column) + " int NULL");
    s.exec("CREATE INDEX " + q(column) + " ON " + q(table) + " (" + q(column) + ")");
}

void key_layout(Step& s, const KeyLayout& k) {
    // Between the drop of the old primary key and the new one the table would have none: the
    // layout goes in whole or not at all.
    // Between the drop of the old primary key and the new one the table would have none: the
    // layout goes in whole or not at all. After a failed statement the unit sends nothing more,
    // and asks nothing more either.
    s.unit([&] {
        db::Value pk = s.scalar("SELECT name FROM sysobjects WHERE xtype = 'PK' AND parent_obj = OBJECT_ID(?t)",
                                {{"t", str(k.table)}});
        if (s.unit_failed()) return;
        std::string pk_name(tk::rtrim(pk.text()));
        if (!pk_name.empty()) {
            s.say(k.drop_pk_line);
            if (s.exec("ALTER TABLE " + q(k.table) + " DROP CONSTRAINT " + q(pk_name))) return;
        }
        if (tk::indeksas(s, k.table, k.key) && s.exec("DROP INDEX " + q(k.table) + "." + q(k.key))) return;
        if (!tk::indeksas(s, k.table, k.key) &&
            s.exec("CREATE NONCLUSTERED INDEX " + q(k.key) + " ON " + q(k.table) + " (" + q(k.key) + ") ON [PRIMARY]"))
            return;
        s.say(k.key_index_line);
        // The name asked is the key column's; the constraint made is PK_<key>, so it is made on
        // every run, after the drop above.
        if (!tk::indeksaspk(s, k.table, k.key) &&
            s.exec("ALTER TABLE " + q(k.table) + " WITH NOCHECK ADD CONSTRAINT " + q("PK_" + str(k.key)) +
                   " PRIMARY KEY NONCLUSTERED (" + q(k.key) + ") ON [PRIMARY]"))
            return;
        if (tk::indeksas(s, k.table, k.cluster) && s.exec("DROP INDEX " + q(k.table) + "." + q(k.cluster))) return;
        if (!k.cluster_line.empty()) s.say(k.cluster_line);
        if (!tk::indeksas(s, k.table, k.cluster))
            s.exec("CREATE CLUSTERED INDEX " + q(k.cluster) + " ON " + q(k.table) + " (" + q(k.cluster) + ") ON [PRIMARY]");
    });
}

void fifo_key_layout(Step& s) {
    key_layout(s, {.table = "fifas",
                   .key = "fif_id",
                   .cluster = "fif_pre_id",
                   .drop_pk_line = "Tirnamas PK indeksas fifas",
                   .key_index_line = "Sukuriamas naujas indeksas fif_id",
                   .cluster_line = {}});
}

}  // namespace upgrade
