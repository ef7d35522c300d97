// Cost-price functions of stock movements and the FIFO recompute again, the stock-balance function,
// the stock-balance list without consignment issues, and the posting sides of other expenses and
// other income turned back.
#include <string>

#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

struct Sides {
    int hiddet, positive, negative;  // line kind; side of a non-negative and of a negative amount
};

struct TemplateSides {
    const char* id;
    Sides header, lines;
};

// Payments of other expenses put the money account on the debit side again, those of other income
// on the credit side; the lines' accounts take the other side.
const TemplateSides kOtherPayments[] = {
    {"kitisl120", {1, 1, 2}, {2, 2, 1}}, {"kitisl220", {1, 1, 2}, {2, 2, 1}}, {"kitisl320", {1, 1, 2}, {2, 2, 1}},
    {"kitpaj121", {1, 2, 1}, {2, 1, 2}}, {"kitpaj221", {1, 2, 1}, {2, 1, 2}}, {"kitpaj321", {1, 2, 1}, {2, 1, 2}},
};

}  // namespace

void versija_300(Step& s) {
    s.begin("2013.01.10");
    // By the title alone, whatever the form and report; the note under it keeps the first title.
    s.exec("UPDATE sablonai SET sab_pav = ?naujas WHERE sab_pav = ?senas",
           {{"naujas", std::string(text::kStockBalanceListNoConsignment)}, {"senas", std::string(text::kStockBalanceList)}});
    for (const char* script :
         {"\\sql\\f_isd_savik_300.sql", "\\sql\\f_isduot_savik_300.sql", "\\sql\\f_isl_savik_300.sql",
          "\\sql\\f_lik_savik_300.sql", "\\sql\\f_lik_bek_300.sql", "\\sql\\f_nuras_savik_300.sql",
          "\\sql\\f_paj_savik_300.sql", "\\sql\\f_pard_savik_300.sql", "\\sql\\p_fifas1_300.sql"})
        s.run_script(script);
    for (const TemplateSides& t : kOtherPayments)
        for (const Sides& line : {t.header, t.lines})
            s.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = ?teig, aopd_neig_debkre = ?neig "
                   "WHERE aopd_aoph_id = ?aoph AND aopd_hiddet = ?hiddet",
                   {{"teig", line.positive}, {"neig", line.negative}, {"aoph", std::string(t.id)}, {"hiddet", line.hiddet}});
}

}  // namespace upgrade
