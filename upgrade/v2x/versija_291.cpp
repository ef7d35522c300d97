// The note index of the cross-reference pairs, and the debit/credit sides of the templates that
// post other expenses and other income through the three payment channels.
#include <string_view>

#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// The sides of one kind of line of a template: of an amount of zero or more, of a negative one.
struct Sides {
    std::string_view template_id;
    int hiddet;  // 1: the payment's money account; 2: the payment's lines
    int teig, neig;
};

// Income takes the usual rule (money account debit, lines credit); expenses the reverse. Set on
// every run, so a side changed by hand on one of these lines goes back.
constexpr Sides kSides[] = {
    {"kitisl120", 1, 2, 1}, {"kitisl120", 2, 1, 2}, {"kitisl220", 1, 2, 1}, {"kitisl220", 2, 1, 2},
    {"kitisl320", 1, 2, 1}, {"kitisl320", 2, 1, 2}, {"kitpaj121", 1, 1, 2}, {"kitpaj121", 2, 2, 1},
    {"kitpaj221", 1, 1, 2}, {"kitpaj221", 2, 2, 1}, {"kitpaj321", 1, 1, 2}, {"kitpaj321", 2, 2, 1},
};

}  // namespace

void versija_291(Step& s) {
    s.begin("2012.11.23");
    s.add_index("krosai", "kro_pastaba", {.line = Line::none()});
    for (const Sides& x : kSides)
        s.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = ?teig, aopd_neig_debkre = ?neig "
               "WHERE aopd_aoph_id = ?id AND aopd_hiddet = ?hiddet",
               {{"teig", x.teig}, {"neig", x.neig}, {"id", std::string(x.template_id)}, {"hiddet", x.hiddet}});
}

}  // namespace upgrade
