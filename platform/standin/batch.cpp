// The batch runner: runs the translated statements one at a time, so that each commits on its own
// as on SQL Server, and carries the batch's control flow and variables itself (variables are bound
// as parameters, never spliced).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/standin/batch.h"
#include "platform/standin/translate.h"

namespace standin {

namespace {

// The cast the driver writes after the marker of a value it binds when it runs a statement directly
// (a number, a date or a time); written into the text, the statement reads the same prepared.
const char* marker_cast(const db::Value& v) {
    if (v.is_null()) return "";
    if (v.is<int64_t>()) return v.as<int64_t>() >= INT32_MIN && v.as<int64_t>() <= INT32_MAX ? "::int4" : "::int8";
    if (v.is<db::Decimal>()) return "::numeric";
    if (v.is<db::Date>()) return v.as<db::Date>().empty() ? "" : "::date";
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().empty() ? "" : "::timestamp";
    return "";
}

// Each marker's place (translate.h) takes the cast of the value bound to it.
void type_markers(std::string& sql, const std::vector<db::Value>& args) {
    size_t k = 0;
    for (size_t at = sql.find(kMarkerType); at != std::string::npos; at = sql.find(kMarkerType, at)) {
        std::string cast = k < args.size() ? marker_cast(args[k]) : "";
        ++k;
        sql.replace(at, 1, cast);
        at += cast.size();
    }
}

// The type names of PostgreSQL's messages as SQL Server names them.
std::string sql_server_type(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t == "compat.sqltext") return "text";
    if (t == "unknown" || t == "character varying" || t == "text") return "varchar";
    if (t == "character") return "char";
    if (t == "integer") return "int";
    if (t == "timestamp without time zone" || t == "compat.datetime") return "datetime";
    if (t.rfind("compat.", 0) == 0) return t.substr(7);
    return t;
}

// What SQL Server refuses on text, refused by the server here when the statement is planned (see
// compat.sqltext), in SQL Server's words.
std::string text_refusal(std::string e) {
    if (e.find("compat.sqltext") == std::string::npos) return e;
    auto replace_to_end = [&](size_t at, const std::string& words) {
        size_t end = e.find_first_of(";\n", at);
        e.replace(at, end == std::string::npos ? std::string::npos : end - at, words);
    };
    const std::string no_op = "operator does not exist: ";
    if (size_t at = e.find(no_op); at != std::string::npos) {
        size_t b = at + no_op.size(), end = e.find_first_of(";\n", b);
        std::string expr = e.substr(b, end == std::string::npos ? std::string::npos : end - b);
        static const std::pair<const char*, const char*> ops[] = {
            {" <> ", "not equal to"}, {" <= ", "less than or equal to"}, {" >= ", "greater than or equal to"},
            {" = ", "equal to"}, {" < ", "less than"}, {" > ", "greater than"}, {" + ", "add"}, {" - ", "subtract"}};
        for (auto [o, name] : ops) {
            size_t k = expr.find(o);
            if (k == std::string::npos) continue;
            replace_to_end(at, "The data types " + sql_server_type(expr.substr(0, k)) + " and " +
                                   sql_server_type(expr.substr(k + std::string(o).size())) + " are incompatible in the " +
                                   name + " operator.");
            return e;
        }
    }
    for (const char* what : {"could not identify an ordering operator for type compat.sqltext",
                             "could not identify an equality operator for type compat.sqltext"})
        if (size_t at = e.find(what); at != std::string::npos) {
            replace_to_end(at, "The text, ntext, and image data types cannot be compared or sorted, except when "
                               "using IS NULL or LIKE operator.");
            return e;
        }
    const std::string fn = "function ";
    for (size_t at = e.find(fn); at != std::string::npos; at = e.find(fn, at + 1)) {
        size_t open = e.find('(', at), close = e.find(") does not exist", at);
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::string name = e.substr(at + fn.size(), open - at - fn.size());
        if (name.rfind("compat.", 0) == 0) name = name.substr(7);
        std::string args = e.substr(open + 1, close - open - 1);
        int n = 1;
        for (size_t k = 0, next; k <= args.size(); k = next + 2, ++n) {
            next = args.find(", ", k);
            if (next == std::string::npos) next = args.size();
            if (args.substr(k, next - k) == "compat.sqltext") {
                replace_to_end(at, "Argument data type text is invalid for argument " + std::to_string(n) + " of " +
                                       name + " function.");
                return e;
            }
        }
    }
    return e;
}

class Runner {
public:
    Runner(Backend& backend, const db::Params& params, std::vector<db::ResultSet>* out)
        : backend_(backend), params_(params), out_(out) {}

    BatchOutcome outcome;

    // Gives false when the batch ends here (failure or RETURN).
    bool run(const std::vector<Statement>& list) {
        for (auto& s : list)
            if (!run(s)) return false;
        return true;
    }

private:
    Backend& backend_;
    const db::Params& params_;
    std::vector<db::ResultSet>* out_;
    std::map<std::string, db::Value> vars_;
    Backend::Routine missing_;

    bool fail(std::string text) {
        outcome.ok = false;
        outcome.error = text_refusal(std::move(text));
        return false;
    }

    bool bind(const Statement& s, std::vector<db::Value>& args) {
        args.reserve(s.params.size());
        for (auto& name : s.params) {
            if (name[0] == '\'') {  // a text of the statement, bound as a value
                args.emplace_back(name.substr(1));
                continue;
            }
            if (name[0] == '@') {
                auto it = vars_.find(name);
                if (it == vars_.end()) return fail("Must declare the scalar variable \"" + name + "\".");
                args.push_back(it->second);
                continue;
            }
            const db::Value* v = nullptr;
            for (auto& [n, value] : params_)
                if (n == name) { v = &value; break; }
            if (!v) return fail("no value for parameter ?" + name);
            args.push_back(*v);
        }
        return true;
    }

    // The routine of that name; null when the lookup failed (the batch ends), kind 0 when there is
    // none. Only routines found are kept: one made later, even on another connection, is found then.
    const Backend::Routine* routine(const std::string& name) {
        auto kept = backend_.routines.find(name);
        if (kept != backend_.routines.end()) return &kept->second;
        std::vector<db::ResultSet> got;
        std::string error;
        if (!backend_.run("SELECT * FROM compat.routine_params(?)", {db::Value(name)}, &got, &error)) {
            fail(error);
            return nullptr;
        }
        Backend::Routine r;
        for (const db::Row& row : got.empty() ? std::vector<db::Row>{} : got[0].rows) {
            r.kind = row[0].text()[0];
            r.single = row[1].integer() == 1;
            if (row[2].is_null()) continue;
            r.conversion[std::to_string(row[2].integer())] = row[4].text();
            if (!row[3].is_null()) r.conversion["=" + row[3].text()] = row[4].text();
        }
        if (!r.kind) {
            missing_ = r;
            return &missing_;
        }
        return &(backend_.routines[name] = std::move(r));
    }

    // Whether an argument's text is a bound value alone (its place and type marker), the `k`th of
    // the statement, whose value goes in as it is through the parameter's conversion: a text into a
    // text, and a whole number, a decimal or a time into a parameter of the type its marker casts it
    // to. Such a conversion is the identity, and a call is planned anew each time it runs, where
    // each conversion costs more than the rest of the argument.
    static bool passes_as_it_is(std::string_view arg, size_t k, const std::string& conversion,
                                const std::vector<db::Value>& args) {
        while (!arg.empty() && arg.front() == ' ') arg.remove_prefix(1);
        while (!arg.empty() && arg.back() == ' ') arg.remove_suffix(1);
        if (arg != std::string{'?', kMarkerType} || k >= args.size() || args[k].is_null()) return false;
        const db::Value& v = args[k];
        const std::string cast = marker_cast(v);
        if (conversion == "compat.to_text(%s)") return cast.empty() && v.is<std::string>();
        if (conversion == "compat.to_int(%s)") return cast == "::int4";
        if (conversion == "compat.to_bigint(%s)") return cast == "::int8";
        if (conversion == "CAST(compat.to_numeric(%s) AS numeric)") return cast == "::numeric";
        if (conversion == "compat.to_datetime(%s)") return cast == "::timestamp";
        return false;
    }

    // The statement's text with each marked argument of a routine call (translate.h) converted to
    // the type of its parameter. The marks are taken from the last: an argument's text then holds
    // no marks of its own any more, and its end is the first close after it.
    bool resolve(std::string& sql, const std::vector<db::Value>& args) {
        for (size_t open = sql.rfind(kArgOpen); open != std::string::npos;
             open = open == 0 ? std::string::npos : sql.rfind(kArgOpen, open - 1)) {
            size_t key = sql.find(kArgKey, open), text = sql.find(kArgText, key), close = sql.find(kArgClose, text);
            const Backend::Routine* r = routine(sql.substr(open + 1, key - open - 1));
            if (!r) return false;
            std::string arg = sql.substr(text + 1, close - text - 1);
            auto c = r->single ? r->conversion.find(sql.substr(key + 1, text - key - 1)) : r->conversion.end();
            // The markers before the argument count the values bound before its own.
            const size_t k = size_t(std::count(sql.begin(), sql.begin() + long(text) + 1, kMarkerType));
            if (c != r->conversion.end() && !passes_as_it_is(arg, k, c->second, args)) {
                size_t at = c->second.find("%s");
                if (at != std::string::npos) arg = c->second.substr(0, at) + arg + c->second.substr(at + 2);
            }
            sql.replace(open, close + 1 - open, arg);
        }
        return true;
    }

    // Runs sql for the runner's own use (conditions, assignments); rows land in *rows.
    bool query(std::string sql, const Statement& s, db::ResultSet* rows) {
        std::vector<db::Value> args;
        if (!bind(s, args) || !resolve(sql, args)) return false;
        type_markers(sql, args);
        std::vector<db::ResultSet> got;
        std::string error;
        if (!backend_.run(sql, args, &got, &error)) return fail(error);
        if (rows) *rows = got.empty() ? db::ResultSet{} : std::move(got.back());
        return true;
    }

    bool run(const Statement& s) {
        using K = Statement::Kind;
        switch (s.kind) {
            case K::Sql: {
                if (s.quiet) return query(s.sql, s, nullptr);
                std::vector<db::Value> args;
                if (!bind(s, args)) return false;
                std::string error;
                if (!s.insert_table.empty()) {
                    std::vector<db::ResultSet> got;
                    if (!backend_.run("SELECT compat.insert_columns(?)", {db::Value(s.insert_table)}, &got, &error))
                        return fail(error);
                    if (!got.empty() && !got[0].rows.empty() && !got[0].rows[0][0].is_null()) {
                        std::string sql = s.sql;
                        sql.insert(s.insert_at, " (" + got[0].rows[0][0].text() + ")");
                        Statement listed = s;
                        listed.sql = std::move(sql);
                        listed.insert_table.clear();
                        return run(listed);
                    }
                }
                std::string sql = s.sql;
                if (!resolve(sql, args)) return false;
                type_markers(sql, args);
                size_t before = out_ ? out_->size() : 0;
                bool ran = backend_.run(sql, args, out_, &error);
                if (s.changes_routines) backend_.routines.clear();
                if (!ran) return fail(error);
                if (out_) outcome.result_sets += int(out_->size() - before);
                return true;
            }
            case K::Exec: {
                const Backend::Routine* r = routine(s.proc);
                if (!r) return false;
                if (!r->kind) return fail("Could not find stored procedure '" + s.proc + "'.");
                Statement call = s;
                call.kind = K::Sql;
                call.sql = (r->kind == 'f' ? "SELECT * FROM " : "CALL ") + s.proc + s.sql;
                return run(call);
            }
            case K::If: {
                db::ResultSet r;
                if (!query(s.sql, s, &r)) return false;
                bool yes = false;
                if (!r.rows.empty() && !r.rows[0].empty()) {
                    const db::Value& v = r.rows[0][0];
                    yes = v.is<bool>() ? v.as<bool>() : v.integer() != 0;
                }
                if (s.negate) yes = !yes;
                return run(yes ? s.body : s.alt);
            }
            case K::Block: return run(s.body);
            case K::Attempt: {
                db::ResultSet r;
                if (!query(s.sql, s, &r)) return false;
                bool made = false;
                if (!r.rows.empty() && !r.rows[0].empty() && !r.rows[0][0].is_null()) {
                    const db::Value& v = r.rows[0][0];
                    made = v.is<bool>() ? v.as<bool>() : v.integer() != 0;
                }
                return made || run(s.body);
            }
            case K::Declare:
                for (auto& v : s.targets) vars_[v] = db::Value();
                return true;
            case K::Assign: {
                db::ResultSet r;
                if (!query(s.sql, s, &r)) return false;
                if (r.rows.empty()) {
                    if (!s.keep_when_empty)
                        for (auto& v : s.targets) vars_[v] = db::Value();
                    return true;
                }
                const db::Row& row = r.rows.back();  // SELECT @v = ... keeps the last row's values
                for (size_t k = 0; k < s.targets.size() && k < row.size(); ++k) vars_[s.targets[k]] = row[k];
                return true;
            }
            case K::Begin:
            case K::Commit:
            case K::Rollback: {
                std::string error;
                Backend::Tx op = s.kind == K::Begin ? Backend::Tx::Begin
                                 : s.kind == K::Commit ? Backend::Tx::Commit : Backend::Tx::Rollback;
                // A rollback may take back routines made since the transaction began.
                if (op == Backend::Tx::Rollback) backend_.routines.clear();
                if (!backend_.transaction(op, &error)) return fail(error);
                return true;
            }
            case K::QuotedIdentifier:
                backend_.quoted_identifier = !s.negate;
                return true;
            case K::Return: return false;
            case K::Raise: return fail(s.sql);
            case K::NoOp: return true;
        }
        return true;
    }
};

// A batch's translation depends on its text alone, and the same texts come again and again (the
// schema probes, the steps' queries): the translations of the texts seen last are kept, per thread.
// Long texts (scripts, routine bodies) are run once and not kept.
constexpr size_t kKeptTextLength = 4096;
constexpr size_t kKeptTranslations = 4096;

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::vector<Statement> translated(std::string_view tsql, bool quoted_identifier) {
    if (tsql.size() > kKeptTextLength) return translate(tsql, quoted_identifier);
    // The two readings of a text are kept apart.
    thread_local std::unordered_map<std::string, std::vector<Statement>, TextHash, std::equal_to<>> kept[2];
    auto& by_text = kept[quoted_identifier ? 1 : 0];
    if (auto it = by_text.find(tsql); it != by_text.end()) return it->second;
    std::vector<Statement> program = translate(tsql, quoted_identifier);
    if (by_text.size() >= kKeptTranslations) by_text.clear();
    by_text.emplace(std::string(tsql), program);
    return program;
}

}  // namespace

BatchOutcome run_batch(Backend& backend, std::string_view tsql, const db::Params& params,
                       std::vector<db::ResultSet>* out) {
    std::vector<Statement> program;
    try {
        program = translated(tsql, backend.quoted_identifier);
    } catch (const Unsupported& e) {
        return {false, e.what(), 0};
    }
    Runner r(backend, params, out);
    r.run(program);
    return r.outcome;
}

}  // namespace standin
