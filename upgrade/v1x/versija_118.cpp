// The status catalogue, production orders, statuses and number prefixes of production documents,
// freed numbers; write-off documents, the stock and cost procedures, their rights and templates,
// and the FIFO rebuild of every stock item.
#include "toolkit/fixers/fixers.h"
#include "toolkit/probes.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/linked_table.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// --- Statuses, production orders, freed numbers ------------------------------------------------

const std::vector<ColumnDef> kStatusai = {
    {"stat_id", "int", NotNull},
    {"stat_pav", "char(25)", Null, "('')"},
    {"stat_uzsg", "int", Null, "(0)"},
    {"stat_gam", "int", Null, "(0)"},
};

// One row of the status catalogue, as statuses_and_production_orders inserts it.
struct Status {
    int id;
    // Views a string literal, which lives as long as the program; it is copied to a std::string
    // when bound.
    std::string_view pav;
    // Each number is the place of the status in one sequence, and 0 keeps it out of that sequence.
    // Sorted by uzsg, the values 10, 20, 30, 40 give statuses 1, 2, 4, 5; sorted by gam, 10, 20,
    // 30 give 1, 6, 5. The gaps of ten leave room for a status in between.
    int uzsg, gam;
};
// Production orders run 1, 2, 4, 5 and production documents 1, 6, 5; there is no status 3.
const std::vector<Status> kStatuses = {
    {1, "Ruošiamas", 10, 10},
    {2, "Priimtas", 20, 0},
    {4, "Paruoštas gamybai", 30, 0},
    {5, "Pagaminta", 40, 30},
    {6, "Paruošta", 0, 20},
};

// uzsgh_stat_id is an int, unlike the char ids around it, because it has to match stat_id of
// statusai. It has no default, so an order inserted without a status holds null there.
const std::vector<ColumnDef> kUzsakymaigH = {
    char_key("uzsgh_id"),
    {"uzsgh_san_id", "char(10)"},
    {"uzsgh_kln_id", "char(10)"},
    {"uzsgh_val_id", "char(10)"},
    {"uzsgh_pref", "char(20)"},
    {"uzsgh_nr", "char(20)"},
    {"uzsgh_data", "datetime"},
    {"uzsgh_data_dok", "datetime"},
    {"uzsgh_abc", "int", Null, "(1)"},
    {"uzsgh_nuolaida", "numeric(8,2)", Null, "(0.00)"},
    {"uzsgh_kln_mokpvm", "int", Null, "(1)"},
    {"uzsgh_uzs_pard", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgh_uzs_pardp", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgh_uzs_pard_k", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgh_uzs_pardp_k", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgh_stat_id", "int"},
    {"uzsgh_atlikti_iki", "datetime"},
    {"uzsgh_gamh_id", "char(10)"},
    {"uzsgh_idata", "datetime"},
    {"uzsgh_rdata", "datetime"},
    {"uzsgh_ivede", "char(10)"},
    {"uzsgh_koregavo", "char(10)"},
};
// statusai must exist before these links are made, and so must gamyba_h, which versija_117
// creates.
const std::vector<Link> kUzsakymaigHLinks = {
    {"uzsgh_san_id", "sandeliai", "san_id"}, {"uzsgh_kln_id", "klientai", "kln_id"},
    {"uzsgh_val_id", "valiuta", "val_id"},   {"uzsgh_stat_id", "statusai", "stat_id"},
    {"uzsgh_gamh_id", "gamyba_h", "gamh_id"}, {"uzsgh_pref"},
    {"uzsgh_nr"},                             {"uzsgh_data"},
    {"uzsgh_data_dok"},                       {"uzsgh_atlikti_iki"},
};

// uzsgd_gamp_id ties an order line to one item produced, as uzsgh_gamh_id ties the whole order to
// a production document. uzsgd_kursas defaults to 1 while the amounts default to 0.
const std::vector<ColumnDef> kUzsakymaigD = {
    char_key("uzsgd_id"),
    {"uzsgd_pre_id", "char(10)"},
    {"uzsgd_uzsgh_id", "char(10)"},
    {"uzsgd_spl_id", "char(15)"},
    {"uzsgd_pvm", "numeric(6,2)", Null, "(0.00)"},
    {"uzsgd_pard", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgd_pardp", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgd_pard_k", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgd_pardp_k", "numeric(14,4)", Null, "(0.00)"},
    {"uzsgd_kursas", "numeric(10,5)", Null, "(1.00)"},
    {"uzsgd_uzsakyta", "numeric(10,3)", Null, "(0.00)"},
    {"uzsgd_abc", "int", Null, "(1)"},
    {"uzsgd_pakuote", "int", Null, "(0)"},
    {"uzsgd_pakuoteje", "numeric(10,3)", Null, "(0)"},
    {"uzsgd_tipas", "int", Null, "(1)"},
    {"uzsgd_gamp_id", "char(10)"},
    {"uzsgd_idata", "datetime"},
    {"uzsgd_rdata", "datetime"},
    {"uzsgd_ivede", "char(10)"},
    {"uzsgd_koregavo", "char(10)"},
};
// Besides its own header, a line refers to gamyba_p of versija_117, so that table is needed here
// too.
const std::vector<Link> kUzsakymaigDLinks = {
    {"uzsgd_pre_id", "prekes", "pre_id"},
    {"uzsgd_uzsgh_id", "uzsakymaig_h", "uzsgh_id"},
    {"uzsgd_spl_id", "splanas", "spl_id"},
    {"uzsgd_gamp_id", "gamyba_p", "gamp_id"},
    {"uzsgd_tipas"},
};

// The server numbers these rows itself through IDENTITY, so an insert leaves nrt_id out. The
// default date is written without separators, a form SQL Server reads the same way under every
// language setting. A default of one blank equals an empty string in its comparisons, which ignore
// trailing blanks.
const std::vector<ColumnDef> kNraktaiTrinta = {
    {"nrt_id", "int IDENTITY (1, 1)", NotNull},
    {"nrt_lentele", "char(20)", Null, "(' ')"},
    {"nrt_reiksme", "int", Null, "(0)"},
    {"nrt_data", "datetime", Null, "('19000101')"},
    {"nrt_papild", "char(20)", Null, "(' ')"},
};

// The first group hangs under menu.gam1, which versija_117 registers.
const std::vector<GroupDef> kOrderGroups = {
    {"menu.gam1.ugam", "menu.gam1", "Gamybos užsakymai"},
    {"ugam", "", "Gamybos užsakymai"},
};
const std::vector<RightDef> kOrderRights = {
    {"menu_gam1_ugam", "menu.gam1.ugam", "Menu -> Gamyba -> Gamybos užsakymai"},
    {"ugam_na", "ugam", "Gamybos užsakymai -> Naujas"},
    {"ugam_ta", "ugam", "Gamybos užsakymai -> Taisyti"},
    {"ugam_tr", "ugam", "Gamybos užsakymai -> Trinti"},
    {"ugam_sp", "ugam", "Gamybos užsakymai -> Spausdinti"},
    {"ugam_dok", "ugam", "Gamybos užsakymai -> Dokumentai"},
};

// --- Write-offs ---------------------------------------------------------------------------------

const std::vector<ColumnDef> kNurasymaiH = {
    char_key("nurh_id"),
    {"nurh_san_id", "char(10)"},
    {"nurh_val_id", "char(10)"},
    {"nurh_spl_id", "char(15)"},
    {"nurh_tipas", "char(2)", Null, "('')"},
    {"nurh_nr", "char(20)", Null, "('')"},
    {"nurh_data", "datetime"},
    {"nurh_data_dok", "datetime"},
    {"nurh_rdata", "datetime"},
    {"nurh_idata", "datetime"},
    {"nurh_koregavo", "char(10)"},
    {"nurh_ivede", "char(10)"},
    {"nurh_patvirtinta", "int", Null, "(1)"},
};
// Only the first three entries refer to other tables; the remaining four name a column alone.
const std::vector<Link> kNurasymaiHLinks = {
    {"nurh_san_id", "sandeliai", "san_id"}, {"nurh_val_id", "valiuta", "val_id"},
    {"nurh_spl_id", "splanas", "spl_id"},   {"nurh_nr"},
    {"nurh_data"},                          {"nurh_data_dok"},
    {"nurh_tipas"},
};

// nurd_tipas defaults to 1, whereas gamp_tipas and gamz_tipas of the production lines default to
// 0, so rows written without a type differ between the two kinds of document.
const std::vector<ColumnDef> kNurasymaiD = {
    char_key("nurd_id"),
    {"nurd_pre_id", "char(10)"},
    {"nurd_nurh_id", "char(10)"},
    {"nurd_spl_id", "char(15)"},
    {"nurd_pvm", "numeric(6,2)", Null, "(0)"},
    {"nurd_kiekis", "numeric(10,3)", Null, "(0)"},
    {"nurd_pirk", "numeric(12,4)", Null, "(0)"},
    {"nurd_pirkp", "numeric(12,4)", Null, "(0)"},
    {"nurd_savik", "numeric(12,4)", Null, "(0)"},
    {"nurd_savikp", "numeric(12,4)", Null, "(0)"},
    {"nurd_pakuoteje", "numeric(10,3)", Null, "(0)"},
    {"nurd_pakuote", "int", Null, "(0)"},
    {"nurd_sn_id", "char(10)"},
    {"nurd_tipas", "int", Null, "(1)"},
    {"nurd_rdata", "datetime"},
    {"nurd_idata", "datetime"},
    {"nurd_koregavo", "char(10)"},
    {"nurd_ivede", "char(10)"},
};
const std::vector<Link> kNurasymaiDLinks = {
    {"nurd_pre_id", "prekes", "pre_id"},
    {"nurd_nurh_id", "nurasymai_h", "nurh_id"},
    {"nurd_spl_id", "splanas", "spl_id"},
    {"nurd_tipas"},
};

// menu.ats is not in this list and has to be there already.
const std::vector<GroupDef> kWriteOffGroups = {
    {"menu.ats.nur", "menu.ats", "Nurašymai"},
    {"nur", "", "Nurašymai"},
};
const std::vector<RightDef> kWriteOffRights = {
    {"menu_ats_nur", "menu.ats.nur", "Menu -> Atsargos -> Nurašymai"},
    {"nur_na", "nur", "Nurašymai -> Naujas"},
    {"nur_ta", "nur", "Nurašymai -> Taisyti"},
    {"nur_tr", "nur", "Nurašymai -> Trinti"},
    {"nur_sp", "nur", "Nurašymai -> Spausdinti"},
    {"nur_dok", "nur", "Nurašymai -> Dokumentai"},
};

// write_offs runs these from first to last, after the write-off tables have been created. All
// eight base names of the scripts in versija_117 come back here with the suffix of this step; the
// others are new to the list.
const char* const kStockScripts[] = {
    "\\sql\\p_fifas1_118.sql",     "\\sql\\p_fifas1_1_118.sql",   "\\sql\\v_fifas_118.sql",
    "\\sql\\f_isl_118.sql",        "\\sql\\f_isl_savik_118.sql",  "\\sql\\f_paj_118.sql",
    "\\sql\\f_paj_savik_118.sql",  "\\sql\\p_neigiamaslik_118.sql", "\\sql\\f_isd_118.sql",
    "\\sql\\f_isd_savik_118.sql",  "\\sql\\f_lik_118.sql",        "\\sql\\f_lik_savik_118.sql",
    "\\sql\\f_savikp_vid_118.sql", "\\sql\\f_pard_savik_118.sql", "\\sql\\f_pard_118.sql",
    "\\sql\\f_isduot_savik_118.sql", "\\sql\\f_isduot_118.sql",   "\\sql\\f_graz_savik_118.sql",
    "\\sql\\f_graz_118.sql",       "\\sql\\f_neigiamaslik_118.sql",
};

// The templates of this step are registered by a statement of its own: one row when no template of
// the form id and report id exists (whatever its title), no grant, no console line.
void register_template(Step& s, std::string_view form, std::string_view report, std::string_view title,
                       std::string_view note) {
    const db::Params pair{{"forma", std::string(form)}, {"rep", std::string(report)}};
    if (s.count("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep", pair) > 0)
        return;
    // Extends a copy of the pair, so the row is inserted under the very ids that were just
    // counted, while the count was given only the two parameters its statement names.
    db::Params p = pair;
    p.emplace_back("pav", std::string(title));
    p.emplace_back("pastaba", std::string(note));
    p.emplace_back("user", s.session().system_user);
    s.exec("INSERT INTO sablonai (sab_pav, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, "
           "sab_rep_reportas) VALUES (?pav, '', ?user, GETDATE(), ?pastaba, ?forma, ?rep)",
           p);
}

// The counters of this step print two blanks after the name.
void add_counter(Step& s, std::string_view name) {
    s.add_counter(name, {.line = std::string(text::kAddCounter) + std::string(name) + "  "});
}

// The order matters: statusai comes before the order header and before gamh_stat_id, which both
// refer to it, and the order header comes before its lines.
void statuses_and_production_orders(Step& s) {
    // Both notes are added only where their table exists; a database without it goes on with the
    // rest of the step.
    if (tk::lentele(s, "pre_komplekt")) s.add_column("pre_komplekt", "prek_pastaba", "char(230)", "''");
    if (tk::lentele(s, "gamyba_z")) s.add_column("gamyba_z", "gamz_pastaba", "char(230)", "''");

    // The same text serves as title and note.
    register_template(s, "gam_dok", "gam_tk1", text::kTechnologyCard, text::kTechnologyCard);

    // The statuses are written only by the run that creates the catalogue, whatever an existing one holds.
    // One unit, as the next run looks for the table alone.
    if (!tk::lentele(s, "statusai"))
        s.unit([&] {
            s.create_table("statusai", kStatusai);
            // The key on stat_id has to be in place before other tables link to it, as a foreign
            // key in SQL Server needs a primary key or unique index on the column it refers to.
            add_keys_and_links(s, "statusai", "stat_id", {{"stat_uzsg"}, {"stat_gam"}});
            // The ids are written explicitly, since stat_id is a plain int and not an identity.
            // They must stay as they are: the fill of gamh_stat_id further down uses 5 as a
            // literal.
            for (const Status& st : kStatuses)
                s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_uzsg, stat_gam) VALUES (?id, ?pav, ?uzsg, ?gam)",
                       {{"id", st.id}, {"pav", std::string(st.pav)}, {"uzsg", st.uzsg}, {"gam", st.gam}});
        });

    // Header first, as uzsgd_uzsgh_id in the lines refers to it.
    linked_table(s, "uzsakymaig_h", kUzsakymaigH, kUzsakymaigHLinks);
    linked_table(s, "uzsakymaig_d", kUzsakymaigD, kUzsakymaigDLinks);

    s.add_column("nraktai", "nr_papild", "char(20)", "''");
    s.add_index("nraktai", "nr_papild");

    // Every production document there is now counts as produced; later ones get what the host writes.
    s.add_column("gamyba_h", "gamh_stat_id", "int", "", {.fill = "5"});
    s.add_index("gamyba_h", "gamh_stat_id");
    // Added after the column has been filled. The filled value 5 has to be found in statusai, and
    // kStatuses supplies it; a null status would satisfy the constraint as well.
    s.add_foreign_key("gamyba_h", "gamh_stat_id", "statusai", "stat_id");

    for (const char* counter : {"uzsakymaig_nr", "uzsakymaig_h", "uzsakymaig_d"}) add_counter(s, counter);

    // The first pair is spelled out so that the compiler can deduce the type of the list; the
    // other braces follow it. uzsakymaig_h is not here because its own column list already has
    // uzsgh_pref, at char(20) and not char(10).
    for (auto [table, column] : {std::pair{"uzsakymaip_h", "uzsph_pref"}, {"uzsakymait_h", "uzsth_pref"},
                                 {"gamyba_h", "gamh_pref"}}) {
        s.add_column(table, column, "char(10)", "''");
        s.add_index(table, column);
    }

    s.create_table("nraktai_trinta", kNraktaiTrinta);
    // nrt_id becomes the key, and the other three entries name columns without a table to refer
    // to.
    add_keys_and_links(s, "nraktai_trinta", "nrt_id", {{"nrt_lentele"}, {"nrt_papild"}, {"nrt_data"}});

    s.say("Atnaujinamos SQL proceduros");
    // Both scripts run after nr_papild has been added to nraktai and nraktai_trinta has been
    // created.
    s.run_script("\\sql\\p_nraktai_118.sql");
    s.run_script("\\sql\\p_nraktai2_118.sql");

    // The groups come before the rights that name them.
    register_groups(s, kOrderGroups);
    register_rights(s, kOrderRights);

    // The same report id goes in under two forms. register_template looks for the form and report
    // together, so the first row does not keep the second from being added.
    register_template(s, "pardk_dok", "pard_sf4", text::kInvoiceWithDiscount, text::kInvoiceWithDiscount);
    register_template(s, "pard_dok", "pard_sf4", text::kInvoiceWithDiscount, text::kInvoiceWithDiscount);
}

// Builds the write-off tables first, then loads the stock scripts, then registers groups, rights
// and templates, and leaves the stock pass for the end.
void write_offs(Step& s) {
    linked_table(s, "nurasymai_h", kNurasymaiH, kNurasymaiHLinks);
    linked_table(s, "nurasymai_d", kNurasymaiD, kNurasymaiDLinks);

    // As with the orders, two counters bear table names and the one ending in _nr stands alone.
    for (const char* counter : {"nurasymai_nr", "nurasymai_h", "nurasymai_d"}) add_counter(s, counter);

    s.say("Atnaujinamos SQL proceduros (2)");
    for (const char* script : kStockScripts) s.run_script(script);

    register_groups(s, kWriteOffGroups);
    register_rights(s, kWriteOffRights);

    // The titles of these two end in a blank; their notes do not.
    const std::string act(text::kWriteOffAct), purchases(text::kPurchaseList);
    // The note is the title less its last character, whatever that is: a title of 8 characters
    // gives a note of 7. If the text in texts.h loses its closing blank, this cuts a letter
    // instead.
    register_template(s, "nuras_dok", "nur_aktas1", act, act.substr(0, act.size() - 1));
    register_template(s, "pirkimai", "pirk1", purchases, purchases.substr(0, purchases.size() - 1));

    s.say("tikrina likucius");
    // Kept last, so that it runs with the new tables and all of kStockScripts already handled.
    tk::fix_118(s);
}

}  // namespace

// The orders and statuses go first and the write-offs second, which makes the stock pass at the
// end of write_offs the last work of the whole step.
void versija_118(Step& s) {
    s.begin();
    statuses_and_production_orders(s);
    write_offs(s);
}

}  // namespace upgrade
