// Disassembly in production: the disassembly norms of items, the direction of production documents
// and the consumption line an output line comes from; the server objects of 3.99 to 4.25 again.
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// The login columns take the database's collation, as sent without a clause of their own.
constexpr const char* kNorms =
    "CREATE TABLE pre_iskomplekt (preik_id int IDENTITY (1, 1) NOT NULL, "
    "preik_pre_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "preik_pre_id_iskomplekt char(10) COLLATE Lithuanian_CI_AS NOT NULL, preik_norma numeric(14,5) DEFAULT(0), "
    "preik_pastaba char(230) COLLATE Lithuanian_CI_AS DEFAULT(''), preik_idata datetime NULL, "
    "preik_ivede char(10) NULL, preik_rdata datetime NULL, preik_koregavo char(10) NULL) ON [PRIMARY]";

}  // namespace

void versija_424(Step& s) {
    s.begin("2015.09.25");
    v4::picking_lists(s);
    v4::run_scripts(s, v4::kScripts399);
    s.run_script("\\sql\\p_fifas1_399.sql");
    s.run_script(v4::kJournalHistory415);
    v4::run_scripts(s, v4::kScripts418);
    v4::run_scripts(s, v4::kNumbering420);
    s.run_script("\\sql\\p_fifas1_423.sql");
    s.run_script("\\sql\\p_fifas1_425.sql");

    // Each key, index and foreign key on its own guard, so a later run makes what one missed.
    s.create_table("pre_iskomplekt", kNorms);
    s.add_primary_key("pre_iskomplekt", "preik_id");
    for (const char* column : {"preik_pre_id", "preik_pre_id_iskomplekt"}) s.add_index("pre_iskomplekt", column);
    for (const char* column : {"preik_pre_id", "preik_pre_id_iskomplekt"})
        s.add_foreign_key("pre_iskomplekt", column, "prekes", "pre_id");

    // Lines made before keep a null link, and documents made before are assemblies.
    s.add_column("gamyba_p", "gamp_gamz_id", "char(10)", "");
    s.add_index("gamyba_p", "gamp_gamz_id");
    s.add_foreign_key("gamyba_p", "gamp_gamz_id", "gamyba_z", "gamz_id");
    s.add_column("gamyba_h", "gamh_suk1_isk2", "int", "(1)");
    s.add_index("gamyba_h", "gamh_suk1_isk2");
}

}  // namespace upgrade
