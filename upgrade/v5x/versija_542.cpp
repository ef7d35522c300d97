// The table transakcija, and the customers' switch kln_klausti_eka.
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// Without a key, and with the database's own collation on its login column.
constexpr const char* kTransakcija =
    "CREATE TABLE transakcija (tra_id int IDENTITY (1, 1) NOT NULL, tra_ivede char(10) NULL, "
    "tra_idata datetime NULL) ON [PRIMARY]";

}  // namespace

void versija_542(Step& s) {
    s.begin("2018.01.18");
    s.create_table("transakcija", kTransakcija);
    s.add_index("transakcija", "tra_ivede");
    s.add_index("transakcija", "tra_idata");
    // Customers there are get 0, new ones 1; on one installation those whose purchases are not
    // checked get 1. The addition, its fill and that branch go in together, so that a run stopped
    // in between does them all the next time.
    s.add_column("klientai", "kln_klausti_eka", "int", "(1)", {.fill = "0", .then = [&] {
                     if (s.installation_is("0009"))
                         s.exec("UPDATE klientai SET kln_klausti_eka = 1 WHERE kln_kontroliuoti_pirk = 0");
                 }});
}

}  // namespace upgrade
