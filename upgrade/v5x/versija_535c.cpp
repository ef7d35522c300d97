// The catch-up posting, run by step 5.38: documents from 2014 on that the old journal holds under
// their number but that have no entry in the two-level journal are posted with their payments,
// receipts and advances; then the totals of entries from 2014 on that disagree with their rows are
// recomputed.
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v5x/journal_steps.h"

namespace upgrade {

namespace {

using Posting = bool (*)(tk::Session&, const db::Value&, int, db::Value&);

struct Pass {
    const char *table, *p, *heading;
    Posting post;
    std::vector<LinkedItem> items;
    bool old_journal = true;  // only documents whose number the old journal holds
};

const std::vector<Pass>& passes() {
    static const std::vector<Pass> kPasses = {
        {"pirkimai_h", "pirh", "Perkelia , neperkeltus pirkimus", journal::pirk_bzurnalas,
         {{LinkedItem::Payment, {}}, {LinkedItem::Receipt, "posh_pirh_id"}, {LinkedItem::Advance, "mav_pirh_id"}}},
        {"pirkimaig_h", "pirgh", "Perkelia , neperkeltus pirkimus grazinimus", journal::pirkg_bzurnalas,
         {{LinkedItem::Payment, {}}, {LinkedItem::Advance, "mav_pirgh_id"}}},
        {"pardavimai_h", "parh", "Perkelia , neperkeltus pardavimus", journal::pard_bzurnalas,
         {{LinkedItem::UnpostedPayment, {}}, {LinkedItem::Advance, "mav_parh_id"}, {LinkedItem::Receipt, "posh_parh_id"}}},
        {"pardavimaig_h", "pargh", "Perkelia , neperkeltus pardavimu grazinimu", journal::pardg_bzurnalas,
         {{LinkedItem::Payment, {}}, {LinkedItem::Receipt, "posh_pargh_id"}, {LinkedItem::Advance, "mav_pargh_id"}}},
        {"servisas_h", "serh", "Perkelia , neperkeltus servisa", journal::serv_bzurnalas,
         {{LinkedItem::Payment, {}}, {LinkedItem::Receipt, "posh_serh_id"}, {LinkedItem::Advance, "mav_serh_id"}},
         false},
    };
    return kPasses;
}

}  // namespace

bool versija_535c(Step& s) {
    s.read_settings();
    for (const Pass& pass : passes()) {
        const std::string p = pass.p, c = p + "_";
        // Each document once: the old journal is asked whether it holds the number, not joined.
        db::ResultSet docs = s.query(
            "SELECT h." + c + "id, h." + c + "mokh_id FROM " + pass.table + " h WHERE h." + c + "bz_nr IS NOT NULL AND LTRIM(h." +
            c + "bz_nr) <> '' AND (h." + c + "bzh_id IS NULL OR NOT EXISTS (SELECT 1 FROM bzurnalas_h e WHERE e.bzh_id = h." + c +
            "bzh_id))" + (pass.old_journal ? " AND EXISTS (SELECT 1 FROM bzurnalas b WHERE b.bz_nr = h." + c + "bz_nr)" : "") +
            " AND h." + c + "data >= '20140101' ORDER BY h." + c + "data");
        if (docs.empty()) continue;
        s.say(pass.heading);
        s.say("");
        for (size_t i = 0; i < docs.size(); ++i) {
            s.progress(static_cast<long long>(docs.size()), static_cast<long long>(i + 1), true);
            db::Value bz_nr = int64_t(0);
            pass.post(s, docs.rows[i][0], 1, bz_nr);
            post_linked_items(s, pass.items, docs.rows[i][0], docs.rows[i][1], bz_nr);
        }
        s.end_progress();
    }
    db::ResultSet stale = s.query(
        "SELECT h.bzh_id FROM bzurnalas_h h LEFT JOIN (SELECT bzd_bzh_id, SUM(ROUND(bzd_debetas, 2)) AS deb, "
        "SUM(ROUND(bzd_kreditas, 2)) AS kred FROM bzurnalas_d GROUP BY bzd_bzh_id) d ON d.bzd_bzh_id = h.bzh_id "
        "WHERE h.bzh_data >= '20140101' AND (ABS(ROUND(h.bzh_kreditas, 2) - ISNULL(d.kred, 0)) > 0.05 OR "
        "ABS(ROUND(h.bzh_debetas, 2) - ISNULL(d.deb, 0)) > 0.05)");
    // Many to a batch; the first that fails shows its dialog and ends the recompute.
    std::vector<db::Value> entries;
    for (const db::Row& row : stale.rows) entries.push_back(row[0]);
    bool failed = tk::exec_each(s.session(), "EXEC p_bzh_suma ?e, 0", "e", entries,
                                tk::EachOptions{.stop_at_failure = true, .before_batch = [&](size_t from, size_t to) {
                                    for (size_t i = from; i < to; ++i)
                                        s.progress(static_cast<long long>(stale.size()), static_cast<long long>(i + 1), true);
                                }});
    s.end_progress();
    return !failed;
}

}  // namespace upgrade
