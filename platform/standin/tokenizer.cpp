/*
 * Cuts SQL text into tokens in one pass from left to right. Each turn of the loop looks at the
 * character at the current offset, and the first branch that fits adds a token or skips a comment
 * or blank, then moves past it, so the order of the branches matters. Token texts are views into
 * the caller's text, which must outlive them; the methods on a token read its span only when
 * asked. The pass also reads its own latest words to follow SET options, which change how later
 * double quotes are read.
 */
#include "platform/standin/tokenizer.h"

#include <cctype>

#include "platform/standin/translate.h"

namespace standin {

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name stays one word. The parameter is unsigned
// because those bytes would be negative in a signed char and fail the test.
bool word_start(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#' || c >= 0x80; }
bool word_char(unsigned char c) { return word_start(c) || (c >= '0' && c <= '9') || c == '$' || c == '@'; }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

// Only the token's side is folded, and only in ASCII, so an upper-case letter in `w` never
// matches. A quoted [set] is no Word and so no keyword.
bool Token::is(std::string_view w) const {
    if (kind != Tok::Word || text.size() != w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i)
        if (lower(text[i]) != w[i]) return false;
    return true;
}

std::string Token::value() const {
    std::string_view s = text;
    if (kind == Tok::String) {
        // N'ab' is five characters long: two go in front and three in all, which leaves ab. This
        // relies on the span holding both its quotes.
        s = s.substr(national ? 2 : 1, s.size() - (national ? 3 : 2));
        char quote = dquoted ? '"' : '\'';
        std::string r;
        r.reserve(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            r += s[i];
            // The first of a doubled quote is kept and the second skipped: it''s becomes it's.
            if (s[i] == quote && i + 1 < s.size() && s[i + 1] == quote) ++i;
        }
        return r;
    }
    if (kind == Tok::QIdent) {
        // Only the closing character is doubled inside a name: [a]]b] gives a]b, while an inner [
        // stands for itself.
        char close = s[0] == '[' ? ']' : '"';
        s = s.substr(1, s.size() - 2);
        std::string r;
        for (size_t i = 0; i < s.size(); ++i) {
            r += s[i];
            if (s[i] == close && i + 1 < s.size() && s[i + 1] == close) ++i;
        }
        return r;
    }
    return std::string(s);
}

// Whether the tokens from `set_at` (a SET) to the last one name QUOTED_IDENTIFIER among the options
// that the last one, ON or OFF, sets.
bool sets_quoted_identifier(const std::vector<Token>& t, size_t set_at) {
    bool named = false;
    for (size_t k = set_at + 1; k + 1 < t.size(); ++k) {
        if (t[k].op(",")) continue;
        // An assignment ends the search: in UPDATE t SET a = b FROM t JOIN u ON, the = returns
        // false, so that ON changes nothing.
        if (t[k].kind != Tok::Word) return false;
        named = named || t[k].is("quoted_identifier");
    }
    return named;
}

std::vector<Token> tokenize(std::string_view s, bool quoted_identifier) {
    std::vector<Token> out;
    out.reserve(s.size() / 4 + 4);
    size_t i = 0, n = s.size();
    auto add = [&](Tok k, size_t b, size_t e) { out.push_back(Token{k, s.substr(b, e - b), b, false}); };
    // The last SET whose option list the tokens since are still reading.
    size_t set_at = std::string::npos;
    // The end of a quoted text from j on, its closing character doubled inside it.
    auto closed = [&](size_t j, char close, const char* what) {
        for (;;) {
            if (j >= n) throw Unsupported(what);
            if (s[j] == close) {
                // A doubled closing character is stepped over as a pair, so its second half cannot
                // end the text.
                if (j + 1 < n && s[j + 1] == close) { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
    };
    while (i < n) {
        unsigned char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t depth = 1, j = i + 2;
            while (j < n && depth > 0) {
                if (s[j] == '/' && j + 1 < n && s[j + 1] == '*') { ++depth; j += 2; }
                else if (s[j] == '*' && j + 1 < n && s[j + 1] == '/') { --depth; j += 2; }
                else ++j;
            }
            if (depth > 0) throw Unsupported("unterminated comment");
            i = j;
            continue;
        }
        // Tested before words, or the N would become a word of its own.
        bool national = (c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'';
        if (c == '\'' || national) {
            size_t j = closed(i + (national ? 2 : 1), '\'', "unterminated string");
            add(Tok::String, i, j);
            out.back().national = national;
            i = j;
            continue;
        }
        if (c == '"' && !quoted_identifier) {
            size_t j = closed(i + 1, '"', "unterminated string");
            add(Tok::String, i, j);
            out.back().dquoted = true;
            i = j;
            continue;
        }
        if (c == '[' || c == '"') {
            size_t j = closed(i + 1, c == '[' ? ']' : '"', "unterminated quoted name");
            add(Tok::QIdent, i, j);
            i = j;
            continue;
        }
        if (c == '$') {
            // $tag$ ... $tag$ (tag may be empty); a lone '$' is an operator character.
            size_t j = i + 1;
            while (j < n && (word_start((unsigned char)s[j]) || digit((unsigned char)s[j])) && s[j] != '#') ++j;
            if (j < n && s[j] == '$') {
                // The tag includes both dollar signs, and the body ends at its next exact
                // occurrence. For $1 no second dollar follows, so it falls through to an operator
                // and a number.
                std::string_view tag = s.substr(i, j - i + 1);
                size_t end = s.find(tag, j + 1);
                if (end == std::string_view::npos) throw Unsupported("unterminated dollar-quoted body");
                add(Tok::Dollar, i, end + tag.size());
                i = end + tag.size();
                continue;
            }
        }
        if (word_start(c)) {
            size_t j = i + 1;
            while (j < n && word_char((unsigned char)s[j])) ++j;
            add(Tok::Word, i, j);
            i = j;
            const Token& w = out.back();
            if (w.is("set")) {
                set_at = out.size() - 1;
            } else if (set_at != std::string::npos && (w.is("on") || w.is("off"))) {
                if (sets_quoted_identifier(out, set_at)) quoted_identifier = w.is("on");
                // The first ON or OFF ends the option list, whether or not it changed the setting.
                set_at = std::string::npos;
            }
            continue;
        }
        if (digit(c) || (c == '.' && i + 1 < n && digit((unsigned char)s[i + 1]))) {
            size_t j = i;
            if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
                j += 2;
                while (j < n && std::isxdigit((unsigned char)s[j])) ++j;
            } else {
                while (j < n && digit((unsigned char)s[j])) ++j;
                if (j < n && s[j] == '.') {
                    ++j;
                    while (j < n && digit((unsigned char)s[j])) ++j;
                }
                // An exponent needs a digit: 1e-5 is one number, but 1em is the number 1 and the
                // word em.
                if (j < n && (s[j] == 'e' || s[j] == 'E') &&
                    ((j + 1 < n && digit((unsigned char)s[j + 1])) ||
                     (j + 2 < n && (s[j + 1] == '+' || s[j + 1] == '-') && digit((unsigned char)s[j + 2])))) {
                    j += 2;
                    while (j < n && digit((unsigned char)s[j])) ++j;
                }
            }
            add(Tok::Number, i, j);
            i = j;
            continue;
        }
        if (c == '?' && i + 1 < n && (word_start((unsigned char)s[i + 1]) && s[i + 1] != '#')) {
            size_t j = i + 1;
            while (j < n && (word_start((unsigned char)s[j]) || digit((unsigned char)s[j])) && s[j] != '#') ++j;
            // The span and its offset start after the question mark.
            add(Tok::Param, i + 1, j);
            i = j;
            continue;
        }
        if (c == '@') {
            size_t j = i + 1;
            if (j < n && s[j] == '@') ++j;
            size_t k = j;
            while (k < n && word_char((unsigned char)s[k])) ++k;
            if (k > j) {
                add(Tok::Var, i, k);
                i = k;
                continue;
            }
        }
        // Pairs not listed here come out as single characters: -> gives - and then >.
        static constexpr std::string_view two[] = {"<=", ">=", "<>", "!=", "!<", "!>", "::", "||", ":=", "=>", "+=", "-="};
        bool done = false;
        if (i + 1 < n)
            for (auto t : two)
                if (s[i] == t[0] && s[i + 1] == t[1]) {
                    add(Tok::Op, i, i + 2);
                    i += 2;
                    done = true;
                    break;
                }
        if (done) continue;
        add(Tok::Op, i, i + 1);
        ++i;
    }
    return out;
}

}  // namespace standin
