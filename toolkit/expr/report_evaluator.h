#pragma once
// The report engine's evaluator backed by the expression language: a layout's field expressions
// run through the same interpreter as stored texts, and its detail band walks a cursor of the
// session.
#include <cstddef>
#include <string_view>

#include "platform/report/render.h"
#include "toolkit/expr/expr.h"
#include "toolkit/session.h"

namespace tk {

class ReportEvaluator : public report::Evaluator {
public:
    // `scope` should read bare names from the session's current cursor (Variables with the session
    // as its cursors), so that detail fields see the row the engine has made current.
    ReportEvaluator(Session& s, Scope& scope, const Functions& functions)
        : s_(s), scope_(scope), functions_(functions) {}

    // Throws EvalError, which the engine reports with the layout line of the field.
    db::Value eval(std::string_view expr) override;
    // Rows of a cursor of the session; throws EvalError when no cursor of that name is open.
    size_t rows(std::string_view cursor) override;
    // Selects the cursor and makes row i its current row.
    void set_row(std::string_view cursor, size_t i) override;

private:
    Session& s_;
    Scope& scope_;
    const Functions& functions_;
};

}  // namespace tk
