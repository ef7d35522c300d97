// The document-numbering functions again and the issued-goods list with euro amounts.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_359(Step& s) {
    s.begin("2014.07.16");
    for (const char* f : {"\\sql\\f_nr_359.sql", "\\sql\\f_serv_gar_nr_359.sql", "\\sql\\f_eka_nr_359.sql",
                          "\\sql\\f_pard_sut_nr_359.sql", "\\sql\\f_pardg_ksf_nr_359.sql", "\\sql\\f_pirk_sut_nr_359.sql",
                          "\\sql\\f_pirkg_gsf_nr_359.sql", "\\sql\\f_sf_nr_359.sql", "\\sql\\f_serv_sut_nr_359.sql"})
        s.run_script(f);
    tk::prideti_sab(s, "pardk_dok", "pardk_isd5", "Išduotos prekės (eurais)");
}

}  // namespace upgrade
