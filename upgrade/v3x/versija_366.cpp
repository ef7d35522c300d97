// The sale's contact phone, filled in the run that adds it from the sale's contact person.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_366(Step& s) {
    s.begin("2014.09.12");
    // The phones come with the column, in one unit with it: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("pardavimai_h", "parh_tel", "char(50)", "' '", {.table_test = false, .fill = "''"})) return;
        // One statement for every header, the same rows as header by header: a sale takes its contact
        // person's phone unless that is null or blank; a sale without a contact person keeps its empty
        // text.
        s.exec("UPDATE pardavimai_h SET parh_tel = k.klnk_tel FROM pardavimai_h "
               "JOIN kln_kontaktai k ON k.klnk_id = pardavimai_h.parh_klnk_id "
               "WHERE k.klnk_tel IS NOT NULL AND LTRIM(RTRIM(k.klnk_tel)) <> ''");
    });
}

}  // namespace upgrade
