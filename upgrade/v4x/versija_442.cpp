// The seven spreadsheet reports of 4.41 once more.
#include "upgrade/v4x/spreadsheets_441.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_442(Step& s) {
    s.begin("2016.02.19");
    register_spreadsheets_441(s);
}

}  // namespace upgrade
