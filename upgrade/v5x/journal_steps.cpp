/*
 * Posts the payment, receipt and advance of one document by walking the caller's list and handing
 * each to its journal routine. The entry number travels through all of them by reference in bz_nr,
 * so the order of the list matters when numbers are shared.
 */
#include "upgrade/v5x/journal_steps.h"

#include <string>

#include "toolkit/text.h"
#include "upgrade/journal/journal.h"

namespace upgrade {

bool post_linked_items(Step& s, const std::vector<LinkedItem>& items, const db::Value& document, const db::Value& payment,
                       db::Value& bz_nr) {
    // An unset para_51 counts as 0, so each item then starts from number 0.
    const bool own_numbers = s.setting("para_51").is_null() || s.setting("para_51").integer() == 0;
    bool ok = true;
    for (const LinkedItem& item : items) {
        if (own_numbers) bz_nr = int64_t(0);
        switch (item.kind) {
        case LinkedItem::Payment:
        case LinkedItem::UnpostedPayment:
            if (payment.is_null()) break;
            if (item.kind == LinkedItem::UnpostedPayment) {
                // A failed lookup gives no number: the payment is left as it is rather than posted twice.
                db::Value posted = journal::f_perkelta(s, "mok", payment);
                if (posted.is_null() || posted.integer() != 0) break;
            }
            // The call stands left of && so that it runs even after an earlier item failed; one
            // failure still makes the final result false.
            ok = journal::mok_bzurnalas(s, payment, 1, bz_nr) && ok;
            break;
        case LinkedItem::Receipt:
        case LinkedItem::Advance: {
            const bool receipt = item.kind == LinkedItem::Receipt;
            const std::string key = receipt ? "posh_id" : "mav_id";
            // The column name is one of the fixed link columns of the callers.
            db::Value id = s.scalar("SELECT TOP 1 " + key + " FROM " + (receipt ? "pos_h" : "mok_avansas") + " WHERE " +
                                        std::string(item.link) + " = ?id",
                                    {{"id", document}});
            // No row, a numeric 0 and a character key of 0 padded with blanks all mean nothing to
            // post; the loop goes on with the next item and ok is unchanged.
            if (id.is_null() || (id.is_number() ? id.integer() == 0 : std::string(tk::trim(id.text())) == "0")) break;
            ok = (receipt ? journal::pos_bzurnalas(s, id, 1, bz_nr) : journal::ava_bzurnalas(s, id, 1, bz_nr)) && ok;
            break;
        }
        }
    }
    return ok;
}

}  // namespace upgrade
