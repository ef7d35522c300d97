// The default constraints that the columns of the previous version may carry are removed.
#include "platform/db/connection.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// One look-up: the first default made after the release of the previous version whose name
// begins with the server's name for a default of one of these columns; dropped when found. Only
// defaults of the columns meant count: another column of the table whose name begins alike
// (dar_serv, made earlier in the same upgrade run) keeps its default.
void drop_new_default(Step& s, std::string_view table, std::string_view prefix,
                      std::initializer_list<std::string_view> columns) {
    std::string in;
    db::Params p = {{"prefix", std::string(prefix) + "%"}, {"table", std::string(table)}};
    int i = 0;
    for (std::string_view c : columns) {
        std::string name = "c" + std::to_string(i++);
        in += (in.empty() ? "?" : ", ?") + name;
        p.emplace_back(name, std::string(c));
    }
    db::Value name = s.scalar(
        "SELECT TOP 1 d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.parent_obj = OBJECT_ID(?table) "
        "AND d.name LIKE ?prefix AND d.crdate > '20101113' AND d.id IN "
        "(SELECT c.cdefault FROM syscolumns c WHERE c.id = OBJECT_ID(?table) AND c.name IN (" + in + "))",
        p);
    if (!name.is_null())
        s.exec("ALTER TABLE " + db::quote_ident(table) + " DROP CONSTRAINT " + db::quote_ident(name.text()));
}

}  // namespace

void versija_166(Step& s) {
    s.begin("2010.11.15");
    for (int i = 0; i < 2; ++i)
        drop_new_default(s, "klientai", "DF__klientai__kln_va", {"kln_val_id_tiek", "kln_val_id_pirk"});
    for (int i = 0; i < 3; ++i)
        drop_new_default(s, "darbuotojai", "DF__darbuotoj__dar_k", {"dar_kln_id_pard", "dar_kln_id_serv", "dar_kln_id_pardpos"});
    for (int i = 0; i < 3; ++i)
        drop_new_default(s, "darbuotojai", "DF__darbuotoj__dar_s", {"dar_san_id_all", "dar_san_id_gamz", "dar_san_id_gamp"});
}

}  // namespace upgrade
