// One payment settles goods documents of every kind: the payment operations merged into operation
// 22 with its three posting templates, a kind, an operation and a note on every payment line; then
// ten spare settings, the sale prices of inventory lines and the register of sale types.
#include <string>
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The operation of goods documents. The posting routine knows its templates by the kinds
// mok<channel>_22, so the operation must bear this number, whatever the identity would give.
constexpr int kGoods = 22;
constexpr std::string_view kGoodsName = "Prekių operacijos (pirk.pardav.grąž.paskyr.)";

// Position, name and the operations whose payments move here; the goods operation (name empty)
// only gets its position here, its payments move last.
struct Merge {
    int id, position;
    std::string_view name;
    std::vector<int> from;
};
const std::vector<Merge> kMerges = {
    {1, 10, "Kasa", {2}},
    {3, 30, "Bankas", {4}},
    {5, 50, "Darbuot.skolos", {6}},
    {7, 70, "EKA(pos)", {8}},
    {kGoods, 90, {}, {}},
    {13, 100, "Avansas", {14}},
    {20, 120, "Kiti mokėjimai", {21, 17, 18}},
};
const std::vector<int> kGoodsFrom = {9, 10, 11, 12, 19};

// Line kinds by the document link that is set, in the order they are written (a line with two
// links ends with the later kind), and the note of each.
struct Kind {
    std::string_view kind, link, note;
};
const std::vector<Kind> kKinds = {
    {"PIR", "mokd_pirh_id", "Pirkimas"},
    {"PIG", "mokd_pirgh_id", "Pirkimo grąžinimas"},
    {"PAR", "mokd_parh_id", "Pardavimas"},
    {"PAG", "mokd_pargh_id", "Pardavimo grąžinimas"},
    {"SER", "mokd_serh_id", ""},
};
const std::vector<std::pair<std::string_view, std::string_view>> kServiceNotes = {
    {"AUTO", "Auto serviso paskyra"},
    {"IT", "IT serviso paskyra"},
    {"MONT", "Montavimo paskyra"},
    {"NUOM", "Nuomos paskyra"},
};

const char* const kScripts[] = {
    "\\sql\\f_avansast_322.sql", "\\sql\\f_avansasp_322.sql", "\\sql\\f_mok_nr_322.sql",
    "\\sql\\f_skolat_322.sql",   "\\sql\\f_skolap_322.sql",   "\\sql\\f_skola_kln_322.sql",
    "\\sql\\f_pard_mok_322.sql", "\\sql\\f_pirk_mok_322.sql", "\\sql\\f_pirkg_mok_322.sql",
    "\\sql\\f_pardg_mok_322.sql", "\\sql\\f_serv_mok_322.sql",
};

// The posting templates of the goods operation, one per payment channel.
struct Template {
    std::string_view id, kind, name, advance_text;
};
const Template kTemplates[] = {
    {"op_kasa", "mok1_22", "Operacijų apmokėjimas per kasą", "Avansas per kasą"},
    {"op_bank", "mok2_22", "Operacijų apmokėjimas per banką", "Avansas per banką"},
    {"op_darb", "mok3_22", "Operacijų apmokėjimas per darbuot.skolas", "Avansas per darbuot.skolas"},
};
// hiddet, grup, suma1, suma2, suma3, positive side, negative side, text rule, text (empty: the
// channel's advance text).
struct TemplateLine {
    int hiddet, grup, suma1, suma2, suma3, teig, neig, turinys;
    std::string_view text;
    bool advance_text;
};
const TemplateLine kTemplateLines[] = {
    {1, 1, 1, 1, 0, 1, 2, 1, "", false},
    {2, 1, 1, 1, 0, 2, 1, 2, "Prekių judėjimo operacijos", false},
    {1, 1, 0, 0, 1, 1, 2, 3, "Avansas", false},
    {2, 1, 0, 0, 1, 2, 1, 3, {}, true},
};

// The templates that the goods operation's take the place of: kinds switched off, and the
// templates of the old goods payments, per channel, whose payments move to the new ones.
std::vector<std::string> switched_off_kinds() {
    std::vector<std::string> kinds = {"mok1_21", "mok2_21", "mok3_21"};
    for (int op : {9, 10, 11, 12, 19, 14, 17, 18, 8})
        for (int channel : {1, 2, 3}) kinds.push_back("mok" + std::to_string(channel) + "_" + std::to_string(op));
    for (int op : {9, 10, 11, 12, 19}) kinds.push_back("mok5_" + std::to_string(op));
    return kinds;
}
struct Repoint {
    std::string_view to, kind;
    std::vector<std::string_view> from;
};
const std::vector<Repoint> kRepoints = {
    {"op_kasa", "mok1_22", {"kasa_pirk", "pirkg_kasa", "pard_kas", "parg_kasa", "serv_kas"}},
    {"op_bank", "mok2_22", {"pirk_ban", "pirkg_ban", "pard_ban", "parg_bank", "serv_ban"}},
    {"op_darb", "mok3_22", {"pirk_darb", "pirkg_dar", "pard_darb", "parg_darb", "serv_darb"}},
};

// "?p0, ?p1, ..." with the values bound under those names.
std::string bound_list(const std::vector<std::string>& values, db::Params& params) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        std::string name = "p" + std::to_string(i);
        out += (i ? ", ?" : "?") + name;
        params.emplace_back(name, values[i]);
    }
    return out;
}

bool goods_operation_exists(Step& s) {
    return s.count("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id = ?id", {{"id", kGoods}}) > 0;
}

// The operation is inserted under its number: the identity gives 22 only where no operation was
// ever added or deleted beside the base ones, and every statement below addresses it as 22.
void add_goods_operation(Step& s) {
    if (goods_operation_exists(s)) return;
    s.say("Pridedamas laukas irasas i mok_operacijos- apmokejimas prekiu operacijos");
    s.exec("SET IDENTITY_INSERT mok_operacijos ON");
    s.exec("INSERT INTO mok_operacijos (moko_id, moko_pav) VALUES (?id, ?pav)",
           {{"id", kGoods}, {"pav", kGoodsName}});
    s.exec("SET IDENTITY_INSERT mok_operacijos OFF");
}

void move_payments(Step& s, int to, const std::vector<int>& from) {
    for (int f : from)
        s.exec("UPDATE mokejimai_h SET mokh_moko_id = ?to WHERE mokh_moko_id = ?from", {{"to", to}, {"from", f}});
}

// Positions and names of the listed operations, their payments moved; the goods payments last.
// Without the goods operation nothing is moved to it: its payments keep their operations.
void merge_operations(Step& s, bool goods) {
    for (const Merge& m : kMerges) {
        if (m.id == kGoods && !goods) continue;
        s.exec("UPDATE mok_operacijos SET moko_rodyti = ?pos WHERE moko_id = ?id", {{"pos", m.position}, {"id", m.id}});
        move_payments(s, m.id, m.from);
        if (!m.name.empty())
            s.exec("UPDATE mok_operacijos SET moko_pav = ?pav WHERE moko_id = ?id", {{"pav", m.name}, {"id", m.id}});
    }
    if (goods) move_payments(s, kGoods, kGoodsFrom);
}

void set_line_kinds(Step& s) {
    for (const Kind& k : kKinds)
        s.exec("UPDATE mokejimai_d SET mokd_tipas = ?kind WHERE " + db::quote_ident(k.link) + " IS NOT NULL",
               {{"kind", k.kind}});
}

void add_line_operation(Step& s, bool goods) {
    if (s.add_column("mokejimai_d", "mokd_moko_id", "int", "", {.fill_nulls = false})) {
        s.exec("UPDATE mokejimai_d SET mokd_moko_id = (SELECT h.mokh_moko_id FROM mokejimai_h h "
               "WHERE h.mokh_id = mokejimai_d.mokd_mokh_id) WHERE mokd_moko_id IS NULL");
        if (goods)
            for (const Kind& k : kKinds)
                s.exec("UPDATE mokejimai_d SET mokd_moko_id = ?id WHERE mokd_moko_id IS NULL AND mokd_tipas = ?kind",
                       {{"id", kGoods}, {"kind", k.kind}});
    }
    s.add_index("mokejimai_d", "mokd_moko_id");
    s.add_foreign_key("mokejimai_d", "mokd_moko_id", "mok_operacijos", "moko_id");
}

void add_line_notes(Step& s) {
    s.add_column("mokejimai_h", "mokh_ppk", "int", "0");
    s.add_index("mokejimai_h", "mokh_ppk");
    s.add_column("mokejimai_h", "mokh_pik", "int", "0");
    s.add_index("mokejimai_h", "mokh_pik");
    if (!s.add_column("mokejimai_d", "mokd_pastaba", "char(80)", "''", {.table_test = false})) return;
    for (const Kind& k : kKinds) {
        if (k.note.empty()) continue;
        s.exec("UPDATE mokejimai_d SET mokd_pastaba = ?note WHERE mokd_tipas = ?kind",
               {{"note", k.note}, {"kind", k.kind}});
    }
    for (auto [subtype, note] : kServiceNotes)
        s.exec("UPDATE mokejimai_d SET mokd_pastaba = ?note WHERE mokd_serh_id IN "
               "(SELECT serh_id FROM servisas_h WHERE serh_subtipas = ?sub)",
               {{"note", note}, {"sub", subtype}});
}

void add_templates(Step& s) {
    // Each header with its lines is one unit: the next run looks for the header's kind alone.
    for (const Template& t : kTemplates) s.unit([&] {
        if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", t.kind}}) > 0) return;
        // Where the header is refused (its id taken by a template of another kind), its lines are
        // not hung on that template.
        if (s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus) "
                   "VALUES (?id, ?kas, ?pav, 1, 1)",
                   {{"id", t.id}, {"kas", t.kind}, {"pav", t.name}}))
            return;
        for (const TemplateLine& l : kTemplateLines)
            s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, "
                   "aopd_suma3, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
                   "VALUES (?id, ?hiddet, ?grup, ?s1, ?s2, ?s3, ?teig, ?neig, ?turinys, ?text)",
                   {{"id", t.id}, {"hiddet", l.hiddet}, {"grup", l.grup}, {"s1", l.suma1}, {"s2", l.suma2},
                    {"s3", l.suma3}, {"teig", l.teig}, {"neig", l.neig}, {"turinys", l.turinys},
                    {"text", l.advance_text ? t.advance_text : l.text}});
    });
}

void rename_and_switch_off(Step& s) {
    auto name_kind = [&](std::string_view kind, std::string_view name) {
        s.exec("UPDATE autooperacijos_h SET aoph_pav = ?pav WHERE aoph_kas = ?kas", {{"pav", name}, {"kas", kind}});
    };
    name_kind("mok1_13", "Kliento avansas per kasą");
    name_kind("mok2_13", "Kliento avansas per Banką");
    name_kind("mok3_13", "Kliento avansas per darb.skolas");
    for (std::string_view id : {"avt_kasa", "avt_ban", "avt_darb"})
        s.exec("UPDATE autooperacijos_h SET aoph_aktyvus = 0 WHERE aoph_id = ?id", {{"id", id}});
    for (auto [id, text] : {std::pair{"avp_kasa", "Kliento avansas per kasą"}, {"avp_ban", "Kliento avansas per banka"},
                            {"avp_darb", "Kliento avansas per darb.skolas"}})
        s.exec("UPDATE autooperacijos_d SET aopd_turinys_pav = ?text WHERE aopd_hiddet = 2 AND aopd_aoph_id = ?id",
               {{"text", text}, {"id", id}});
    name_kind("mok1_20", "Kiti mokėjimai per kasą");
    name_kind("mok2_20", "Kiti mokėjimai per banką");
    name_kind("mok3_20", "Kiti mokėjimai per dar.skolas");
    db::Params kinds;
    std::string list = bound_list(switched_off_kinds(), kinds);
    s.exec("UPDATE autooperacijos_h SET aoph_aktyvus = 0 WHERE aoph_kas IN (" + list + ")", kinds);
}

// A template of that id but of another kind is not the goods template: its payments stay.
void repoint_payments(Step& s) {
    for (const Repoint& r : kRepoints) {
        db::Params params{{"to", r.to}, {"kas", r.kind}};
        std::string list = bound_list(std::vector<std::string>(r.from.begin(), r.from.end()), params);
        s.exec("UPDATE mokejimai_h SET mokh_aoph_id = ?to WHERE mokh_aoph_id IN (" + list + ") AND NOT EXISTS "
               "(SELECT 1 FROM autooperacijos_h WHERE aoph_id = ?to AND aoph_kas <> ?kas)",
               params);
    }
}

// --- Sale types, inventory sale prices and the spare settings -------------------------------------------

const std::vector<GroupDef> kMenuGroup = {{"menu.reg.ptip", "menu.reg", "Pard.tipai"}};
const std::vector<RightDef> kMenuRight = {{"menu_reg_ptip", "menu.reg.ptip", "Meniu -> Registrai -> Pard.tipai"}};
const std::vector<GroupDef> kGroup = {{"ptip", "", "Pard.tipai"}};
const std::vector<RightDef> kRights = {{"ptip_na", "ptip", "Pard.tipai ->Naujas"},
                                       {"ptip_ta", "ptip", "Pard.tipai ->Taisyti"},
                                       {"ptip_tr", "ptip", "Pard.tipai ->Trinti"}};

// The sale price of level "a" in the inventory's warehouse, filled once, header by header, into
// the column just added. All headers' lines go first in one statement, which shows nothing when it
// fails: a statement a header would take reads the whole line table (its header column has no
// index), so that one for each header costs the square of the inventories. Where it fails, the
// headers go one by one as before, each failing one with its dialog and its lines left at zero.
void fill_inventory_prices(Step& s, std::string_view column, std::string_view function) {
    if (!s.exec_unchecked("UPDATE d SET " + db::quote_ident(column) + " = dbo." + db::quote_ident(function) +
                          "('a', d.invd_pre_id, h.invh_san_id) FROM inventorizacija_d d JOIN inventorizacija_h h "
                          "ON h.invh_id = d.invd_invh_id"))
        return;
    db::ResultSet headers = s.query("SELECT invh_id, invh_san_id FROM inventorizacija_h");
    tk::Tolerated an_inventory_without_prices_keeps_zero(s);
    for (const db::Row& h : headers.rows)
        s.exec("UPDATE inventorizacija_d SET " + db::quote_ident(column) + " = dbo." + db::quote_ident(function) +
                   "('a', invd_pre_id, ?san) WHERE invd_invh_id = ?id",
               {{"san", h[1]}, {"id", h[0]}});
}

void sale_types_and_prices(Step& s) {
    std::vector<ColumnDef> settings;
    std::vector<std::string> names;
    for (int n = 130; n <= 139; ++n) names.push_back("para_" + std::to_string(n));
    for (const std::string& n : names) settings.push_back({n, "char(10)", Null, "''"});
    s.add_columns("para", settings, {.table_test = false});

    tk::prideti_sab(s, "at_pard5", "at_pard5c", "Parduotos prekės per periodą (3)");
    tk::prideti_sab(s, "inventorizacija", "invent2", "Inventorizacijų sąrašas pardavimo kainomis");

    for (auto [column, function] : {std::pair{"invd_pard", "f_pard_abc"}, {"invd_pardp", "f_pardp_abc"}})
        s.unit([&] {  // the prices come with the column, in one unit with it
            if (s.add_column("inventorizacija_d", column, "numeric(14,6)", "0", {.table_test = false}))
                fill_inventory_prices(s, column, function);
        });

    // One unit with the table: the next run looks for the table alone.
    s.unit([&] {
        if (!s.create_table("pard_tipai", {{"ptip_id", "int IDENTITY (1, 1)", NotNull},
                                           {"ptip_pav", "char(30)", Null, "' '"},
                                           {"ptip_idata", "datetime"},
                                           {"ptip_ivede", "char(10)"},
                                           {"ptip_rdata", "datetime"},
                                           {"ptip_koregavo", "char(10)"}}))
            return;
        s.add_primary_key("pard_tipai", "ptip_id", {.line = lines::kPirminisRaktas});
        for (auto [table, column] : {std::pair{"pardavimai_h", "parh_ptip_id"}, {"servisas_h", "serh_ptip_id"}}) {
            s.add_column(table, column, "int", "", {.fill_nulls = false});
            s.add_index(table, column);
            s.add_foreign_key(table, column, "pard_tipai", "ptip_id");
        }
    });

    register_groups(s, kMenuGroup);
    register_rights(s, kMenuRight);
    register_groups(s, kGroup);
    register_rights(s, kRights);

    s.add_column("inventorizacija_d", "invd_eilnr_susije", "int", "", {.table_test = false, .fill_nulls = false});
    s.add_column("inventorizacija_d", "invd_kiekis_susije", "numeric(10,3)", "0", {.table_test = false});
}

}  // namespace

void versija_322(Step& s) {
    s.begin("2013.05.05");
    add_goods_operation(s);
    bool goods = goods_operation_exists(s);

    s.add_column("mok_operacijos", "moko_rodyti", "int", "0",
                 {.line = "Pridedamas laukas moko_rodyti , lentelei:mok_operacijos ", .table_test = false});
    s.add_index("mok_operacijos", "moko_rodyti", {.line = "Pridedamas indeksas moko_rodyti , lentelei:mok_operacijos "});

    merge_operations(s, goods);
    set_line_kinds(s);
    // Each with what it fills is one unit: the next run looks for the column alone.
    s.unit([&] { add_line_operation(s, goods); });
    s.unit([&] { add_line_notes(s); });
    for (const char* script : kScripts) s.run_script(script);
    add_templates(s);
    rename_and_switch_off(s);
    repoint_payments(s);

    sale_types_and_prices(s);
}

}  // namespace upgrade
