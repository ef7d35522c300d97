// Posting templates of purchases and purchase returns without VAT; the purchase-control flag of
// customers.
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// Neither line names an account: the third argument of seed_line is null. kReturn below has the
// same two lines with the pairs 2, 2 and 1, 1 exchanged.
const PostingTemplate kPurchase{"Pirkbepvm", "pirk", "Pirkimai BE PVM", 0, 1,
                                {seed_line(1, 1, std::nullopt, 1, 1, 2, 2, 3, "Tiekėjų įsiskolinimas "),
                                 seed_line(2, 1, std::nullopt, 1, 0, 1, 1, 3, "Prekės ir paslaugos(pirkimas)")}};
const PostingTemplate kReturn{"Pirk.G!PVM", "pirkg", "Pirkimų grąž.BE PVM", 0, 1,
                              {seed_line(1, 1, std::nullopt, 1, 1, 1, 1, 3, "Skolos tiekėjams"),
                               seed_line(2, 1, std::nullopt, 1, 0, 2, 2, 3, "Prekės ir paslaugos (Grąžinimas)")}};

}  // namespace

void versija_141(Step& s) {
    s.begin();
    for (auto [t, line] : {std::pair{&kPurchase, "pridedami autooperacijos irasai: pirk be PVM"},
                           {&kReturn, "pridedami autooperacijos irasai: Pirk.GbePVM"}}) {
        // A template counts as present only when id and kas both match. It is then left as it
        // stands, so changes made to it on the server survive another run, and its message is not
        // printed.
        if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = ?id AND aoph_kas = ?kas",
                    {{"id", t->id}, {"kas", t->kas}}) > 0)
            continue;
        s.say(line);
        insert_posting_template(s, *t, Stamp::Workstation);
    }
    // The default is 1, so a customer inserted without this column has the flag on.
    s.add_column("klientai", "kln_kontroliuoti_pirk", "int", "1");
}

}  // namespace upgrade
