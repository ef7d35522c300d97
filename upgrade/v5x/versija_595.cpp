// An alternative code of warehouses, the document number of payment lines of 35 characters, and the
// heading of the order completion certificate of service orders.
#include "toolkit/probes.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// The heading: an order completion certificate with the service order's number.
constexpr std::string_view kCompletionHeading = "UŽSAKYMO ĮVYKDYMO AKTAS Nr. <*alltrim(m.serh_nr)*>";

}  // namespace

void versija_595(Step& s) {
    s.begin("2019.05.21");
    s.add_column("sandeliai", "san_kodas_altern", "char(30)", "''");
    s.add_index("sandeliai", "san_kodas_altern");
    // The column keeps its default, and its index comes back with it: the width and the index as one
    // unit, so that a run stopped in between leaves no column without its index or default.
    auto document_number = [&] {
        s.change_width("mokejimai_d", "mokd_dok_nr", 35, "varchar(35) COLLATE Lithuanian_CI_AS NULL",
                       {.probe = WidthProbe::Chars, .default_again = "' '",
                        .drop_indexes = {"IX_MOKEJIMAI_D_7", "mokd_dok_nr"}});
        s.add_index("mokejimai_d", "mokd_dok_nr");
    };
    if (tk::plotis_c(s, "mokejimai_d", "mokd_dok_nr").integer() != 35)
        s.unit(document_number);
    else
        document_number();
    s.exec("UPDATE sablonai SET sab_text11 = ?text WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'serv_dok2'",
           {{"text", kCompletionHeading}});
    s.rebuild_history_triggers();
}

}  // namespace upgrade
