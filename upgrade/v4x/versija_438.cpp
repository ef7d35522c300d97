// The term catalogue with its seven values, and a second account of every item, filled from the
// default income account of the settings.
#include <string>

#include "toolkit/text.h"
#include "upgrade/v4x/seeded_table.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

void terms(Step& s) {
    seeded_table(s, "aterminai",
                 {{"aterm_id", "int IDENTITY (1, 1)", NotNull},
                  {"aterm_reiksme", "int", Null, "(0)"},
                  {"aterm_idata", "datetime"},
                  {"aterm_rdata", "datetime"},
                  {"aterm_ivede", "char(10)"},
                  {"aterm_koregavo", "char(10)"}},
                 "aterm_reiksme", {3, 5, 10, 15, 20, 25, 30});
}

// The account, its index and key and the fill are one change: where the fill fails, the column is
// not left behind without it, and the next run makes all of it again. An account that the chart
// does not hold would fail the fill on the new key; it is said, and the items keep no account.
// The fill is first tried before the index and the key are made, without a dialog: a write of a
// column that no index holds yet keeps each item on its page, where one of an indexed column adds
// an entry to every index of the catalogue (two dozen), and the index and key made afterwards hold
// the same. Only where that try fails is the fill sent again in its place after them, so that its
// dialog comes where it always came.
void second_account(Step& s) {
    const std::string account(tk::trim(s.setting("para_pajamos").text()));
    const db::Params a{{"a", account}};
    s.unit([&] {
        if (!s.add_column("prekes", "pre_spl2_id", "char(15)", "")) return;
        bool filled = false;
        if (!account.empty())
            filled = !s.exec_unchecked("UPDATE prekes SET pre_spl2_id = ?a WHERE EXISTS "
                                       "(SELECT * FROM splanas WHERE spl_id = ?a)",
                                       a);
        s.add_index("prekes", "pre_spl2_id");
        s.add_foreign_key("prekes", "pre_spl2_id", "splanas", "spl_id");
        if (account.empty() || s.unit_failed()) return;
        if (s.count("SELECT COUNT(*) FROM splanas WHERE spl_id = ?a", a) == 0) {
            s.say("Nepildomas laukas pre_spl2_id: numatytosios pajamų sąskaitos " + account + " nėra sąskaitų plane");
            return;
        }
        if (!filled) s.exec("UPDATE prekes SET pre_spl2_id = ?a", a);
    });
}

}  // namespace

void versija_438(Step& s) {
    s.begin("2016.01.22");
    terms(s);
    second_account(s);
}

}  // namespace upgrade
