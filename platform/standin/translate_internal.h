#pragma once
// The translator's own declarations, shared by its files: one file per statement family
// (translate.cpp the splitter and dispatch, translate_query.cpp queries and DML, translate_ddl.cpp
// DDL, translate_control.cpp control flow and variables, translate_expr.cpp expressions and calls).
// It works on the token list of the batch by index ranges [b, e); parentheses are paired once up
// front so that every clause can be skipped as a unit.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/standin/tokenizer.h"
#include "platform/standin/translate.h"

namespace standin::translation {

constexpr size_t npos = size_t(-1);

inline std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

inline std::string literal(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

bool simple_name(std::string_view s);
// Words after which a parenthesis opens a clause, not a function call.
bool paren_keyword(const Token& t);
bool start_keyword(const Token& t);
bool object_kind(const Token& t);
// Hints such as WITH (NOLOCK): they change locking only, which the stand-in does not copy.
bool hint_word(const Token& t);

struct Out {
    std::string sql;
    std::vector<std::string> params;

    void put(std::string_view s) {
        if (s.empty()) return;
        if (!sql.empty()) {
            char last = sql.back();
            char first = s[0];
            bool glue = last == '(' || last == '.' || last == ' ' || first == ')' || first == ',' || first == '.';
            if (!glue) sql += ' ';
        }
        sql += s;
    }
    void marker(std::string name) {
        put("?");
        sql += kMarkerType;
        params.push_back(std::move(name));
    }
};

struct TypeSpec {
    std::string name;               // lower case T-SQL name
    std::vector<std::string> args;  // lower case: numbers or "max"
};

struct Src {  // one table source of a FROM clause
    size_t b = 0, e = 0;        // the source with its alias and hints
    std::string name, alias;    // stored names
    std::string join = ",";     // "," "inner" "left" "right" "full" "cross"
    size_t on_b = 0, on_e = 0;  // ON condition
    bool derived = false;
};

struct Like {
    size_t lb, op, neg, re, esc;
};

class Translator {
public:
    Translator(std::string_view src, bool quoted_identifier);
    std::vector<Statement> run();

private:
    std::string_view src_;
    std::vector<Token> t_;
    std::vector<size_t> pair_;
    std::map<std::string, std::string> vars_;                 // declared variables and their types
    std::vector<std::pair<std::string, std::string>> longs_;  // long names met in the statement
    // The names the statement defines as written, for the catalogue (compat.written_names): items
    // "<role>=<name>", the columns' ones of the table `names_on_`.
    std::vector<std::string> names_;
    std::string names_on_;
    // Set while translating DDL and CALL arguments, where PostgreSQL takes no subquery.
    bool no_subqueries_ = false;

    // ---- tokens, names and output, used by every family
    bool kw(size_t i, std::string_view w) const { return i < t_.size() && t_[i].is(w); }
    bool op(size_t i, std::string_view o) const { return i < t_.size() && t_[i].op(o); }
    [[noreturn]] void unsupported(const std::string& what) const { throw Unsupported("not supported by the stand-in: " + what); }
    std::string word_at(size_t i) const { return i < t_.size() ? std::string(t_[i].text) : std::string("end of batch"); }
    static std::string quoted(const std::string& stored_name) {
        if (simple_name(stored_name)) return stored_name;
        std::string r = "\"";
        for (char c : stored_name) {
            r += c;
            if (c == '"') r += '"';
        }
        return r + "\"";
    }
    bool is_dbo(size_t i) const {
        return i + 1 < t_.size() && t_[i + 1].op(".") &&
               ((t_[i].kind == Tok::Word && t_[i].is("dbo")) || (t_[i].kind == Tok::QIdent && lower(t_[i].value()) == "dbo"));
    }
    bool name_token(size_t i) const { return i < t_.size() && (t_[i].kind == Tok::Word || t_[i].kind == Tok::QIdent); }
    // A name as written (brackets undone, letter case kept).
    static std::string written(const Token& t) { return t.kind == Tok::QIdent ? t.value() : std::string(t.text); }
    // As written where the compat procedures take it so (they look names up in lower case), the
    // stored form where that is the internal one of a long name.
    static std::string given(const Token& t) {
        std::string w = written(t);
        return pg_name(w) == lower(w) ? w : pg_name(w);
    }
    // A name in the emitted text: temp tables (#t) and other unusual names are quoted.
    static std::string emit_name(const std::string& s) { return quoted(s); }
    bool is_tsql_routine(size_t i) const {
        return kw(i, "proc") || kw(i, "procedure") || kw(i, "function") || kw(i, "trigger");
    }
    static Statement kind(Statement::Kind k) {
        Statement s;
        s.kind = k;
        return s;
    }
    void push(std::vector<Statement>& out, std::string sql, std::vector<std::string> params = {}) {
        Statement s;
        s.sql = std::move(sql);
        s.params = std::move(params);
        out.push_back(std::move(s));
    }
    void push(std::vector<Statement>& out, Out& o) { push(out, std::move(o.sql), std::move(o.params)); }
    static void append(Out& o, Out& part) {
        o.put(part.sql);
        for (auto& p : part.params) o.params.push_back(p);
    }
    static std::string coll_name(const std::string& pg) {  // compat."X" -> X
        return pg.substr(8, pg.size() - 9);
    }

    // ---- splitting and dispatch (translate.cpp)
    size_t find_kw(size_t b, size_t e, std::string_view w) const;
    std::vector<std::pair<size_t, size_t>> split_commas(size_t b, size_t e) const;
    std::string stored(const Token& t);
    std::string object_name(size_t& i, size_t e);
    size_t scan_end(size_t b, size_t e) const;
    size_t pg_form_end(size_t b, size_t e) const;
    Statement passthrough(size_t b, size_t e) const;
    void statement(size_t& i, size_t e, std::vector<Statement>& out, bool first_in_batch);
    void note_longs(std::vector<Statement>& out);
    void simple(size_t b, size_t e, std::vector<Statement>& out, bool first_in_batch);
    // The catalogue's note of the names as written (see names_).
    void note_name(char role, const Token& t);
    void note_column_item(char role, const std::string& column, const std::string& value);
    std::string names_comment() const;

    // ---- queries and DML (translate_query.cpp)
    void select(size_t b, size_t e, std::vector<Statement>& out);
    size_t order_by_at(size_t b, size_t e) const;
    void order_by(size_t b, size_t e, Out& o);
    void select_assign(size_t j, size_t e, std::vector<Statement>& out, size_t top_b, size_t top_e);
    void insert(size_t b, size_t e, std::vector<Statement>& out);
    std::vector<Src> from_sources(size_t b, size_t e);
    void from_rewrite(const std::string& target, size_t fb, size_t fe, size_t wb, size_t we, Out& o,
                      const std::string& from_word, std::string& head);
    void update(size_t b, size_t e, std::vector<Statement>& out);
    void del(size_t b, size_t e, std::vector<Statement>& out);
    void truncate(size_t b, size_t e, std::vector<Statement>& out);

    // ---- DDL (translate_ddl.cpp)
    struct Note {
        std::string index;
        bool clustered;
        std::vector<std::string> cols;  // an unnamed unique key's columns, by which its index is found
    };
    struct Cons {
        std::string name;             // stored
        size_t name_tok = npos;       // the name's token, when given
        std::pair<size_t, size_t> range;
    };
    struct ColDef {
        std::string name;
        size_t name_tok = npos;
        bool text = false, identity = false, with_values = false;
        int null = -1;  // -1 not said, 0 NULL, 1 NOT NULL
        std::string type, coll, seed = "1", inc = "1", def_name;  // def_name: as written
        std::string declared;  // the T-SQL type name when PostgreSQL's type shows another (decimal, nvarchar)
        size_t def_b = 0, def_e = 0;
        std::vector<Cons> cons;  // inline constraints
    };
    TypeSpec type_at(size_t& i, size_t e);
    std::string pg_type(const TypeSpec& ts, bool* text = nullptr);
    std::string collation(size_t i);
    void create(size_t b, size_t e, std::vector<Statement>& out);
    void create_view(size_t i, size_t e, std::vector<Statement>& out, bool or_replace);
    size_t skip_storage(size_t i, size_t e) const;
    std::string column_list(size_t b, size_t e, std::vector<std::string>* names = nullptr,
                            std::vector<bool>* desc = nullptr);
    void table_constraint(size_t i, size_t e, const std::string& name, bool nocheck, Out& o, std::vector<Note>& notes,
                          const std::string& table);
    size_t references(size_t i, size_t e, Out& o);
    bool coldef_word(size_t i) const;
    ColDef coldef(size_t i, size_t e);
    void column_text(const ColDef& c, Out& o, std::vector<Note>& notes, const std::string& table);
    void note_column(const ColDef& c);
    Statement note_default(const std::string& table, const std::string& col, const std::string& name,
                           bool check_free = false);
    Statement note_index(const std::string& table, const Note& n);
    static std::string declared_type(const TypeSpec& ts);
    std::string constraint_name(size_t i);
    bool constraint_start(size_t i) const;
    void create_table(size_t i, size_t e, std::vector<Statement>& out);
    void create_index(size_t i, size_t e, std::vector<Statement>& out, bool unique, bool clustered);
    void alter(size_t b, size_t e, std::vector<Statement>& out);
    void alter_login(size_t i, size_t e, std::vector<Statement>& out);
    size_t password_value(size_t i, Out& o);
    void alter_table(size_t i, size_t e, std::vector<Statement>& out);
    void drop(size_t b, size_t e, std::vector<Statement>& out);

    // ---- control flow and variables (translate_control.cpp)
    void begin(size_t& i, size_t e, std::vector<Statement>& out);
    void end_transaction(size_t& i, size_t e, std::vector<Statement>& out);
    Statement assign(const std::string& var, size_t b, size_t e);
    void if_statement(size_t& i, size_t e, std::vector<Statement>& out);
    void declare(size_t b, size_t e, std::vector<Statement>& out);
    void set(size_t b, size_t e, std::vector<Statement>& out);
    void raiserror(size_t b, size_t e, std::vector<Statement>& out);

    // ---- expressions and calls (translate_expr.cpp)
    void exec(size_t i, size_t e, std::vector<Statement>& out);
    bool like_stop(size_t i) const;
    bool like_left_stop(size_t i) const;
    std::vector<Like> find_likes(size_t b, size_t e) const;
    void expr(size_t b, size_t e, Out& o, size_t sb = npos, size_t se = npos);
    size_t unit(size_t i, size_t e, Out& o, Out* limit);
    bool hint_group(size_t p) const;
    size_t variable(size_t i, Out& o);
    size_t call(size_t i, Out& o, bool qualified);
    bool constant_args(const std::vector<std::pair<size_t, size_t>>& args) const;
    void routine_arg(const std::string& routine, const std::string& key, size_t b, size_t e, Out& o);
    void conversion(const TypeSpec& ts, size_t xb, size_t xe, size_t sb, size_t se, Out& o);
};

}  // namespace standin::translation
