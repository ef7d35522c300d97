// Goods sold through the cash register, the numbering functions again and the cash receipt order
// without its lines.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_195(Step& s) {
    s.begin("2011.03.30");
    tk::prideti_sab(s, "at_pard1", "at_pard3", "Per kasos aparatą parduotos prekės");
    for (const char* name : {"f_eka_nr", "f_mok_nr", "f_pard_sut_nr", "f_pardg_ksf_nr", "f_pirk_sut_nr",
                             "f_pirkg_gsf_nr", "f_serv_sut_nr", "f_sf_nr"})
        s.run_script("\\sql\\" + std::string(name) + "_195.sql");
    tk::prideti_sab(s, "porderis", "porderis2", "Kasos pajamų orderis be eilučių");
}

}  // namespace upgrade
