// Production documents: the header, the items produced, the materials consumed and the workers,
// their counters, the production stock procedures and rights; the old consignment pair goes.
#include "toolkit/probes.h"
#include "upgrade/v1x/linked_table.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// Sets up production documents from the tables below: a column list and a link list for each of
// four tables, then the groups and rights. versija_117 walks them in dependency order, with the
// header first and the lines that refer to it after, then the counters, the SQL scripts, the
// groups and the rights. It ends by removing two old consignment tables, once the constraints that
// hold them have been dropped.
const std::vector<ColumnDef> kGamybaH = {
    char_key("gamh_id"),
    {"gamh_san1_id", "char(10)"},
    {"gamh_san2_id", "char(10)"},
    {"gamh_val_id", "char(10)"},
    {"gamh_spl_id", "char(15)"},
    {"gamh_tipas", "char(2)"},
    {"gamh_nr", "char(20)"},
    {"gamh_data", "datetime"},
    {"gamh_data_dok", "datetime"},
    {"gamh_sk", "int", Null, "(1)"},
    {"gamh_pirk", "numeric(14,4)", Null, "(0.00)"},
    {"gamh_pirkp", "numeric(14,4)", Null, "(0.00)"},
    {"gamh_savik", "numeric(14,4)", Null, "(0.00)"},
    {"gamh_savikp", "numeric(14,4)", Null, "(0.00)"},
    {"gamh_rdata", "datetime"},
    {"gamh_idata", "datetime"},
    {"gamh_koregavo", "char(10)"},
    {"gamh_ivede", "char(10)"},
    {"gamh_patvirtinta", "int", Null, "(0)"},
};

// Items produced, tied to their header by gamp_gamh_id. gamp_koef_z1 is the one number here that
// defaults to 1 and not 0, so a row written without it is left unchanged when multiplied by it.
const std::vector<ColumnDef> kGamybaP = {
    char_key("gamp_id"),
    {"gamp_pre_id", "char(10)"},
    {"gamp_gamh_id", "char(10)"},
    {"gamp_spl_id", "char(15)"},
    {"gamp_pvm", "numeric(6,2)", Null, "(0.00)"},
    {"gamp_kiekis", "numeric(10,3)", Null, "(0.00)"},
    {"gamp_pirk", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_pirkp", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_savik", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_savikp", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_pakuoteje", "numeric(10,3)", Null, "(0.00)"},
    {"gamp_pakuote", "int", Null, "(0)"},
    {"gamp_sn_id", "char(10)"},
    {"gamp_tipas", "int", Null, "(0)"},
    {"gamp_koef_z1", "numeric(10,6)", Null, "(1.000000)"},
    {"gamp_kaina_a", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_kaina_ap", "numeric(12,4)", Null, "(0.00)"},
    {"gamp_rdata", "datetime"},
    {"gamp_idata", "datetime"},
    {"gamp_koregavo", "char(10)"},
    {"gamp_ivede", "char(10)"},
};

// A material line carries both the header (gamz_gamh_id) and an item produced (gamz_gamp_id).
// gamz_norma keeps five decimals where gamz_kiekis keeps three: 0.00125 fits the first as it is
// and would be stored as 0.001 in the second.
const std::vector<ColumnDef> kGamybaZ = {
    char_key("gamz_id"),
    {"gamz_pre_id", "char(10)"},
    {"gamz_gamh_id", "char(10)"},
    {"gamz_gamp_id", "char(10)"},
    {"gamz_papildoma", "int", Null, "(0)"},
    {"gamz_spl_id", "char(15)"},
    {"gamz_pvm", "numeric(6,2)", Null, "(0.00)"},
    {"gamz_kiekis", "numeric(10,3)", Null, "(0.00)"},
    {"gamz_norma", "numeric(14,5)", Null, "(0.00)"},
    {"gamz_pirk", "numeric(12,4)", Null, "(0.00)"},
    {"gamz_pirkp", "numeric(12,4)", Null, "(0.00)"},
    {"gamz_savik", "numeric(12,4)", Null, "(0.00)"},
    {"gamz_savikp", "numeric(12,4)", Null, "(0.00)"},
    {"gamz_pakuoteje", "numeric(10,3)", Null, "(0.00)"},
    {"gamz_pakuote", "int", Null, "(0)"},
    {"gamz_sn_id", "char(10)"},
    {"gamz_tipas", "int", Null, "(0)"},
    {"gamz_rdata", "datetime"},
    {"gamz_idata", "datetime"},
    {"gamz_koregavo", "char(10)"},
    {"gamz_ivede", "char(10)"},
};

const std::vector<ColumnDef> kGamybaDar = {
    char_key("gamdar_id"),
    {"gamdar_dar_id", "char(10)"},
    {"gamdar_gamh_id", "char(10)"},
    {"gamdar_koef", "numeric(6,2)", Null, "(0.00)"},
    {"gamdar_rdata", "datetime"},
    {"gamdar_idata", "datetime"},
    {"gamdar_koregavo", "char(10)"},
    {"gamdar_ivede", "char(10)"},
};

// An entry of three names gives the column, the table it refers to and that table's key; an entry
// of one name gives a column alone. Both gamh_san1_id and gamh_san2_id refer to sandeliai, so one
// document can name two different warehouses.
const std::vector<Link> kGamybaHLinks = {
    {"gamh_san1_id", "sandeliai", "san_id"}, {"gamh_san2_id", "sandeliai", "san_id"},
    {"gamh_val_id", "valiuta", "val_id"},    {"gamh_spl_id"},
    {"gamh_tipas"},                          {"gamh_nr"},
    {"gamh_data"},                           {"gamh_data_dok"},
    {"gamh_patvirtinta"},
};
const std::vector<Link> kGamybaPLinks = {
    {"gamp_pre_id", "prekes", "pre_id"},
    {"gamp_gamh_id", "gamyba_h", "gamh_id"},
    {"gamp_spl_id", "splanas", "spl_id"},
    {"gamp_tipas"},
};
// Refers to gamyba_h and gamyba_p alike, so both must exist before gamyba_z gets these links.
const std::vector<Link> kGamybaZLinks = {
    {"gamz_pre_id", "prekes", "pre_id"},   {"gamz_gamh_id", "gamyba_h", "gamh_id"},
    {"gamz_gamp_id", "gamyba_p", "gamp_id"}, {"gamz_spl_id", "splanas", "spl_id"},
    {"gamz_tipas"},                        {"gamz_papildoma"},
};
const std::vector<Link> kGamybaDarLinks = {
    {"gamdar_gamh_id", "gamyba_h", "gamh_id"},
    {"gamdar_dar_id", "darbuotojai", "dar_id"},
};

// The second field is the id of the parent group, empty for a group at the top. "menu" is not
// defined here and has to be there already.
const std::vector<GroupDef> kGroups = {
    {"menu.gam1", "menu", "Gamyba"},
    {"menu.gam1.gam1", "menu.gam1", "Gamyba"},
    {"menu.gam1.atask", "menu.gam1", "Ataskaitos"},
    {"gam1", "", "Gamyba"},
};

// The second field is the group the right hangs on. The last right belongs to pre1, which kGroups
// does not add, so it counts on that group being there from before.
const std::vector<RightDef> kRights = {
    {"menu_gam1", "menu.gam1", "Menu -> Gamyba"},
    {"menu_gam1_gam1", "menu.gam1.gam1", "Menu -> Gamyba -> Gamyba"},
    {"menu_gam1_atask", "menu.gam1.atask", "Menu -> Gamyba -> Ataskaitos"},
    {"gam1_na", "gam1", "Gamyba -> Naujas"},
    {"gam1_ta", "gam1", "Gamyba -> Taisyti"},
    {"gam1_tr", "gam1", "Gamyba -> Trinti"},
    {"gam1_sp", "gam1", "Gamyba -> Spausdinti"},
    {"gam1_dok", "gam1", "Gamyba -> Dokumentai"},
    {"pre1_dok", "pre1", "Prekių kortelės -> Dokumentai"},
};

// Does not check that the table exists; callers probe first. The name is quoted into the statement
// because a table name cannot be passed as a bound parameter.
void drop_table(Step& s, std::string_view table) {
    s.say("Trinamas  lentele:" + std::string(table));
    s.exec("DROP TABLE " + db::quote_ident(table));
}

}  // namespace

void versija_117(Step& s) {
    s.begin();

    // Parents come before children: gamyba_p refers to gamyba_h, gamyba_z to both of them, and
    // gamyba_dar to gamyba_h.
    linked_table(s, "gamyba_h", kGamybaH, kGamybaHLinks);
    linked_table(s, "gamyba_p", kGamybaP, kGamybaPLinks);
    linked_table(s, "gamyba_z", kGamybaZ, kGamybaZLinks);
    linked_table(s, "gamyba_dar", kGamybaDar, kGamybaDarLinks);

    // Four counters bear the names of the new tables; gamyba_nr is an extra one with no table
    // behind it.
    for (const char* counter : {"gamyba_nr", "gamyba_h", "gamyba_p", "gamyba_z", "gamyba_dar"}) s.add_counter(counter);

    s.say("Atnaujinamos SQL proceduros");
    for (const char* script : {"\\sql\\p_fifas1_117.sql", "\\sql\\p_fifas1_1_117.sql", "\\sql\\v_fifas_117.sql",
                               "\\sql\\p_neigiamaslik_117.sql", "\\sql\\f_isl_savik_117.sql", "\\sql\\f_isl_117.sql",
                               "\\sql\\f_paj_savik_117.sql", "f_paj_117.sql"})
        s.run_script(script);

    s.say("Papildoma lentele teigrupes");
    // Groups go first, as the rights registered next name them.
    register_groups(s, kGroups);
    register_rights(s, kRights);

    // The old consignment pair, which nothing reads: the constraints that point at it first. The
    // constraint probe looks at every table, so each drop is tied to its table's presence here.
    if (tk::lentele(s, "pardavimai_d")) s.drop_by_name("pardavimai_d", "pardavimai_d_fk3");
    if (tk::lentele(s, "pardavimaik_d")) {
        for (const char* fk : {"pardavimaik_d_fk", "pardavimaik_d_fk2", "pardavimaik_d_fk3"})
            s.drop_by_name("pardavimaik_d", fk);
        // Comes after the named constraints are gone, since SQL Server refuses to drop a table
        // that a foreign key of another table still refers to.
        drop_table(s, "pardavimaik_d");
    }
    if (tk::lentele(s, "pardavimai_h")) {
        // pardavimai_h itself stays and loses only this constraint; the table dropped on the next
        // line is pardavimaik_h, whose name differs by one letter.
        s.drop_by_name("pardavimai_h", "pardavimai_h_fk5");
        if (tk::lentele(s, "pardavimaik_h")) drop_table(s, "pardavimaik_h");
    }
}

}  // namespace upgrade
