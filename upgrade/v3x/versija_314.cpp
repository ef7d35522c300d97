// Service orders, the fifth kind of orders: their header and line tables with counters, keys,
// indexes and foreign keys, the link of service-document lines to the order lines they fulfil,
// the service-order status list, the rights of the screens and the service-orders report.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The logins take the database's default collation, the other texts Lithuanian_CI_AS.
constexpr const char* kCreateHeader =
    "CREATE TABLE uzsakymaie_h ("
    "uzseh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "uzseh_san_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzseh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzseh_vez_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzseh_veza_id int NULL, "
    "uzseh_val_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzseh_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "uzseh_data datetime NULL, "
    "uzseh_data_dok datetime NULL, "
    "uzseh_abc int NULL DEFAULT (0), "
    "uzseh_nuolaida numeric(8,2) NULL DEFAULT (0.00), "
    "uzseh_kln_mokpvm int NULL DEFAULT (0), "
    "uzseh_uzs_pard numeric(14,4) NULL DEFAULT (0.00), "
    "uzseh_uzs_pardp numeric(14,4) NULL DEFAULT (0.00), "
    "uzseh_uzs_pard_k numeric(14,4) NULL DEFAULT (0.00), "
    "uzseh_uzs_pardp_k numeric(14,4) NULL DEFAULT (0.00), "
    "uzseh_rekom numeric(14,4) NULL DEFAULT (0.00), "
    "uzseh_sal_id int NULL, "
    "uzseh_mie_id int NULL, "
    "uzseh_adresas char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "uzseh_indeksas char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "uzseh_patvirtinta int NULL DEFAULT (1), "
    "uzseh_galioja_iki datetime NULL, "
    "uzseh_idata datetime NULL, "
    "uzseh_rdata datetime NULL, "
    "uzseh_ivede char(10) NULL, "
    "uzseh_koregavo char(10) NULL"
    ") ON [PRIMARY]";

// Neither text is the whole table: uzsed_eilnr, uzsed_parduota, uzsed_eilnr_susije and
// uzsed_kiekis_susije are added to the lines by later calls of this step, as uzseh_pref and
// uzseh_stat_id are to the header. The server takes a foreign key only between columns of the same
// type, length and collation, so uzsed_spl_id has to stay char(15) and the other text references
// char(10), as long as the keys they point to are so.
constexpr const char* kCreateLines =
    "CREATE TABLE uzsakymaie_d ("
    "uzsed_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "uzsed_pre_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzsed_uzseh_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "uzsed_spl_id char(15) COLLATE Lithuanian_CI_AS NULL, "
    "uzsed_pvm numeric(6,2) NULL DEFAULT (0.00), "
    "uzsed_pard numeric(14,6) NULL DEFAULT (0.00), "
    "uzsed_pardp numeric(14,6) NULL DEFAULT (0.00), "
    "uzsed_pard_k numeric(14,6) NULL DEFAULT (0.00), "
    "uzsed_pardp_k numeric(14,6) NULL DEFAULT (0.00), "
    "uzsed_kursas numeric(10,5) NULL DEFAULT (0.00), "
    "uzsed_uzsakyta numeric(10,3) NULL DEFAULT (0.00), "
    "uzsed_abc int NULL DEFAULT (0), "
    "uzsed_rekom numeric(14,4) NULL DEFAULT (0.00), "
    "uzsed_nuolaida numeric(8,2) NULL DEFAULT (0.00), "
    "uzsed_pakuote int NULL DEFAULT (0), "
    "uzsed_pakuoteje numeric(10,3) NULL DEFAULT (0.00), "
    "uzsed_tipas int NULL DEFAULT (0), "
    "uzsed_idata datetime NULL, "
    "uzsed_rdata datetime NULL, "
    "uzsed_ivede char(10) NULL, "
    "uzsed_koregavo char(10) NULL"
    ") ON [PRIMARY]";

// One foreign key of an order table: the column here, then the table and the key column it points
// to. The loops in versija_314 turn each row into a call, so a new reference needs a row and no
// further code.
struct Reference {
    const char* column;
    const char* table;
    const char* key;
    // Read by the header loop alone. The loop over kLineReferences does not pass it on, so its
    // value in those rows changes nothing.
    bool cascade;
};

// With true, a changed key is carried into the orders: a new kln_id in klientai also replaces the
// old one in uzseh_kln_id. The status reference is not listed because uzseh_stat_id does not exist
// yet when this list is worked through; it gets its key further down.
const Reference kHeaderReferences[] = {
    {"uzseh_kln_id", "klientai", "kln_id", true},   {"uzseh_san_id", "sandeliai", "san_id", true},
    {"uzseh_mie_id", "miestai", "mie_id", false},   {"uzseh_sal_id", "salys", "sal_id", false},
    {"uzseh_vez_id", "vezejai", "vez_id", false},   {"uzseh_veza_id", "vezejai_auto", "veza_id", false},
    {"uzseh_val_id", "valiuta", "val_id", true},
};
// Walked twice, once for indexes and once for foreign keys, so a row added here gets both.
const Reference kLineReferences[] = {
    {"uzsed_pre_id", "prekes", "pre_id", false},
    {"uzsed_uzseh_id", "uzsakymaie_h", "uzseh_id", false},
    {"uzsed_spl_id", "splanas", "spl_id", false},
};

// The places of the service-order statuses there are, in the order they are written.
const std::pair<int, int> kStatusPlaces[] = {{1, 10}, {12, 20}, {2, 30}, {13, 40}, {14, 50}, {15, 60}, {21, 70}, {18, 80}};

// A group gives its own key, the key of its parent and its title; a right gives its key, the key
// of its group and its title. The empty parent puts this group at the top, and userv.iv hangs
// under it.
const std::vector<GroupDef> kScreenGroup = {{"userv", "", "Serviso užsakymai"}};
const std::vector<RightDef> kScreenRights = {
    {"userv_na", "userv", "Serviso užsakymai -> Naujas"},
    {"userv_ta", "userv", "Serviso užsakymai -> Taisyti"},
    {"userv_tr", "userv", "Serviso užsakymai -> Trinti"},
    {"userv_sp", "userv", "Serviso užsakymai -> Spausdinti"},
    {"userv_dok", "userv", "Serviso užsakymai -> Dokumentai"},
};
const std::vector<GroupDef> kEntryGroup = {{"userv.iv", "userv", "Serviso užsakymų įvedimas"}};
const std::vector<RightDef> kEntryRights = {
    {"userv_iv", "userv.iv", "Serviso užsak. įvedime, mygtukas GERAI(įvesti), Taisyti"},
    {"userv_iv_1", "userv.iv", "Serviso užsak. įvedime, mygtukas GERAI(įvesti), kai statusas RUOŠIAMAS"},
    {"userv_iv_2+", "userv.iv", "Serviso užsak. įvedime, pridėti prekę iš prekių kortelių (2+)"},
    {"userv_iv_3+", "userv.iv", "Serviso užsak. įvedime, pridėti paslaugą iš paslaugų kortelių (3+)"},
    {"userv_iv_x", "userv.iv", "Serviso užsak. įvedime, trinti prekės įraša"},
    {"userv_iv_stat", "userv.iv", "Serviso užsak. keisti statusus"},
};
const std::vector<GroupDef> kMenuGroup = {{"menu.serv.userv", "menu.serv", "Serviso užsakymai"}};
const std::vector<RightDef> kMenuRights = {{"menu_serv_userv", "menu.serv.userv", "Menu -> Servisas -> Serviso užsakymai"}};

}  // namespace

// The order of the calls follows the references. The header and its key come before the lines that
// point to it, and the lines and their key before servisas_d is linked to them. Columns are added
// one at a time after the tables, so that tables from an earlier run get them as well.
void versija_314(Step& s) {
    s.begin("2013.03.20");

    s.create_table("uzsakymaie_h", kCreateHeader);
    s.add_primary_key("uzsakymaie_h", "uzseh_id");
    s.add_index("uzsakymaie_h", "uzseh_kln_id", {.line = Line::none()});
    s.add_index("uzsakymaie_h", "uzseh_san_id", {.line = Line::none()});
    s.add_index("uzsakymaie_h", "uzseh_vez_id");
    for (const char* column : {"uzseh_veza_id", "uzseh_val_id", "uzseh_nr", "uzseh_data", "uzseh_data_dok",
                               "uzseh_sal_id", "uzseh_mie_id", "uzseh_patvirtinta", "uzseh_galioja_iki"})
        s.add_index("uzsakymaie_h", column, {.line = lines::kIndelsas});
    // Runs while the header has only the columns of its CREATE TABLE text, which include every
    // column in the list.
    for (const Reference& r : kHeaderReferences)
        s.add_foreign_key("uzsakymaie_h", r.column, r.table, r.key, {.on_update_cascade = r.cascade});

    s.create_table("uzsakymaie_d", kCreateLines);
    s.add_primary_key("uzsakymaie_d", "uzsed_id", {.line = lines::kPirminisIndeksas});
    for (const Reference& r : kLineReferences) s.add_index("uzsakymaie_d", r.column);
    // Needs the primary key of uzsakymaie_h made above, since uzsed_uzseh_id points to it and the
    // server accepts a reference only to a primary or unique key.
    for (const Reference& r : kLineReferences) s.add_foreign_key("uzsakymaie_d", r.column, r.table, r.key);

    s.add_column("uzsakymaie_h", "uzseh_pref", "char(10)", "('')");
    s.add_index("uzsakymaie_h", "uzseh_pref");
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        // With fill_nulls off the lines there already stay null instead of getting 0, and the
        // UPDATE then numbers those whose order exists. An order with the lines A1, A4 and A7 gets
        // 1, 2 and 3, and the next order starts from 1 again. In a run that has just created the
        // table there is nothing to number.
        if (!s.add_column("uzsakymaie_d", "uzsed_eilnr", "int", "(0)", {.fill_nulls = false})) return;
        // Each order's lines from 1 in key order; lines without an order keep null.
        s.exec("UPDATE uzsakymaie_d SET uzsed_eilnr = n.eilnr FROM uzsakymaie_d "
               "JOIN (SELECT uzsed_id AS id, ROW_NUMBER() OVER (PARTITION BY uzsed_uzseh_id ORDER BY uzsed_id) AS eilnr "
               "FROM uzsakymaie_d WHERE uzsed_uzseh_id IN (SELECT uzseh_id FROM uzsakymaie_h)) n "
               "ON n.id = uzsakymaie_d.uzsed_id");
    });
    s.unit([&] {
        if (!s.add_column("uzsakymaie_h", "uzseh_stat_id", "int", {})) return;
        // The orders there are start as being prepared; the confirmed ones as confirmed.
        s.exec("UPDATE uzsakymaie_h SET uzseh_stat_id = 1 WHERE uzseh_stat_id IS NULL");
        // A confirmed order thus goes from null to 1 and then to 14, while one with
        // uzseh_patvirtinta 0 or null stays at 1.
        s.exec("UPDATE uzsakymaie_h SET uzseh_stat_id = 14 WHERE uzseh_patvirtinta = 1");
    });
    s.add_index("uzsakymaie_h", "uzseh_stat_id");
    // Comes after the fill, so the orders already hold 1 or 14, and both ids must be in statusai
    // wherever an order uses them.
    s.add_foreign_key("uzsakymaie_h", "uzseh_stat_id", "statusai", "stat_id");
    s.add_column("uzsakymaie_d", "uzsed_parduota", "numeric(10,3)", "(0)", {.table_test = false});
    // The early return skips the index and the foreign key too, so a column left behind without
    // them would never get them in a later run. The column has no default: existing service lines
    // hold null, which the foreign key accepts.
    s.unit([&] {
        if (!s.add_column("servisas_d", "serd_uzsed_id", "char(10)", {}, {.table_test = false})) return;
        s.add_index("servisas_d", "serd_uzsed_id");
        s.add_foreign_key("servisas_d", "serd_uzsed_id", "uzsakymaie_d", "uzsed_id");
    });
    s.add_index("uzsakymaie_d", "uzsed_tipas");
    s.add_column("uzsakymaie_d", "uzsed_eilnr_susije", "int", {}, {.table_test = false});
    s.add_column("uzsakymaie_d", "uzsed_kiekis_susije", "numeric(10,3)", "(0)", {.table_test = false});
    s.unit([&] {
        if (s.add_column("statusai", "stat_uzse", "int", "(0)", {.table_test = false}))
            s.add_index("statusai", "stat_uzse");
    });

    // Written on every run of the step, not only when stat_uzse is added, so places changed in
    // between are set back. Ids and places run in different orders: status 12 comes second with
    // 20, while status 2 is third with 30. On a newly added column, statuses outside the list keep
    // 0.
    for (const auto& [id, place] : kStatusPlaces)
        s.exec("UPDATE statusai SET stat_uzse = ?place WHERE stat_id = ?id", {{"place", place}, {"id", id}});
    // Place 65 puts the new status between 15 at 60 and 21 at 70 without renumbering. A row 29
    // that is there already is left as it is.
    if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_id = 29") == 0)
        s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_uzse) VALUES (29, ?pav, 65)",
               {{"pav", std::string("Dalinai atliktas")}});

    register_groups(s, kScreenGroup);
    register_rights(s, kScreenRights);
    for (const char* key : {"uzsakymaie_h", "uzsakymaie_d", "uzsakymaie_nr"}) s.add_counter(key, {.line = Line::none()});
    for (const char* script : {"\\sql\\f_greitis2_314.sql", "\\sql\\f_isl2_314.sql", "\\sql\\f_uzsak_operac_314.sql",
                               "\\sql\\f_nr_314.sql"})
        s.run_script(script);
    // Registered after kScreenGroup because userv.iv names userv as its parent. Each group
    // likewise goes in before the rights that name it.
    register_groups(s, kEntryGroup);
    register_rights(s, kEntryRights);
    register_groups(s, kMenuGroup);
    register_rights(s, kMenuRights);
    tk::prideti_sab(s, "uzsake", "uzsake1", "Serviso užsakymų ataskaita");
}

}  // namespace upgrade
