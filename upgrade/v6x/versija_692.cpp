// Row tags on the ten order tables, then their character keys made integer identities with every
// reference following its row; the consignment note of a sale; the customer-order procedures.
#include "toolkit/keys/keys.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// The order tables, lines before their header, with their key columns' prefix.
constexpr std::pair<const char*, const char*> kOrders[] = {
    {"uzsakymait_d", "uzstd"}, {"uzsakymait_h", "uzsth"}, {"uzsakymaip_d", "uzspd"}, {"uzsakymaip_h", "uzsph"},
    {"uzsakymaig_d", "uzsgd"}, {"uzsakymaig_h", "uzsgh"}, {"uzsakymais_d", "uzssd"}, {"uzsakymais_h", "uzssh"},
    {"uzsakymaie_d", "uzsed"}, {"uzsakymaie_h", "uzseh"},
};

}  // namespace

void versija_692(Step& s) {
    s.begin("2021.09.02");
    // The tags in the order of the tables: headers before their lines.
    for (const char* kind : {"t", "p", "g", "s", "e"})
        for (const char* part : {"h", "d"}) {
            const std::string table = std::string("uzsakymai") + kind + "_" + part;
            const std::string column = std::string("uzs") + kind + part + "_sys2015";
            s.add_column(table, column, "char(10)", "", {.fill_nulls = false});
            s.add_index(table, column);
        }
    for (const auto& [table, prefix] : kOrders) {
        const bool done = tk::keisti_id_laukus(s, table, std::string(prefix) + "_id");
        s.say(done ? ".T." : ".F.");
    }
    tk::prideti_sab(s, "pard_dok", "pard_sf87", "Pardavimo važtaraštis (87)");
    v647::order_procedures_692(s);
}

}  // namespace upgrade
