// The nature-of-transaction, transport-mode and county catalogues of the declaration of goods moved
// within the EU, linked from the document headers and seeded from the update's local tables; unit
// weights of items to five decimals; a further name of units of measure; the 45 x 34 mm sticker.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/trade_catalogues.h"

namespace upgrade {

namespace {

const trade::Catalogue kTransactions{"sandoris", "sand", 80, {"tmp\\sandor", {"sand_id", "sand_pav"}},
                                     "Ideda sandorius"};
const trade::Catalogue kTransport{"transporto", "trru", 50, {"tmp\\trrus", {"trru_id", "trru_pav"}},
                                  "Ideda transportu rusis"};
const trade::Catalogue kCounties{"apskritys", "apsk", 50, {"tmp\\apsk", {"apsk_id", "apsk_pav"}}, "Ideda apskritis"};

}  // namespace

void versija_385(Step& s) {
    s.begin("2015.02.03");
    const dbf::Table& transactions = trade::open_local(s, kTransactions);
    const dbf::Table& transport = trade::open_local(s, kTransport);
    const dbf::Table& counties = trade::open_local(s, kCounties);

    tk::prideti_sab(s, "at_pre1", "lipdukas_34x45", "Prekės lipdukas 45x34 mm");
    for (const auto& [c, local] : {std::pair{&kTransactions, &transactions}, std::pair{&kTransport, &transport},
                                   std::pair{&kCounties, &counties}}) {
        trade::create(s, *c);
        trade::attach_to_headers(s, *c);
        trade::seed(s, *c, *local);
    }
    // The scale alone decides: a weight of another precision with five places stays as it is.
    for (const char* column : {"pre_svoris_vnt", "pre_svorisb_vnt"})
        s.change_width("prekes", column, 5, "numeric(14,5)", {.probe = WidthProbe::Scale});
    s.add_column("vnt", "vnt_mpav", "char(10)", "''");
}

}  // namespace upgrade
