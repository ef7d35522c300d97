#pragma once
// Single-pass tokenizer for T-SQL and PostgreSQL text: words, [quoted] and "quoted" names, strings
// with '' escapes (N'..' too), numbers, ?name parameter markers, @variables, dollar-quoted bodies and
// operators. Comments and blanks are skipped. Under SET QUOTED_IDENTIFIER OFF "..." is a string, as
// on SQL Server, from the statement after the SET on.
#include <string>
#include <string_view>
#include <vector>

namespace standin {

enum class Tok { Word, QIdent, String, Number, Param, Var, Dollar, Op };

struct Token {
    Tok kind;
    std::string_view text;  // the source span (for Param: the name without '?'; for Var: with '@')
    size_t pos = 0;         // offset of the span in the source
    bool national = false;  // N'..'
    bool dquoted = false;   // a string in double quotes (QUOTED_IDENTIFIER OFF)

    // Case-insensitive comparison with a lower-case keyword.
    bool is(std::string_view lower_word) const;
    bool op(std::string_view o) const { return kind == Tok::Op && text == o; }
    // The content of a string or quoted name, escapes undone.
    std::string value() const;
};

// Throws Unsupported on an unterminated string, quoted name, comment or dollar body.
// `quoted_identifier`: the session's setting when the text begins.
std::vector<Token> tokenize(std::string_view sql, bool quoted_identifier = true);

}  // namespace standin
