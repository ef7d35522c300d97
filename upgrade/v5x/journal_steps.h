#pragma once
// What the journal steps 5.31 to 5.39 share: the row tags of the document tables and the posting of
// the payment, receipt and advance that belong to a document.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/value.h"
#include "upgrade/step/step.h"

namespace upgrade {

// A row tag: a char(10) column without default or backfill and its index named like it, each added
// only where the table exists and it is missing.
inline void add_row_tag(Step& s, std::string_view table, std::string_view column) {
    s.add_column(table, ColumnDef{column, "char(10)"});
    s.add_index(table, column);
}

inline void add_row_tags(Step& s, const std::vector<std::pair<std::string_view, std::string_view>>& tags) {
    for (const auto& [table, column] : tags) add_row_tag(s, table, column);
}

// What follows the posting of a document: its payment, its cash-register receipt and its advance
// application, each posted in the order of the list. Before each, `bz_nr` becomes 0 when the
// settings' `para_51` is 0 (the item takes an entry number of its own); otherwise the item is
// offered the number the posting before it left.
struct LinkedItem {
    enum Kind { Payment, UnpostedPayment, Receipt, Advance } kind;
    std::string_view link;  // the receipt's or advance's column that names the document
};
// Posts the items of a document (`payment`: its `<prefix>_mokh_id`). A payment that is already
// posted, or whose posted number cannot be read, is left alone under UnpostedPayment; a receipt or
// an advance is the first row the database gives. True when every posting that was made succeeded.
bool post_linked_items(Step& s, const std::vector<LinkedItem>& items, const db::Value& document, const db::Value& payment,
                       db::Value& bz_nr);

}  // namespace upgrade
