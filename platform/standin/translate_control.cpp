// Control flow and variables: IF, BEGIN ... END, transactions, DECLARE, SET and RAISERROR; the
// batch runner carries them out.
#include "platform/standin/translate_internal.h"

#include <cstdlib>

namespace standin::translation {

// BEGIN TRANSACTION, or a BEGIN ... END block of statements run in order.
void Translator::begin(size_t& i, size_t e, std::vector<Statement>& out) {
    if (kw(i + 1, "tran") || kw(i + 1, "transaction") || kw(i + 1, "distributed")) {
        // BEGIN DISTRIBUTED TRAN is three words and BEGIN TRAN two; i has to land just behind
        // them, where the optional name may stand.
        i += kw(i + 1, "distributed") ? 3 : 2;
        // A word that starts a statement is not taken for the transaction's name: of BEGIN TRAN
        // UPDATE .. the UPDATE stays for the next statement.
        if (i < e && t_[i].kind == Tok::Word && !start_keyword(t_[i]) && !t_[i].is("with")) ++i;  // name
        out.push_back(kind(Statement::Kind::Begin));
        return;
    }
    if (kw(i + 1, "try") || kw(i + 1, "catch")) unsupported("BEGIN TRY/CATCH");
    Statement blk = kind(Statement::Kind::Block);
    ++i;
    // statement() moves i past what it reads, so the inner statements use up their own tokens and
    // the END met here closes this block.
    while (i < e && !kw(i, "end")) {
        if (t_[i].op(";")) { ++i; continue; }
        statement(i, e, blk.body, false);
    }
    if (i >= e) unsupported("BEGIN without END");
    ++i;
    out.push_back(std::move(blk));
}

// COMMIT or ROLLBACK [TRAN[SACTION] | WORK] [name].
void Translator::end_transaction(size_t& i, size_t e, std::vector<Statement>& out) {
    bool commit = t_[i].is("commit");
    ++i;
    if (kw(i, "tran") || kw(i, "transaction") || kw(i, "work")) ++i;
    // The name is stepped over as in begin(): COMMIT followed by SELECT leaves the SELECT alone.
    if (i < e && t_[i].kind == Tok::Word && !start_keyword(t_[i])) ++i;
    out.push_back(kind(commit ? Statement::Kind::Commit : Statement::Kind::Rollback));
}

// One variable set from the expression of tokens [b, e): "SELECT <expr>", run by the batch runner.
Statement Translator::assign(const std::string& var, size_t b, size_t e) {
    // keep_when_empty stays false. A SELECT without FROM gives one row even when a subquery in the
    // expression finds nothing, so the variable then becomes null, as SET does in T-SQL.
    Statement a = kind(Statement::Kind::Assign);
    a.targets.push_back(var);
    Out o;
    o.put("SELECT");
    expr(b, e, o);
    a.sql = std::move(o.sql);
    a.params = std::move(o.params);
    return a;
}

// The condition of an IF has no closing mark, so it runs up to the first word outside parentheses
// that can start a statement: in IF @a = 1 SELECT 2 the condition is @a = 1. On return i stands
// behind the body and the ELSE part, if there is one.
void Translator::if_statement(size_t& i, size_t e, std::vector<Statement>& out) {
    Statement s = kind(Statement::Kind::If);
    size_t cb = i + 1, ce = cb;
    for (; ce < e; ++ce) {
        // Jumping to the closing parenthesis keeps the SELECT of a subquery from being taken for
        // the body.
        if (t_[ce].op("(")) { ce = pair_[ce]; continue; }
        if (t_[ce].kind == Tok::Word && start_keyword(t_[ce])) break;
    }
    if (ce == cb || ce >= e) unsupported("IF without a statement");
    Out o;
    size_t x = cb;
    bool negate = false;
    if (kw(x, "not") && kw(x + 1, "exists")) { negate = true; ++x; }
    // This form is used only when the EXISTS is the whole condition. NOT EXISTS (..) AND @a = 1
    // goes to the CASE form, which starts again at cb, so that its NOT stays in the text and
    // s.negate stays false.
    if (kw(x, "exists") && op(x + 1, "(") && pair_[x + 1] + 1 == ce) {
        o.put("SELECT EXISTS (");
        expr(x + 2, pair_[x + 1], o);
        o.put(")");
        s.negate = negate;
    } else {
        // CASE turns an unknown condition into 0: with @a null, IF @a = 1 runs the ELSE part, as
        // in T-SQL.
        o.put("SELECT CASE WHEN");
        expr(cb, ce, o);
        o.put("THEN 1 ELSE 0 END");
    }
    s.sql = std::move(o.sql);
    s.params = std::move(o.params);
    i = ce;
    statement(i, e, s.body, false);
    while (i < e && t_[i].op(";")) ++i;
    // Semicolons before ELSE have been skipped, so ELSE still joins its IF when the body ends with
    // one.
    if (kw(i, "else")) {
        ++i;
        statement(i, e, s.alt, false);
    }
    out.push_back(std::move(s));
}

// The variables of one DECLARE come out as one Declare, followed by an Assign for each initial
// value in the order written: DECLARE @a int = 1, @b int gives a Declare of both and an Assign of
// @a.
void Translator::declare(size_t b, size_t e, std::vector<Statement>& out) {
    Statement d = kind(Statement::Kind::Declare);
    std::vector<Statement> inits;
    for (auto [ib, ie] : split_commas(b + 1, e)) {
        if (t_[ib].kind != Tok::Var) unsupported("DECLARE of " + std::string(t_[ib].text));
        // Names are kept in lower case here and in set(), so @Id and @ID are one variable.
        std::string v = lower(t_[ib].text);
        size_t x = ib + 1;
        if (kw(x, "as")) ++x;
        if (kw(x, "table") || kw(x, "cursor")) unsupported("DECLARE ... " + lower(t_[x].text));
        TypeSpec ts = type_at(x, ie);
        if (ts.name == "text" || ts.name == "ntext" || ts.name == "image")
            throw Unsupported("The text, ntext, and image data types are invalid for local variables.");
        std::string pt = pg_type(ts);
        // Noted during translation, before the initial value is read, because set() refuses a
        // variable that is not in vars_.
        vars_[v] = pt;
        d.targets.push_back(v);
        d.types.push_back(pt);
        if (op(x, "=")) {
            inits.push_back(assign(v, x + 1, ie));
        } else if (x != ie) {
            unsupported("DECLARE clause " + word_at(x));
        }
    }
    out.push_back(std::move(d));
    for (auto& s : inits) out.push_back(std::move(s));
}

void Translator::set(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (i < e && t_[i].kind == Tok::Var && op(i + 1, "=")) {
        std::string v = lower(t_[i].text);
        if (!vars_.count(v)) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[i].text) + "\".");
        out.push_back(assign(v, i + 2, e));
        return;
    }
    if (kw(i, "identity_insert")) {
        size_t x = i + 1;
        std::string table = object_name(x, e);
        if (kw(x, "off")) {
            // The identity goes on after the highest value inserted; SQL Server returns nothing here.
            push(out, "SELECT compat.identity_sync(" + literal(table) + ")");
            out.back().quiet = true;
        } else {
            // ON needs no work: column_text() makes identity columns GENERATED BY DEFAULT, and
            // these take explicit values at all times.
            out.push_back(kind(Statement::Kind::NoOp));
        }
        return;
    }
    static constexpr std::string_view accepted[] = {
        "nocount", "ansi_nulls", "quoted_identifier", "ansi_warnings", "ansi_padding", "arithabort",
        "concat_null_yields_null", "xact_abort", "numeric_roundabort", "ansi_null_dflt_on", "implicit_transactions"};
    bool ok = i + 1 < e;
    // One SET may name several options before a single value: in SET ANSI_NULLS, QUOTED_IDENTIFIER
    // ON the last token is the value and the names before it must all be known.
    for (size_t x = i; x < e; ++x) {
        if (op(x, ",")) continue;
        if (x + 1 == e) {
            ok = ok && (kw(x, "on") || kw(x, "off"));
            break;
        }
        bool known = false;
        for (auto w : accepted)
            if (kw(x, w)) known = true;
        if (!known) { ok = false; break; }
    }
    if (!ok) unsupported("SET " + word_at(i));
    // OFF passes as a NoOp, but ON would change where transactions begin, so it cannot be ignored
    // like the others.
    if (kw(i, "implicit_transactions") && kw(e - 1, "on")) unsupported("SET IMPLICIT_TRANSACTIONS ON");
    // QUOTED_IDENTIFIER changes how the session's later text is read (the tokenizer has already
    // read the rest of this batch so); the other options change nothing here.
    for (size_t x = i; x + 1 < e; ++x)
        if (kw(x, "quoted_identifier")) {
            Statement q = kind(Statement::Kind::QuotedIdentifier);
            q.negate = kw(e - 1, "off");
            out.push_back(std::move(q));
            return;
        }
    out.push_back(kind(Statement::Kind::NoOp));
}

void Translator::raiserror(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (!op(i, "(")) unsupported("RAISERROR without arguments");
    auto args = split_commas(i + 1, pair_[i]);
    // The message has to be a string literal because its text is taken now, while translating, and
    // not when the batch runs.
    if (args.size() < 2 || t_[args[0].first].kind != Tok::String) unsupported("RAISERROR form");
    int severity = std::atoi(std::string(t_[args[1].first].text).c_str());
    // SQL Server treats severities from 11 up as errors and lower ones as messages: severity 16
    // gives a Raise that ends the batch, severity 10 a NoOp.
    Statement s = kind(severity >= 11 ? Statement::Kind::Raise : Statement::Kind::NoOp);
    s.sql = t_[args[0].first].value();
    (void)e;
    out.push_back(std::move(s));
}

}  // namespace standin::translation
