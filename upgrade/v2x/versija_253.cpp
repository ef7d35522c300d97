// Transfer orders: their tables, statuses and counters, the links of transfer lines to them and
// the transfer warehouses of employees; cost, VAT and related-product columns of the order lines;
// the rights of the entry forms of inventories, write-offs and the four order kinds.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<RightDef> kInventoryRights = {
    {"inv_iv_2+", "inv.iv", "Inventorizacijos įvedime, pridėti prekę iš prekių kortelių (2+)"},
    {"inv_iv_x", "inv.iv", "Inventorizacijos įvedime, trinti prekės įraša"},
    {"inv_iv", "inv.iv", "Inventorizacijos įvedime, mygtukas GERAI(įvesti), Taisyti"},
    {"inv_iv_suv", "inv.iv", "Inventorizacijos įvedime, mygtukas GERAI(įvesti), kai patvirtinta"},
    {"inv_iv_bev", "inv.iv", "Inventorizacijos įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta"},
    {"inv_iv_tvirt", "inv.iv", "Inventorizacijos įvedime, varnelė: tvirtinti įvedimą"},
    {"inv_dok", "inv", "Inventorizacijos -> Dokumentai"},
};
const std::vector<RightDef> kWriteOffRights = {
    {"nur_iv_2+", "nur.iv", "Nurašymo įvedime, pridėti prekę iš prekių kortelių (2+)"},
    {"nur_iv_x", "nur.iv", "Nurašymo įvedime, trinti prekės įraša"},
    {"nur_iv", "nur.iv", "Nurašymo įvedime, mygtukas GERAI(įvesti), Taisyti"},
    {"nur_iv_suv", "nur.iv", "Nurašymo įvedime, mygtukas GERAI(įvesti), kai patvirtinta"},
    {"nur_iv_bev", "nur.iv", "Nurašymo įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta"},
    {"nur_iv_tvirt", "nur.iv", "Nurašymo įvedime, varnelė: tvirtinti įvedimą"},
    {"nur_dok", "nur", "Nurašymo -> Dokumentai"},
};

// The groups of the four order kinds; the transfer orders' titles write "Perkelimų" as they were
// shipped, where the rights write "Perkėlimų".
const std::vector<GroupDef> kOrderGroups = {
    {"uperk", "", "Perkelimų užsakymai"}, {"uperk.iv", "uperk", "Perkelimų užsakymų įvedimas"},
    {"upirk", "", "Pirkimų užsakymai"},   {"upirk.iv", "upirk", "Pirkimų užsakymų įvedimas"},
    {"upard", "", "Pardavimų užsakymai"}, {"upard.iv", "upard", "Pardavimų užsakymų įvedimas"},
    {"ugam", "", "Gamybos užsakymai"},    {"ugam.iv", "ugam", "Gamybos užsakymų įvedimas"},
};

// The rights of the four order kinds, made by one rule from these tables: a document right is
// stem + suffix in the stem's group, titled W + " -> " + action; an entry-form right is stem +
// suffix in the group stem + ".iv", titled E + " " + text.
struct OrderKind {
    std::string_view stem, documents, entry;  // stem, W, E
    bool services;                            // its entry form adds services too (_iv_3+)
};
const OrderKind kTransfer{"uperk", "Perkėlimų užsakymai", "Perkėlimų užsak.", false};
const OrderKind kSale{"upard", "Pardavimų užsakymai", "Pardavimų užsak.", true};
const OrderKind kPurchase{"upirk", "Pirkimų užsakymai", "Pirkimų užsak.", true};
const OrderKind kProduction{"ugam", "Gamybos užsakymai", "Gamybos užsak.", true};

struct Suffix {
    std::string_view suffix, text;
    bool services_only = false;
};
const Suffix kDocumentRights[] = {
    {"_na", "Naujas"}, {"_ta", "Taisyti"}, {"_tr", "Trinti"}, {"_sp", "Spausdinti"}, {"_dok", "Dokumentai"},
};
const Suffix kEntryRights[] = {
    {"_iv", "įvedime, mygtukas GERAI(įvesti), Taisyti"},
    {"_iv_1", "įvedime, mygtukas GERAI(įvesti), kai statusas RUOŠIAMAS"},
    {"_iv_2+", "įvedime, pridėti prekę iš prekių kortelių (2+)"},
    {"_iv_3+", "įvedime, pridėti paslaugą iš paslaugų kortelių (3+)", true},
    {"_iv_x", "įvedime, trinti prekės įraša"},
    {"_iv_stat", "keisti statusus"},
};

// In the order of registration: the document rights kind by kind, then the entry-form rights,
// whose kinds come in another order.
void register_order_rights(Step& s) {
    auto str = [](std::string_view v) { return std::string(v); };
    for (const OrderKind* k : {&kTransfer, &kSale, &kPurchase, &kProduction})
        for (const Suffix& x : kDocumentRights)
            s.register_right(str(k->stem) + str(x.suffix), str(k->documents) + " -> " + str(x.text), k->stem);
    for (const OrderKind* k : {&kTransfer, &kPurchase, &kSale, &kProduction})
        for (const Suffix& x : kEntryRights)
            if (!x.services_only || k->services)
                s.register_right(str(k->stem) + str(x.suffix), str(k->entry) + " " + str(x.text), str(k->stem) + ".iv");
}

constexpr std::string_view kHeader =
    "CREATE TABLE [uzsakymais_h] ("
    "[uzssh_id] char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "[uzssh_stat_id] int NULL, "
    "[uzssh_san1_id] char(10) COLLATE Lithuanian_CI_AS NULL, "
    "[uzssh_san2_id] char(10) COLLATE Lithuanian_CI_AS NULL, "
    "[uzssh_pref] char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "[uzssh_nr] char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "[uzssh_data] datetime NULL, "
    "[uzssh_data_dok] datetime NULL, "
    "[uzssh_patvirtinta] int NULL DEFAULT (1), "
    "[uzssh_galioja_iki] datetime NULL, "
    "[uzssh_idata] datetime NULL, "
    "[uzssh_rdata] datetime NULL, "
    "[uzssh_ivede] char(10) NULL, "
    "[uzssh_koregavo] char(10) NULL, "
    "[uzssh_pirh_id] char(10) COLLATE Lithuanian_CI_AS NULL"
    ") ON [PRIMARY]";

constexpr std::string_view kLines =
    "CREATE TABLE [uzsakymais_d] ("
    "[uzssd_id] char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "[uzssd_eilnr] int NULL DEFAULT (0), "
    "[uzssd_pre_id] char(10) COLLATE Lithuanian_CI_AS NULL, "
    "[uzssd_uzssh_id] char(10) COLLATE Lithuanian_CI_AS NULL, "
    "[uzssd_spl_id] char(15) COLLATE Lithuanian_CI_AS NULL, "
    "[uzssd_uzsakyta] numeric(10,3) NULL DEFAULT (0.00), "
    "[uzssd_perkelta] numeric(10,3) NULL DEFAULT (0.00), "
    "[uzssd_pakuote] int NULL DEFAULT (0), "
    "[uzssd_pakuoteje] numeric(10,3) NULL DEFAULT (0.00), "
    "[uzssd_tipas] int NULL DEFAULT (0), "
    "[uzssd_idata] datetime NULL, "
    "[uzssd_rdata] datetime NULL, "
    "[uzssd_ivede] char(10) NULL, "
    "[uzssd_koregavo] char(10) NULL"
    ") ON [PRIMARY]";

}  // namespace

void versija_253(Step& s) {
    s.begin("2012.02.05");
    s.register_group("inv.iv", "Inventorizacijos įvedimas", "inv");
    register_rights(s, kInventoryRights);
    s.register_group("nur.iv", " įvedimas", "nur");
    register_rights(s, kWriteOffRights);

    // The status list of transfer orders.
    s.unit([&] {  // the index comes only with the column, in one unit with it
        if (s.add_column("statusai", "stat_uzss", "int", "0", {.table_test = false}))
            s.add_index("statusai", "stat_uzss");
    });
    for (auto [id, place] : {std::pair{1, 10}, {12, 20}, {13, 30}, {14, 40}, {18, 70}})
        s.exec("UPDATE statusai SET stat_uzss = ?place WHERE stat_id = ?id", {{"place", place}, {"id", id}});
    for (auto [id, name, place] : {std::tuple{27, "Perkeltas", 60}, {28, "Dalinai perkeltas", 50}})
        if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_id = ?id", {{"id", id}}) == 0)
            s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_uzss) VALUES (?id, ?pav, ?place)",
                   {{"id", id}, {"pav", std::string(name)}, {"place", place}});

    // The tables; the keys of a table left by an interrupted run are added all the same.
    s.create_table("uzsakymais_h", kHeader);
    s.add_primary_key("uzsakymais_h", "uzssh_id");
    s.add_index("uzsakymais_h", "uzssh_san1_id", {.line = Line::none()});
    s.add_index("uzsakymais_h", "uzssh_san2_id", {.line = Line::none()});
    s.add_index("uzsakymais_h", "uzssh_stat_id");
    s.add_foreign_key("uzsakymais_h", "uzssh_stat_id", "statusai", "stat_id");
    for (const char* column : {"uzssh_nr", "uzssh_data", "uzssh_data_dok", "uzssh_patvirtinta", "uzssh_galioja_iki"})
        s.add_index("uzsakymais_h", column, {.line = lines::kIndelsas});
    s.add_foreign_key("uzsakymais_h", "uzssh_san1_id", "sandeliai", "san_id");
    s.add_foreign_key("uzsakymais_h", "uzssh_san2_id", "sandeliai", "san_id");

    s.create_table("uzsakymais_d", kLines);
    s.add_index("uzsakymais_d", "uzssd_tipas");
    s.add_primary_key("uzsakymais_d", "uzssd_id", {.line = lines::kPirminisIndeksas});
    for (const char* column : {"uzssd_pre_id", "uzssd_uzssh_id", "uzssd_spl_id"}) s.add_index("uzsakymais_d", column);
    s.add_foreign_key("uzsakymais_d", "uzssd_pre_id", "prekes", "pre_id");
    s.add_foreign_key("uzsakymais_d", "uzssd_uzssh_id", "uzsakymais_h", "uzssh_id");
    s.add_foreign_key("uzsakymais_d", "uzssd_spl_id", "splanas", "spl_id");

    for (const char* key : {"uzsakymais_h", "uzsakymais_d", "uzsakymais_nr"}) s.add_counter(key, {.line = Line::none()});

    // The order line and the order a transfer line carries out; their index and key come only
    // with the column, in one unit with it.
    for (auto [column, ref_table, ref_column] :
         {std::tuple{"perd_uzssd_id", "uzsakymais_d", "uzssd_id"}, {"perd_uzssh_id", "uzsakymais_h", "uzssh_id"}})
        s.unit([&] {
            if (!s.add_column("perkelimai_d", column, "char(10)", "", {.table_test = false})) return;
            s.add_index("perkelimai_d", column);
            s.add_foreign_key("perkelimai_d", column, ref_table, ref_column);
        });

    for (const char* script : {"f_uzsak_operac_253.sql", "f_nr_253.sql", "p_fifas1_253.sql"}) s.run_script(script);

    // The warehouses an employee's transfers leave and go to; their index and key are looked for
    // on every run.
    for (const char* column : {"dar_san_id_perk1", "dar_san_id_perk2"}) {
        s.add_column("darbuotojai", column, "char(10)", "", {.table_test = false});
        s.add_index("darbuotojai", column);
        s.add_foreign_key("darbuotojai", column, "sandeliai", "san_id");
    }

    const ColumnOptions column_only{.table_test = false};
    // Lines there before the VAT rate get the standard 21; lines written without one get 0.
    s.add_column("uzsakymais_d", "uzssd_pvm", "numeric(6,2)", "0", {.table_test = false, .fill = "21"});
    s.add_column("uzsakymais_d", "uzssd_savik", "numeric(14,6)", "0", column_only);
    s.add_column("uzsakymais_d", "uzssd_savikp", "numeric(14,6)", "0", column_only);
    s.add_column("uzsakymais_h", "uzssh_savik", "numeric(14,4)", "0", column_only);
    s.add_column("uzsakymais_h", "uzssh_savikp", "numeric(14,4)", "0", column_only);
    for (auto [table, prefix] : {std::pair{"uzsakymais_d", "uzssd"}, {"uzsakymait_d", "uzstd"}, {"uzsakymaip_d", "uzspd"},
                                 {"uzsakymaig_d", "uzsgd"}}) {
        s.add_column(table, std::string(prefix) + "_eilnr_susije", "int", "", column_only);
        s.add_column(table, std::string(prefix) + "_kiekis_susije", "numeric(10,3)", "0", column_only);
    }

    s.register_group("menu.ats.suz", "Menu->atsargos->perkelimų užsakymai", "menu.ats");
    s.register_right("menu_ats_suz", "Meniu->Atsargos->Perkėlimų užsakymai", "menu.ats.suz");
    register_groups(s, kOrderGroups);
    register_order_rights(s);

    tk::prideti_sab(s, "uzsaks_dok", "uzsaks_dok1", "Perkėlimo užsakymas");
    tk::prideti_sab(s, "uzsaks_dok", "xls_uzsaks_dok1", "Perkėlimo užsakymo prekės (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf5a", "Sąskaita faktūra be PVM su logotipu ir serijos numeriais");
    tk::prideti_sab(s, "pard_dok", "pard_sf26", "PVM sąskaita faktūra su partijos numeriu ir galiojimo data");
}

}  // namespace upgrade
