// The note of the cross-reference codes, indexes on their search copies and a unique index on
// their id in place of the key.
#include "upgrade/v2x/key_indexes.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_266(Step& s) {
    s.begin("2012.04.26");
    // In place of the fill of the nulls every row gets the empty note.
    if (s.add_column("krosai", "kro_pastaba", "char(25)", "''", {.table_test = false, .fill_nulls = false}))
        s.exec("UPDATE krosai SET kro_pastaba = ''");
    s.add_index("krosai", "kro_code1_p");
    s.add_index("krosai", "kro_code2_p");
    if (tk::pk(s, "kro_id")) s.exec("ALTER TABLE krosai DROP CONSTRAINT kro_id");
    drop_id_index(s, "krosai", "kro_id");
    unique_id_index(s, "krosai", "kro_id");
    for (const char* index : {"kro_code1", "kro_code2", "kro_pastaba"})
        s.drop_by_name("krosai", index, Found::Index, {.line = Line::none()});
}

}  // namespace upgrade
