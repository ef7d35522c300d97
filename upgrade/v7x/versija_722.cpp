// The warehouse of a customer, between the issued-goods and customer-order procedures.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_722(Step& s) {
    s.begin("2022.04.07");
    s.run_script("\\sql\\p_isduotos_prekes_721.sql");
    s.add_column("klientai", "kln_san_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("klientai", "kln_san_id");
    s.add_foreign_key("klientai", "kln_san_id", "sandeliai", "san_id");
    s.run_script("\\sql\\p_uzsakp1_sukurti_722.sql");
}

}  // namespace upgrade
