// Queries and DML: SELECT (with TOP, INTO and variable assignment), INSERT, and UPDATE/DELETE with
// a FROM clause.
#include "platform/standin/translate_internal.h"

namespace standin::translation {

// A list that opens with `@v =` goes to select_assign, SELECT ... INTO becomes CREATE TABLE ...
// AS, and the rest is left whole to expr, which moves TOP and completes ORDER BY itself. The range
// [b, e) is one statement with its SELECT at b.
void Translator::select(size_t b, size_t e, std::vector<Statement>& out) {
    size_t j = b + 1;
    if (kw(j, "distinct") || kw(j, "all")) ++j;
    size_t top_b = npos, top_e = npos;  // TOP n or TOP (n) before the select list
    if (kw(j, "top") && j + 1 < e) {
        top_b = j + 1;
        // `TOP (5)` spans the whole parenthesis, `TOP 5` a single token. The range serves only the
        // assigning form; otherwise expr meets TOP again inside [b, e).
        top_e = op(top_b, "(") ? pair_[top_b] + 1 : top_b + 1;
    }
    size_t list = top_b == npos ? j : top_e;
    // The second character rules out `@@` names, so a list that begins with `@@x = 1` is not taken
    // for an assignment.
    if (list < e && t_[list].kind == Tok::Var && op(list + 1, "=") && t_[list].text[1] != '@')
        return select_assign(list, e, out, top_b, top_e);
    size_t from = find_kw(b, e, "from");
    size_t into = find_kw(b, from == npos ? e : from, "into");
    Out o;
    if (into != npos) {
        size_t n = into + 1;
        std::string name = object_name(n, e);
        // object_name has moved n past the name, so n - 1 is its last part: `Tmp` in `dbo.Tmp`.
        note_name('t', t_[n - 1]);
        o.put(name[0] == '#' ? "CREATE TEMP TABLE" : "CREATE TABLE");
        o.put(emit_name(name));
        o.put("AS");
        // The range [into, n) is left out of the text: `SELECT a INTO #tmp FROM t` gives `SELECT a
        // FROM t` after the AS.
        expr(b, e, o, into, n);
        if (name[0] != '#') o.sql += names_comment();
        push(out, o);
        note_longs(out);
        return;
    }
    expr(b, e, o);
    push(out, o);
}

// SELECT [TOP n] @v = expr, ... [FROM ...]: the variables take the last row's values, and keep
// theirs when there is no row.
void Translator::select_assign(size_t j, size_t e, std::vector<Statement>& out, size_t top_b, size_t top_e) {
    Statement s = kind(Statement::Kind::Assign);
    s.keep_when_empty = true;
    size_t from = find_kw(j, e, "from");
    size_t list_end = from == npos ? e : from;
    // The nearest clause ends the list, for it can end without a FROM, as in `SELECT @v = 1 WHERE
    // @w = 2`.
    for (size_t x : {find_kw(j, e, "where"), find_kw(j, e, "order"), find_kw(j, e, "group")})
        if (x != npos && x < list_end) list_end = x;
    Out o;
    o.put("SELECT");
    bool first = true;
    for (auto [ib, ie] : split_commas(j, list_end)) {
        if (!(t_[ib].kind == Tok::Var && op(ib + 1, "="))) unsupported("a SELECT that both assigns variables and returns rows");
        std::string v = lower(t_[ib].text);
        if (!vars_.count(v)) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[ib].text) + "\".");
        // Targets and output columns are added in step, so the first target belongs to the first
        // column. Variables are keyed in lower case.
        s.targets.push_back(v);
        if (!first) o.put(",");
        first = false;
        expr(ib + 2, ie, o);
    }
    if (list_end < e) expr(list_end, e, o);
    // PostgreSQL takes LIMIT after ORDER BY, so it is put last; its parameters then come last too,
    // in the order of the markers in the text.
    if (top_b != npos) {
        o.put("LIMIT");
        expr(top_b, top_e, o);
    }
    s.sql = std::move(o.sql);
    s.params = std::move(o.params);
    out.push_back(std::move(s));
}

void Translator::insert(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (kw(i, "into")) ++i;
    if (kw(i, "top")) unsupported("INSERT TOP");
    Out o;
    o.put("INSERT INTO");
    std::string table = object_name(i, e);
    o.put(emit_name(table));
    // The offset just behind the table name: 13 for `INSERT INTO t`. It stays right only while
    // nothing is changed in front of it.
    size_t insert_at = o.sql.size();
    bool listed = false;
    if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
    // A parenthesis with SELECT in it is the source of the rows, not a column list.
    if (op(i, "(") && !kw(i + 1, "select")) {
        listed = true;
        size_t c = pair_[i];
        o.put("(");
        bool first = true;
        for (auto [cb, ce] : split_commas(i + 1, c)) {
            if (ce != cb + 1 || !name_token(cb)) unsupported("column list of INSERT");
            if (!first) o.put(",");
            first = false;
            o.put(emit_name(stored(t_[cb])));
        }
        o.put(")");
        i = c + 1;
    }
    if (kw(i, "exec") || kw(i, "execute")) unsupported("INSERT ... EXEC");
    if (kw(i, "default") && kw(i + 1, "values")) {
        o.put("DEFAULT VALUES");
        listed = true;
        i += 2;
    }
    if (i < e) expr(i, e, o);
    push(out, o);
    // Without a column list the statement carries its table and the offset where a list would go.
    // DEFAULT VALUES counts as listed, since it has no values to match with columns.
    if (!listed) {
        out.back().insert_table = table;
        out.back().insert_at = insert_at;
    }
}

// FROM clause sources.
std::vector<Src> Translator::from_sources(size_t b, size_t e) {
    std::vector<Src> r;
    size_t i = b;
    std::string join = ",";
    while (i < e) {
        Src s;
        s.join = join;
        // [s.b, s.e) holds the source with alias and hints but not its ON, so that from_rewrite
        // can emit the two apart. `t JOIN u ON u.id = t.id` gives t with join "," and u with join
        // "inner" and the condition.
        s.b = i;
        if (op(i, "(")) {
            s.derived = true;
            i = pair_[i] + 1;
        } else {
            s.name = object_name(i, e);
            if (op(i, "(")) unsupported("table-valued function in UPDATE/DELETE ... FROM");
        }
        // Called before and after the alias, as hints stand in both places: `t (nolock) x` and `t
        // x WITH (NOLOCK)`. Without WITH, the first word must be a known hint.
        auto skip_hint = [&] {
            if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
            else if (op(i, "(") && i + 1 < e && hint_word(t_[i + 1])) i = pair_[i] + 1;
        };
        skip_hint();
        if (kw(i, "as")) ++i;
        if (i < e && name_token(i) && !(t_[i].kind == Tok::Word && (paren_keyword(t_[i]) || t_[i].is("inner") ||
                                                                  t_[i].is("left") || t_[i].is("right") ||
                                                                  t_[i].is("full") || t_[i].is("cross"))))
            s.alias = stored(t_[i++]);
        skip_hint();
        s.e = i;
        if (kw(i, "on")) {
            s.on_b = ++i;
            for (; i < e; ++i) {
                // Jumping to the closing parenthesis keeps commas and joins inside calls and
                // subqueries from ending the condition.
                if (t_[i].op("(")) { i = pair_[i]; continue; }
                if (t_[i].op(",") || kw(i, "join") || kw(i, "inner") || kw(i, "left") || kw(i, "right") ||
                    kw(i, "full") || kw(i, "cross"))
                    break;
            }
            s.on_e = i;
        }
        r.push_back(s);
        if (i >= e) break;
        if (op(i, ",")) { join = ","; ++i; continue; }
        // The word kept describes the join of the next source: a bare JOIN is "inner", LEFT OUTER
        // JOIN is "left". The loop below then skips to the JOIN itself.
        join = kw(i, "join") ? "inner" : lower(t_[i].text);
        if (kw(i, "cross") && kw(i + 1, "apply")) unsupported("CROSS APPLY");
        while (i < e && !kw(i, "join")) ++i;
        ++i;
    }
    return r;
}

// UPDATE/DELETE with a FROM clause that names the target: the target is taken out of the join and
// the join conditions move to WHERE (inner joins), or the target is matched by row (outer joins).
void Translator::from_rewrite(const std::string& target, size_t fb, size_t fe, size_t wb, size_t we, Out& o,
                              const std::string& from_word, std::string& head) {
    auto srcs = from_sources(fb, fe);
    int ti = -1;
    // An alias goes before a table name: in `UPDATE x ... FROM prekes x` the target is the row
    // source called x. Only when this finds nothing is a table matched by name although it has an
    // alias.
    for (size_t k = 0; k < srcs.size(); ++k)
        if (srcs[k].alias == target || (srcs[k].alias.empty() && srcs[k].name == target)) { ti = int(k); break; }
    if (ti < 0)
        for (size_t k = 0; k < srcs.size(); ++k)
            if (srcs[k].name == target) { ti = int(k); break; }
    bool outer = false;
    // CROSS JOIN counts here too, so it also takes the way by ctid.
    for (auto& s : srcs)
        if (s.join != "," && s.join != "inner") outer = true;
    // The FROM does not name the target, which PostgreSQL joins to it by itself, so the clause
    // stays as written.
    if (ti < 0) {
        head = emit_name(target);
        o.put(from_word);
        expr(fb, fe, o);
        if (wb < we) {
            o.put("WHERE");
            expr(wb, we, o);
        }
        return;
    }
    const Src& t = srcs[ti];
    if (t.derived) unsupported("UPDATE/DELETE of a derived table");
    if (outer) {
        std::string ref = t.alias.empty() ? t.name : t.alias;
        head = emit_name(t.name) + " AS compat_target";
        o.put(from_word);
        expr(fb, fe, o);
        // An outer join cannot be taken apart into WHERE conditions, so the FROM keeps the target
        // and a second reference to the table is tied to it by ctid, the row's physical place.
        // Rows where the join filled the target with nulls have a null ctid and change nothing.
        o.put("WHERE compat_target.ctid = " + emit_name(ref) + ".ctid");
        if (wb < we) {
            o.put("AND (");
            expr(wb, we, o);
            o.put(")");
        }
        return;
    }
    head = emit_name(t.name) + (t.alias.empty() ? "" : " AS " + emit_name(t.alias));
    bool any = false;
    for (size_t k = 0; k < srcs.size(); ++k) {
        // Left in the list, the target would be joined to itself as a second table. When it is the
        // only source, no FROM or USING is written.
        if (int(k) == ti) continue;
        o.put(any ? "," : from_word);
        any = true;
        expr(srcs[k].b, srcs[k].e, o);
    }
    bool where = false;
    // Conditions are gathered from all sources, the target's own too, as the target may stand on
    // either side of a JOIN. The parentheses keep an OR inside one condition from reaching over
    // the AND.
    for (auto& s : srcs) {
        if (s.on_b == s.on_e) continue;
        o.put(where ? "AND (" : "WHERE (");
        where = true;
        expr(s.on_b, s.on_e, o);
        o.put(")");
    }
    if (wb < we) {
        o.put(where ? "AND (" : "WHERE (");
        expr(wb, we, o);
        o.put(")");
    }
}

void Translator::update(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (kw(i, "top")) unsupported("UPDATE TOP");
    std::string target = object_name(i, e);
    if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
    if (!kw(i, "set")) unsupported("UPDATE without SET");
    size_t sb = i + 1;
    size_t from = find_kw(sb, e, "from");
    size_t where = find_kw(from == npos ? sb : from, e, "where");
    // The assignments end at FROM, else at WHERE, else at the end. `UPDATE t SET` leaves sb equal
    // to se and is refused.
    size_t se = from != npos ? from : (where != npos ? where : e);
    Out sets;
    bool first = true;
    if (sb >= se) unsupported("UPDATE without assignments");
    for (auto [ab, ae] : split_commas(sb, se)) {
        size_t eq = ab;
        while (eq < ae && !t_[eq].op("=")) ++eq;
        if (eq >= ae || eq == ab || !name_token(eq - 1)) unsupported("SET clause of UPDATE");
        if (t_[ab].kind == Tok::Var) unsupported("variable assignment in UPDATE");
        if (!first) sets.put(",");
        first = false;
        // The token before the `=` is the bare column: `t.a = u.b` gives `a`, because PostgreSQL
        // allows no table name in front of a SET column.
        sets.put(emit_name(stored(t_[eq - 1])));
        sets.put("=");
        expr(eq + 1, ae, sets);
    }
    Out o;
    std::string head = emit_name(target);
    // Kept apart from the assignments because from_rewrite may change head, which is written
    // first. The parts are then appended in text order, so the parameters match their markers.
    Out rest;
    if (from != npos) {
        from_rewrite(target, from + 1, where == npos ? e : where, where == npos ? e : where + 1, e, rest, "FROM",
                     head);
    } else if (where != npos) {
        rest.put("WHERE");
        expr(where + 1, e, rest);
    }
    o.put("UPDATE " + head + " SET");
    append(o, sets);
    append(o, rest);
    push(out, o);
}

void Translator::del(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (kw(i, "top")) unsupported("DELETE TOP");
    if (kw(i, "from")) ++i;
    std::string target = object_name(i, e);
    if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
    // The first FROM was optional and is already passed; one here is the joining clause, as in
    // `DELETE t FROM t JOIN u ...`, which PostgreSQL writes with USING.
    size_t from = kw(i, "from") ? i : npos;
    size_t where = find_kw(from == npos ? i : from, e, "where");
    Out o, rest;
    std::string head = emit_name(target);
    if (from != npos) {
        from_rewrite(target, from + 1, where == npos ? e : where, where == npos ? e : where + 1, e, rest, "USING",
                     head);
    } else {
        if (where != npos) {
            rest.put("WHERE");
            expr(where + 1, e, rest);
        } else if (i < e) {
            // Refused, since dropping an unknown clause would delete every row.
            unsupported("DELETE clause " + word_at(i));
        }
    }
    o.put("DELETE FROM " + head);
    append(o, rest);
    push(out, o);
}

// TRUNCATE TABLE: SQL Server starts the identity again from its seed.
void Translator::truncate(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (kw(i, "table")) ++i;
    std::string n = object_name(i, e);
    // PostgreSQL's TRUNCATE lets the identity sequences run on unless told otherwise.
    push(out, "TRUNCATE TABLE " + emit_name(n) + " RESTART IDENTITY");
}

}  // namespace standin::translation
