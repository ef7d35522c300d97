// The VAT class PVM100, without name, rate or note, where the classifier lacks it.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_487(Step& s) {
    s.begin("2016.11.23");
    if (s.count("SELECT COUNT(*) FROM pvm_klasif WHERE pvmk_id = 'PVM100'") == 0)
        s.exec("INSERT INTO pvm_klasif (pvmk_id, pvmk_pav, pvmk_tarifas, pvmk_pastaba) VALUES ('PVM100', '', '', '')");
}

}  // namespace upgrade
