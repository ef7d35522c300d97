/*
 * Lets a report layout evaluate its expressions through the interpreter and count and walk the
 * session's cursors.
 */
#include "toolkit/expr/report_evaluator.h"

#include <string>

namespace tk {

db::Value ReportEvaluator::eval(std::string_view expr) { return evaluate(expr, scope_, functions_); }

size_t ReportEvaluator::rows(std::string_view cursor) {
    const Cursor* c = s_.cursor(cursor);
    if (!c) throw EvalError("no cursor " + std::string(cursor) + " is open");
    if (const db::ResultSet* r = c->rows()) return r->size();
    // A cursor without a result set is counted on its table, where `deleted_hidden` decides
    // whether deleted records count.
    return c->table()->records(s_.env.deleted_hidden ? dbf::Deleted::Hidden : dbf::Deleted::Included).size();
}

void ReportEvaluator::set_row(std::string_view cursor, size_t i) {
    if (!s_.select(cursor)) throw EvalError("no cursor " + std::string(cursor) + " is open");
    s_.cursor(cursor)->recno = i;
}

}  // namespace tk
