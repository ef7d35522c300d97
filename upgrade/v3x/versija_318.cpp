// Vehicle rental: the register of the firm's own vehicles, the fields and statuses of rental
// orders, their printed documents with the rental contract; the catalogue of packaging materials
// with the pallets and weights of purchases.
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v3x/rental_contract.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The server hands out rekau_id itself, so an ordinary insert must leave that column out. The make
// and model columns have no default and stay null until chosen, which their foreign keys allow.
const std::vector<ColumnDef> kRekAuto = {
    {"rekau_id", "int IDENTITY (1, 1)", NotNull},
    {"rekau_vnr", "char(50)", Null, "''"},
    {"rekau_knr", "char(50)", Null, "''"},
    {"rekau_kubatura", "int", Null, "0"},
    {"rekau_galia", "int", Null, "0"},
    {"rekau_degalai", "char(2)"},
    {"rekau_tipas", "char(2)"},
    {"rekau_metai", "char(10)", Null, "''"},
    {"rekau_spalva", "char(20)", Null, "''"},
    {"rekau_autma_id", "int"},
    {"rekau_autmo_id", "int"},
    {"rekau_pastaba", "char(239)", Null, "' '"},
    {"rekau_rdata", "datetime"},
    {"rekau_idata", "datetime"},
    {"rekau_ivede", "char(10)"},
    {"rekau_koregavo", "char(10)"},
};

const std::vector<ColumnDef> kMedziagos = {
    {"medz_id", "int IDENTITY (1, 1)", NotNull},
    {"medz_pav", "char(30)", Null, "' '"},
    {"medz_pav_en", "char(30)", Null, "' '"},
    {"medz_pav_ru", "char(30)", Null, "' '"},
    {"medz_idata", "datetime"},
    {"medz_ivede", "char(10)"},
    {"medz_rdata", "datetime"},
    {"medz_koregavo", "char(10)"},
};

// The status list of rental orders: id, name, place, and whether the row is new.
struct RentalStatus {
    int id;
    std::string_view name;
    int place;
    // True inserts the row with its name and place. False writes only the place of a row expected
    // to exist, so the name given here is not stored and the one in the table stays.
    bool insert;
};
// Only status 30 is inserted. For 7, 23 and 10 the UPDATE changes nothing if the id is missing
// from statusai.
const RentalStatus kStatuses[] = {
    {7, "Ruošiama", 10, false},
    {30, "Išnomuota", 20, true},
    {23, "Sustabdyta", 30, false},
    {10, "Baigta", 40, false},
};

const std::vector<GroupDef> kMenuGroup = {{"menu.reg.medz", "menu.reg", "P. medžiagos"}};
const std::vector<RightDef> kMenuRight = {{"menu_reg_medz", "menu.reg.medz", "Meniu -> Registrai -> P. medžiagos"}};
const std::vector<GroupDef> kGroup = {{"medz", "", "P. medžiagos"}};
const std::vector<RightDef> kRights = {{"medz_na", "medz", "P. medžiagos ->Naujas"},
                                       {"medz_ta", "medz", "P. medžiagos ->Taisyti"},
                                       {"medz_tr", "medz", "P. medžiagos ->Trinti"}};

// Writes the places only in the run that adds stat_servn; once the column exists the function
// returns at once and places changed since then are kept. The caller wraps it in a unit for that
// reason.
void rental_statuses(Step& s) {
    if (!s.add_column("statusai", "stat_servn", "int", "0", {.table_test = false})) return;
    s.add_index("statusai", "stat_servn");
    // Lives until the function returns, so it covers the whole loop but not the column and index
    // made before it.
    tk::Tolerated a_status_there_already_is_left(s);
    for (const RentalStatus& st : kStatuses) {
        db::Params p{{"id", st.id}, {"pav", st.name}, {"place", st.place}};
        if (st.insert)
            s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_servn) VALUES (?id, ?pav, ?place)", p);
        else
            s.exec("UPDATE statusai SET stat_servn = ?place WHERE stat_id = ?id", p);
    }
}

// Declared ahead because packaging_materials stands before the definition. It checks nothing
// itself and relies on that caller to have found the table absent and to have opened the unit.
void packaging_materials_made(Step& s);

// The table, its key and the products' reference to it are one unit: the next run looks for the
// table alone.
void packaging_materials(Step& s) {
    // A table that is there already also skips the column, index and foreign key in prekes, not
    // just the creation.
    if (tk::lentele(s, "medziagos")) return;
    s.unit([&] { packaging_materials_made(s); });
}

void packaging_materials_made(Step& s) {
    s.create_table("medziagos", kMedziagos);
    s.add_primary_key("medziagos", "medz_id", {.line = lines::kPirminisRaktas});
    // No default and no filling: existing products keep null, which the foreign key accepts. A 0
    // would point to a material that is not in the new, empty table.
    s.add_column("prekes", "pre_pmedz_id", "int", "", {.fill_nulls = false});
    s.add_index("prekes", "pre_pmedz_id");
    s.add_foreign_key("prekes", "pre_pmedz_id", "medziagos", "medz_id");
}

}  // namespace

void versija_318(Step& s) {
    s.begin("2013.03.28");
    s.add_column("servisas_h", "serh_km1", "int", "0");
    s.add_column("kln_auto", "klnau_tipas", "char(2)", "''");
    s.add_index("kln_auto", "klnau_tipas");

    s.create_table("rek_auto", kRekAuto);
    // Must come before serh_rekau_id gets its foreign key below, which points to this key.
    s.add_primary_key("rek_auto", "rekau_id");
    s.add_index("rek_auto", "rekau_autma_id");
    s.add_foreign_key("rek_auto", "rekau_autma_id", "auto_markes", "autma_id");
    s.add_index("rek_auto", "rekau_autmo_id");
    s.add_foreign_key("rek_auto", "rekau_autmo_id", "auto_modeliai", "autmo_id");
    s.add_index("rek_auto", "rekau_vnr");
    s.add_index("rek_auto", "rekau_tipas");

    // Left null for the orders there are, as they have no vehicle; a filled-in 0 would match no
    // row of rek_auto and the foreign key would be refused.
    s.add_column("servisas_h", "serh_rekau_id", "int", "", {.fill_nulls = false});
    s.add_index("servisas_h", "serh_rekau_id");
    s.add_foreign_key("servisas_h", "serh_rekau_id", "rek_auto", "rekau_id");
    s.add_column("servisas_h", "serh_foto1", "char(120)", "''");
    s.add_column("servisas_h", "serh_foto2", "char(120)", "''");
    s.add_column("servisas_h", "serh_zala", "numeric(14,4)", "0.00");
    s.add_column("servisas_h", "serh_lietuva", "int", "0");
    s.add_index("servisas_h", "serh_lietuva");

    s.unit([&] { rental_statuses(s); });  // the column with its statuses: the next run looks for the column alone

    tk::prideti_sab(s, rental::kForm, "serv_sf12", "Nuomos PVM sąskaita faktūra");
    tk::prideti_sab(s, rental::kForm, "porderis", "Kasos pajamų orderis");
    tk::prideti_sab(s, rental::kForm, "pard_ppk1", "Pinigų priėmimo kvitas");
    // Step 319 looks templates up by this same title to rename them to the minibus contract, so
    // both steps have to go on sharing the constant.
    tk::prideti_sab(s, rental::kForm, "serv_sut1", rental::kContractTitle);
    tk::prideti_sab(s, rental::kForm, "serv_aktas3", "Transporto priemonės perdavimo ir priėmimo aktas");
    // Follows the registration of serv_sut1, the template it writes to. The payments are the fixed
    // ones here; step 319 writes the contract again with those taken from the order.
    rental::write_contract(s, "serv_sut1", rental::texts(rental::payments_fixed()));

    s.add_counter("rek_auto", {.line = Line::none(), .start = 100});
    s.add_counter("rek_bankai", {.line = Line::none(), .start = 100});

    s.add_column("pirkimai_h", "pirh_paletes", "int", "0");
    // Step 319 points pirh_medz_id of pirkimai_h to medziagos, so the table and its key have to be
    // in place when this step ends.
    packaging_materials(s);

    tk::prideti_sab(s, "pirkimai", "xls_pirk1", "Pirkimai paletėmis (xls)");
    tk::prideti_sab(s, "pirkimai", "xls_pirk2", "Pakavimo medžiagų svoriai (xls)");
    tk::prideti_sab(s, "prekes", "pre_svoriai", "Prekių sąrašas su svoriais");

    // The menu entry and the work with the records are separate rights: menu_reg_medz belongs to a
    // group under menu.reg, while medz_na, medz_ta and medz_tr belong to the top group medz.
    register_groups(s, kMenuGroup);
    register_rights(s, kMenuRight);
    register_groups(s, kGroup);
    register_rights(s, kRights);
}

}  // namespace upgrade
