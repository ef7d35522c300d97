// Car-service orders: their tables, counters, statuses, posting templates, rights and print
// templates; the money tables linked to them; spare settings; the cash-sale template renamed; the
// posting templates of the shipped seed.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/linked_table.h"
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/shipped_tables.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/template_texts.h"

namespace upgrade {

namespace {

// The link columns have the type of the key they point at (char(10), char(15) for the account, int
// for serh_klnau_id and serh_klnk_id), because SQL Server refuses a foreign key between unlike
// types. The status link serh_stat_id is not listed: versija_143 adds it to the finished table.
const std::vector<ColumnDef> kServisasH = {
    char_key("serh_id"),
    {"serh_san_id", "char(10)"},
    {"serh_kln_id", "char(10)"},
    {"serh_val_id", "char(10)"},
    {"serh_mokh_id", "char(10)"},
    {"serh_spl_id", "char(15)"},
    {"serh_aoph_id", "char(10)"},
    {"serh_tipas", "char(2)", Null, "('')"},
    {"serh_kln_mokpvm", "int", Null, "(0)"},
    {"serh_skubumas", "int", Null, "(1)"},
    {"serh_nr", "char(20)", Null, "('')"},
    {"serh_serija", "char(4)", Null, "('')"},
    {"serh_sf_nr", "char(20)", Null, "('')"},
    {"serh_abc", "int", Null, "(0)"},
    {"serh_nuolaida", "numeric(8,2)", Null, "(0)"},
    {"serh_data", "datetime"},
    {"serh_data_dok", "datetime"},
    {"serh_pard", "numeric(14,4)", Null, "(0)"},
    {"serh_pardp", "numeric(14,4)", Null, "(0)"},
    {"serh_pard_k", "numeric(14,4)", Null, "(0)"},
    {"serh_pardp_k", "numeric(14,4)", Null, "(0)"},
    {"serh_moketi", "numeric(14,4)", Null, "(0)"},
    {"serh_apmoketa", "numeric(14,4)", Null, "(0)"},
    {"serh_apmoketi_iki", "datetime"},
    {"serh_vnr", "char(10)", Null, "('')"},
    {"serh_klnau_id", "int"},
    {"serh_klnk_id", "int"},
    {"serh_km", "int", Null, "(0)"},
    {"serh_skundas", "text", Null, "('')"},
    {"serh_pastaba", "text", Null, "('')"},
    {"serh_rekomendacija", "text", Null, "('')"},
    {"serh_priimta", "datetime"},
    {"serh_atiduoti", "datetime"},
    {"serh_atlikta", "datetime"},
    {"serh_rdata", "datetime"},
    {"serh_idata", "datetime"},
    {"serh_koregavo", "char(10)"},
    {"serh_ivede", "char(10)"},
    {"serh_skola", "int", Null, "(1)"},
    {"serh_patvirtinta", "int", Null, "(1)"},
};
// An entry with a column alone, such as serh_nr or serh_data, names no referenced table, so there
// is nothing for a foreign key to point at.
const std::vector<Link> kServisasHLinks = {
    {"serh_san_id", "sandeliai", "san_id"},
    {"serh_kln_id", "klientai", "kln_id"},
    {"serh_val_id", "valiuta", "val_id"},
    {"serh_mokh_id", "mokejimai_h", "mokh_id"},
    {"serh_spl_id", "splanas", "spl_id"},
    {"serh_nr"},
    {"serh_data"},
    {"serh_data_dok"},
    {"serh_tipas"},
    {"serh_aoph_id", "autooperacijos_h", "aoph_id"},
    {"serh_klnau_id", "kln_auto", "klnau_id"},
    {"serh_klnk_id", "kln_kontaktai", "klnk_id"},
};

// The note column serd_pastaba is not in this list; versija_143 adds it separately near its end. A
// column needed by the scripts that run before that has to be listed here.
const std::vector<ColumnDef> kServisasD = {
    char_key("serd_id"),
    {"serd_pre_id", "char(10)"},
    {"serd_serh_id", "char(10)"},
    {"serd_spl_id", "char(15)"},
    {"serd_pvm", "numeric(6,2)", Null, "(0)"},
    {"serd_kiekis", "numeric(10,3)", Null, "(0)"},
    {"serd_pirk", "numeric(12,4)", Null, "(0)"},
    {"serd_pirkp", "numeric(12,4)", Null, "(0)"},
    {"serd_savik", "numeric(12,4)", Null, "(0)"},
    {"serd_savikp", "numeric(12,4)", Null, "(0)"},
    {"serd_pard", "numeric(12,4)", Null, "(0)"},
    {"serd_pardp", "numeric(12,4)", Null, "(0)"},
    {"serd_pard_k", "numeric(12,4)", Null, "(0)"},
    {"serd_pardp_k", "numeric(12,4)", Null, "(0)"},
    {"serd_abc", "int", Null, "(0)"},
    {"serd_kursas", "numeric(10,5)", Null, "(1)"},
    {"serd_pakuoteje", "numeric(10,3)", Null, "(0)"},
    {"serd_pakuote", "int", Null, "(0)"},
    {"serd_sn_id", "char(10)"},
    {"serd_tipas", "int", Null, "(1)"},
    {"serd_eilnr", "int", Null, "(0)"},
    {"serd_rdata", "datetime"},
    {"serd_idata", "datetime"},
    {"serd_koregavo", "char(10)"},
    {"serd_ivede", "char(10)"},
};
// serd_serh_id points at servisas_h, so this table can only be linked once the header table
// exists.
const std::vector<Link> kServisasDLinks = {
    {"serd_pre_id", "prekes", "pre_id"},
    {"serd_serh_id", "servisas_h", "serh_id"},
    {"serd_spl_id", "splanas", "spl_id"},
    {"serd_tipas"},
};

// Each row joins one employee to one order, so an order can have several employees and an employee
// several orders. serdar_koef belongs to that pair and is 0.00 until it is set.
const std::vector<ColumnDef> kServisasDar = {
    char_key("serdar_id"),
    {"serdar_dar_id", "char(10)"},
    {"serdar_serh_id", "char(10)"},
    {"serdar_koef", "numeric(6,2)", Null, "(0.00)"},
    {"serdar_rdata", "datetime"},
    {"serdar_idata", "datetime"},
    {"serdar_koregavo", "char(10)"},
    {"serdar_ivede", "char(10)"},
};
const std::vector<Link> kServisasDarLinks = {
    {"serdar_serh_id", "servisas_h", "serh_id"},
    {"serdar_dar_id", "darbuotojai", "dar_id"},
};

// The columns of the money tables that point at a service order or one of its lines.
struct OrderLink {
    // The first pair is the new column and the second the key it points at. versija_143 adds every
    // one of these columns as char(10), so a key of another type cannot go into this list.
    const char *table, *column, *ref_table, *ref_column;
};
// Only pos_d points at an order line; the other five point at the order header.
const std::vector<OrderLink> kOrderLinks = {
    {"bzurnalas", "bz_serh_id", "servisas_h", "serh_id"},   {"pos_h", "posh_serh_id", "servisas_h", "serh_id"},
    {"pos_d", "posd_serd_id", "servisas_d", "serd_id"},     {"mok_avansas", "mav_serh_id", "servisas_h", "serh_id"},
    {"mokejimai_h", "mokh_serh_id", "servisas_h", "serh_id"}, {"mokejimai_d", "mokd_serh_id", "servisas_h", "serh_id"},
};

// The first line has no account of its own, the other two carry 4484 and 50. versija_143 tests for
// this template by its kas, "serv", and not by its id.
const PostingTemplate kService{
    "Serv", "serv", "Servisas pardavimas", 1, 1,
    {seed_line(1, 1, std::nullopt, 1, 1, 1, 1, 3, "Pirkėjų įsiskolinimas "),
     seed_line(2, 2, "4484", 0, 1, 2, 2, 3, "Mokėtinas PVM"),
     seed_line(2, 2, "50", 1, 0, 2, 2, 3, "Parduotos prekės ir paslaugos")}};
// This differs from kService in the flag before the last (0 in place of 1) and in the second
// argument of the lines with an account (0 in place of 2).
const PostingTemplate kServicePos{
    "Serv.POS", "servpos", "Servisas pardavimas per POS", 0, 1,
    {seed_line(1, 1, std::nullopt, 1, 1, 1, 1, 3, "Pirkėjų įsiskolinimas "),
     seed_line(2, 0, "4484", 0, 1, 2, 2, 3, "Mokėtinas PVM"),
     seed_line(2, 0, "50", 1, 0, 2, 2, 3, "Parduotos prekės ir paslaugos per POSą")}};

// serv is the value for stat_serv. Statuses that were there before get no such number from this
// list, so a value above 0 marks a service status.
struct Status {
    int id;
    const char* pav;
    int serv;
};
const std::vector<Status> kStatuses = {{7, "Ruošiama", 10}, {8, "Priimta", 20}, {9, "Remontuojama", 30}, {10, "Baigta", 40}};

// This text is the key by which the operation is found again. If it is altered here, an
// installation that has the old wording gets a second row on its next run.
constexpr std::string_view kPaymentOperation = "Serviso paskyros apmokėjimas";

// A parent stands before its children, as menu.serv does before menu.serv.atask. The group serv
// has an empty parent and holds the rights on the orders themselves, apart from the menu.
const std::vector<GroupDef> kGroups = {
    {"menu.serv", "menu", "Servisas"},
    {"menu.serv.serv", "menu.serv", "Servisas"},
    {"menu.serv.atask", "menu.serv", "Ataskaitos"},
    {"serv", "", "Servisas"},
};
// The second value is the group of the right, and each one used here is in kGroups. A new right in
// another group needs that group registered first.
const std::vector<RightDef> kRights = {
    {"menu_serv", "menu.serv", "Menu -> Servisas"},
    {"menu_serv_serv", "menu.serv.serv", "Menu->Servisas->Servisas"},
    {"menu_serv_atask", "menu.serv.atask", "Menu ->Servisas->Ataskaitos"},
    {"serv_na", "serv", "Servisas -> Naujas"},
    {"serv_ta", "serv", "Servisas -> Taisyti"},
    {"serv_tr", "serv", "Servisas -> Trinti"},
    {"serv_sp", "serv", "Servisas -> Spausdinti"},
    {"serv_dok", "serv", "Servisas -> Dokumentai"},
    {"serv_sf", "serv", "Servisas -> koreguoti SF"},
    {"serv_bz1", "serv", "Servisas -> įdėti BZ"},
    {"serv_bz0", "serv", "Servisas -> išimti BZ"},
};

constexpr std::string_view kIntakeConditions =
    "1. Klientui pačiam atvežtoms detalėms ir medžiagoms servisas garantijos nesuteikia.\n"
    "2. Klientas leidžia serviso darbuotojams vairuoti automobilį, kad būtų nustatyti jo gedimai.\n"
    "3. Klientas susipažino su serviso darbų įkainiais ir garantuoja, kad už atliktus darbus sumokės.";

// Field names in a DBF file hold at most ten characters, so the server's longer column names
// appear cut: aoph_id fits, aopd_aoph_id becomes aopd_aoph_.
const Shipped kSeedHeaders{"aop_h_1", {"aoph_id", "aoph_kas", "aoph_pav", "aoph_pagri", "aoph_aktyv"}};
// The last two names are easily confused: aopd_turin is read as a number, aopd_turi2 as the text
// of the line.
const Shipped kSeedLines{"aop_d_1",
                         {"aopd_aoph_", "aopd_hidde", "aopd_grup", "aopd_spl_i", "aopd_suma1", "aopd_suma2",
                          "aopd_suma3", "aopd_suma4", "aopd_suma5", "aopd_suma6", "aopd_suma7", "aopd_suma8",
                          "aopd_pvm1", "aopd_pvm2", "aopd_pvm3", "aopd_pvm4", "aopd_teig_", "aopd_neig_",
                          "aopd_turin", "aopd_turi2"}};

// A null field reads as 0, so a flag left null in the seed comes out as off.
int number(const dbf::Table& t, size_t rec, const char* field) {
    db::Value v = t.get(rec, field);
    return v.is_null() ? 0 : int(v.integer());
}

// The posting templates of the shipped seed whose id the server does not have, each with its lines.
void seed_posting_templates(Step& s, const dbf::Table& heads, const dbf::Table& lines) {
    // Each missing header is built in memory with its lines and then inserted. The line table is
    // scanned once for every such header, which suits a small seed.
    for (size_t h : heads.records()) {
        PostingTemplate t;
        t.id = text_of(heads, h, "aoph_id");
        // The test is by id alone, whatever the kas. A template that is there is skipped whole, so
        // its lines are neither compared nor completed. One inserted earlier in this loop counts
        // too, so a repeated header in the seed is passed over.
        if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = ?id", {{"id", t.id}}) > 0) continue;
        t.kas = text_of(heads, h, "aoph_kas");
        t.pav = text_of(heads, h, "aoph_pav");
        t.pagrindinis = number(heads, h, "aoph_pagri");
        t.aktyvus = number(heads, h, "aoph_aktyv");
        for (size_t d : lines.records()) {
            // Lines that match no header are never inserted; those that match keep the order they
            // have in the seed.
            if (!tk::exact_equal(text_of(lines, d, "aopd_aoph_"), t.id)) continue;
            PostingLine l;
            l.hiddet = number(lines, d, "aopd_hidde");
            l.grup = number(lines, d, "aopd_grup");
            // A null account must stay null and not become an empty string, since the templates
            // above also use null for a line without an account. Trailing blanks of the field are
            // cut.
            if (db::Value spl = lines.get(d, "aopd_spl_i"); !spl.is_null()) l.spl = std::string(tk::rtrim(spl.text()));
            // The fields count from 1 and the array from 0: suma[0] comes from aopd_suma1, suma[7]
            // from aopd_suma8. The array sizes have to agree with the eight suma and four pvm
            // fields named in kSeedLines.
            for (size_t i = 0; i < l.suma.size(); ++i)
                l.suma[i] = number(lines, d, ("aopd_suma" + std::to_string(i + 1)).c_str());
            for (size_t i = 0; i < l.pvm.size(); ++i)
                l.pvm[i] = number(lines, d, ("aopd_pvm" + std::to_string(i + 1)).c_str());
            l.teig = number(lines, d, "aopd_teig_");
            l.neig = number(lines, d, "aopd_neig_");
            l.turinys = number(lines, d, "aopd_turin");
            l.text = text_of(lines, d, "aopd_turi2");
            t.lines.push_back(std::move(l));
        }
        // The insert waits until all lines are collected. A header without lines in the seed is
        // still inserted, with none.
        insert_posting_template(s, t, Stamp::Server);
    }
}

}  // namespace

// The order of the steps matters: the order tables come before the columns that point at them, and
// the cash-sale template is renamed before the seed is compared with the server. Tests for what is
// already there let the step run again.
void versija_143(Step& s) {
    s.begin();
    // The seed is read in the middle of the step: without it nothing is begun.
    const dbf::Table& seed_heads = open_shipped(s, kSeedHeaders, "seed the posting templates");
    // Both references are first used far below, in seed_posting_templates, so the tables behind
    // them must stay open until then.
    const dbf::Table& seed_lines = open_shipped(s, kSeedLines, "seed the posting templates");

    // The first key is dropped only while the second is there as well, so a table that has just
    // one of them keeps it.
    if (tk::fk(s, "inventorizacija_d_fk2") && tk::fk(s, "FK_inventorizacija_d_inventorizacija_h"))
        s.exec("ALTER TABLE inventorizacija_d DROP CONSTRAINT inventorizacija_d_fk2");

    // The header table goes first because the lines refer to it.
    linked_table(s, "servisas_h", kServisasH, kServisasHLinks);
    linked_table(s, "servisas_d", kServisasD, kServisasDLinks);

    // The counter of servisas_dar is not in this list; it is added further down, after its own
    // table, and without a message text of its own.
    for (const char* key : {"servisas_nr", "servisas_sf_nr", "servisas_h", "servisas_d"})
        s.add_counter(key, {.line = std::string(text::kAddCounter) + key + "  "});

    // Money rows that are already there belong to no service order and keep null, which a foreign
    // key accepts. Any filler value would have to exist as a key in servisas_h or servisas_d, or
    // the key could not be made.
    for (const OrderLink& l : kOrderLinks) {
        s.add_column(l.table, l.column, "char(10)", "", {.fill_nulls = false});
        s.add_index(l.table, l.column);
        s.add_foreign_key(l.table, l.column, l.ref_table, l.ref_column);
    }

    // This adds ten columns, para_80 to para_89, as text with an empty default, where versija_133
    // added para_70 to para_79 as numbers.
    for (int n = 80; n <= 89; ++n) s.add_column("para", "para_" + std::to_string(n), "char(10)", "''");

    // This continues the outgoing links of versija_133 and has to wait until servisas_d exists.
    // Earlier serial numbers keep null.
    s.add_column("serijiniai", "sn_serd_id_out", "char(10)", "", {.fill_nulls = false});
    s.add_index("serijiniai", "sn_serd_id_out");
    s.add_foreign_key("serijiniai", "sn_serd_id_out", "servisas_d", "serd_id");

    for (auto [t, line] : {std::pair{&kService, "pridedami autooperacijos irasai: Serv"},
                           {&kServicePos, "pridedami autooperacijos irasai: Serv.POS"}}) {
        // Any template of the same kas holds the new one back, whatever its id. An installation
        // that has made its own "serv" template therefore keeps it and gets no second one, while
        // "servpos" is still tested separately.
        if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", t->kas}}) > 0) continue;
        s.say(line);
        insert_posting_template(s, *t, Stamp::Workstation);
    }

    // The foreign key can be made before the service statuses are inserted, because the new column
    // holds only null at this point.
    s.add_column("servisas_h", "serh_stat_id", "int", "", {.fill_nulls = false});
    s.add_index("servisas_h", "serh_stat_id");
    s.add_foreign_key("servisas_h", "serh_stat_id", "statusai", "stat_id");

    // The service statuses come only with the column that lists them, in one unit with it: the
    // next run looks for the column alone.
    s.unit([&] {
        // The return leaves only this unit, and versija_143 goes on. Since a later run stops here,
        // statuses that were renamed or deleted in the meantime are not put back.
        if (!s.add_column("statusai", "stat_serv", "int", "0")) return;
        s.add_index("statusai", "stat_serv");
        // The ids are written explicitly, not taken from a counter. The first row becomes 7,
        // Ruošiama, 0, 0, 10: the two zeros keep it out of the other two status lists.
        for (const Status& st : kStatuses)
            s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_uzsg, stat_gam, stat_serv) VALUES (?id, ?pav, 0, 0, ?serv)",
                   {{"id", st.id}, {"pav", st.pav}, {"serv", st.serv}});
    });

    tk::prideti_sab(s, "pardg_dok", "pardg_sf2", "Kreditinė PVM sąskaita faktūra (EUR)");

    s.add_column("kln_auto", "klnau_spalva", "char(20)", "''");

    // The scripts run in the order listed, once the order tables and the links of the money tables
    // are there. servisas_dar and serd_pastaba come later, so on a first run a script cannot count
    // on them.
    for (const char* script : {"\\sql\\f_serv_avans_143.sql", "\\sql\\f_serv_mok_143.sql", "\\sql\\f_serv_savik_143.sql",
                               "p_fifas1_143.sql", "p_fifas1_1_143.sql", "f_isl_143.sql", "f_isl_savik_143.sql",
                               "v_fifas_143.sql", "p_neigiamaslik_143.sql", "f_skolap_143.sql", "p_nraktai_143.sql",
                               "p_nraktai2_143.sql", "f_perkelta_143.sql"})
        s.run_script(script);

    // The operation is known by its name: the number the server gives it depends on the rows the
    // installation has, and a test by number would add it again on every run where it is not 19.
    const db::Params operation{{"pav", std::string(kPaymentOperation)}};
    // The test and the insert share one parameter, so the name looked for is exactly the name
    // written.
    if (s.count("SELECT COUNT(*) FROM mok_operacijos WHERE moko_pav = ?pav", operation) == 0) {
        s.say("Pridedamas laukas irasas i mok_operacijos- apmokejimas serviso paskyros");
        s.exec("INSERT INTO mok_operacijos (moko_pav) VALUES (?pav)", operation);
    }

    // The cash-sale template "kas_pard" becomes "pard_kas": the references to it are let go, the
    // id is changed where it stands, and the references are made again.
    for (auto [name, table, column] :
         {std::tuple{"FK_autooperacijos_d_autooperacijos_h", "autooperacijos_d", "aopd_aoph_id"},
          {"FK_autooperacijos_d_autooperacijos_h_aopd_aoph_id", "autooperacijos_d", "aopd_aoph_id"},
          {"FK_mokejimai_h_autooperacijos_h_mokh_aoph_id", "mokejimai_h", "mokh_aoph_id"}})
        if (tk::lentele(s, table) && tk::laukas(s, table, column))
            s.drop_by_name(table, name, Found::Object, {.line = Line::none()});
    const db::Params rename{{"new", "pard_kas"}, {"old", "kas_pard"}};
    // Between this statement and the next two, lines and payments still carry an id that no header
    // has, which is why their foreign keys had to go first. On a later run no row has the old id
    // and all three statements change nothing.
    s.exec("UPDATE autooperacijos_h SET aoph_id = ?new WHERE aoph_id = ?old", rename);
    s.exec("UPDATE autooperacijos_d SET aopd_aoph_id = ?new WHERE aopd_aoph_id = ?old", rename);
    s.exec("UPDATE mokejimai_h SET mokh_aoph_id = ?new WHERE mokh_aoph_id = ?old", rename);
    // The keys can return only now that all three tables carry the new id; with one of them
    // unchanged, the server would find rows without a header and refuse.
    s.add_foreign_key("mokejimai_h", "mokh_aoph_id", "autooperacijos_h", "aoph_id");
    s.add_foreign_key("autooperacijos_d", "aopd_aoph_id", "autooperacijos_h", "aoph_id");

    // The seed is compared after the rename and after the service templates, so a seed header with
    // the id pard_kas or Serv is found on the server and not inserted beside it.
    seed_posting_templates(s, seed_heads, seed_lines);

    linked_table(s, "servisas_dar", kServisasDar, kServisasDarLinks);
    s.add_counter("servisas_dar");

    s.add_column("servisas_d", "serd_pastaba", "char(239)", "''");

    s.say(text::kMoreGroups);
    // Groups go before rights, because each right names its group.
    register_groups(s, kGroups);
    register_rights(s, kRights);

    tk::prideti_sab(s, "serv_dok", "serv_dok1", "Automobilio priėmimo į servisą aktas");
    // The template is registered first, so that there is an entry for its text to go into. The
    // text goes to sab_text0 here and to sab_text1 for serv_dok2 below.
    write_template_text(s, "sab_text0", "serv_dok", "serv_dok1", kIntakeConditions);

    // The three flags are independent columns, so one employee can carry several of them. Each is
    // 0 for an employee inserted without it.
    for (const char* column : {"dar_gamyb", "dar_serv", "dar_pos"}) {
        s.add_column("darbuotojai", column, "int", "0");
        s.add_index("darbuotojai", column);
    }

    tk::prideti_sab(s, "serv_dok", "serv_sf1", "Serviso PVM sąskaita faktūra");

    tk::prideti_sab(s, "serv_dok", "serv_dok2", "Atliktų darbų priėmimo aktas");
    write_template_text(s, "sab_text1", "serv_dok", "serv_dok2", text::kCompletionStatement);

    // versija_144 calls the same function, so a change in it affects both versions.
    register_invoice_with_terms(s);
}

}  // namespace upgrade
