// The stock fixer; the heading of the two acts of completed works; a customer's debt in the books.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

// The heading of the acts: the kind of works, then the act's title.
constexpr const char* kActHeading = "Montavimo ir paleidimo darbai\nATLIKTŲ DARBŲ AKTAS";

void versija_695(Step& s) {
    s.begin("2021.09.30");
    tk::tvarkyti_likuciai(s);
    for (const char* report : {"serv_aktas1", "serv_aktas2"})
        s.exec("UPDATE sablonai SET sab_text3 = ?text WHERE sab_rep_forma = 'servm_dok' AND sab_rep_reportas = ?report",
               {{"text", std::string(kActHeading)}, {"report", std::string(report)}});
    s.run_script("\\sql\\p_kln_buh_skola_695.sql");
}

}  // namespace upgrade
