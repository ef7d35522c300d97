// Rows of the demo firm that the steps of versions 4.35 to 4.74 work on: the branches' e-mail
// addresses (made varchar(50) by 4.47), categories of goods whose names 4.51 widens, and old-journal
// entries whose numbers the server takes for numeric although they are no whole numbers ('1e5',
// '$40', '12.5'), which the journal-counter resync of 4.71 on must pass over.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

// One old-journal row of 2016.09.01 under a number: its id (not a counter's numeral) and the number.
DemoStatement journal(const char* id, const char* nr) {
    return {"bzurnalas", std::string("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, "
                                     "bz_turinys, bz_dok_nr, bz_idata, bz_ivede) VALUES ('") +
                             id + "', '" + nr + "', '20160901', '241', 5, 0, N'D435', 'D435', '20160901 09:00', 'jolanta')"};
}

}  // namespace

std::vector<DemoStatement> demo_rows_435_474(int) {
    return {
        {"filialai", "UPDATE filialai SET fil_email = CASE fil_id WHEN 1 THEN 'vilnius@prekyba.lt' ELSE 'kaunas@prekyba.lt' END"},
        {"pkategorijos",
         "INSERT INTO pkategorijos (kateg_pav, kateg_idata, kateg_ivede) VALUES\n"
         "(N'Maisto prekės', '2012-02-01T08:00:00', 'admin'),\n"
         "(N'Įrankiai', '2012-02-01T08:00:00', 'admin'),\n"
         "(N'Buitinės chemijos ir namų apyvokos prekės, dažai', '2012-02-01T08:00:00', 'admin')"},
        journal("D435001", "1e5"),
        journal("D435002", "$40"),
        journal("D435003", "12.5"),
    };
}

}  // namespace base
