// Cost objects: their catalogue with its key and active flag, and a reference to it from the
// documents of purchases, sales, their returns, write-offs, depreciation and the old journal.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kObjects =
    "CREATE TABLE objektai (obj_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "obj_pav char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "obj_pav_en char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), obj_idata datetime NULL, "
    "obj_rdata datetime NULL, obj_ivede char(10) NULL, obj_koregavo char(10) NULL) ON [PRIMARY]";

struct Reference {
    const char *table, *column;
};
constexpr Reference kReferences[] = {
    {"pirkimai_h", "pirh_obj_id"},       {"pirkimai_d", "pird_obj_id"},       {"pirkimaig_h", "pirgh_obj_id"},
    {"pirkimaig_d", "pirgd_obj_id"},     {"pardavimai_h", "parh_obj_id"},     {"pardavimai_d", "pard_obj_id"},
    {"pardavimaig_h", "pargh_obj_id"},   {"pardavimaig_d", "pargd_obj_id"},   {"nurasymai_h", "nurh_obj_id"},
    {"nurasymai_d", "nurd_obj_id"},      {"amortizacija_h", "amoh_obj_id"},   {"amortizacija_d", "amod_obj_id"},
    {"bzurnalas", "bz_obj_id"}};

const char* const kScripts[] = {"\\sql\\f_pirk_vid_434.sql", "\\sql\\f_savik_vid_434.sql", "\\sql\\f_lik2_434.sql",
                                "\\sql\\f_lik_pirk_434.sql", "\\sql\\f_lik_savik_434.sql"};

}  // namespace

void versija_434(Step& s) {
    s.begin("2016.01.15");
    tk::prideti_sab(s, "at_pre5", "at_pre51", "Prekių likučiai savikainomis");
    s.create_table("objektai", kObjects);
    // The key on every run, so that a catalogue made without it gets it.
    s.add_primary_key("objektai", "obj_id");
    // Only the column is probed: where the catalogue could not be made, the dialog says so.
    s.add_column("objektai", "obj_aktyvus", "int", "1", {.table_test = false});
    s.add_index("objektai", "obj_aktyvus");
    // Rows there are carry no object (null).
    for (const Reference& r : kReferences) {
        s.add_column(r.table, r.column, "char(10)", "");
        s.add_index(r.table, r.column);
        s.add_foreign_key(r.table, r.column, "objektai", "obj_id");
    }
    for (const char* script : kScripts) s.run_script(script);
}

}  // namespace upgrade
