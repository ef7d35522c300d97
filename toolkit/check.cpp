#include "toolkit/check.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "toolkit/text.h"

namespace tk {

bool aa(Session& s, int result_code) { return aa(s, result_code, {}); }

bool aa(Session& s, int result_code, std::string_view secret) {
    if (result_code > 0) return false;
    std::string error = s.last_error();
    if (!secret.empty())
        for (size_t p = error.find(secret); p != std::string::npos; p = error.find(secret, p + 3))
            error.replace(p, secret.size(), "***");
    std::string text(kSqlErrorLead);
    text += '\r';
    text += error;
    s.console.flush();
    s.dialogs.sqlklaida(text);
    return true;
}

bool exec(Session& s, std::string_view statement, const db::Params& params, std::string_view cursor) {
    return aa(s, s.sqlexec(statement, params, cursor));
}

void exec_each(Session& s, std::string_view statement, std::string_view name, const std::vector<db::Value>& values,
               const db::Params& params, std::string_view cursor) {
    // So many that a batch's text stays short enough for the driver and the server to keep.
    constexpr size_t kPerBatch = 50;
    const std::string marker = "?" + std::string(name);
    for (size_t from = 0; from < values.size(); from += kPerBatch) {
        size_t to = std::min(values.size(), from + kPerBatch);
        std::string batch;
        db::Params bound = params;
        for (size_t i = from; i < to; ++i) {
            // The statement with its marker (not a longer name that begins like it) renamed.
            std::string own = std::string(name) + "_" + std::to_string(i - from);
            size_t pos = 0;
            for (size_t at; (at = statement.find(marker, pos)) != std::string_view::npos; pos = at + marker.size()) {
                size_t end = at + marker.size();
                bool whole = end >= statement.size() ||
                             !(std::isalnum(static_cast<unsigned char>(statement[end])) || statement[end] == '_');
                batch.append(statement.substr(pos, at - pos)).append(whole ? "?" + own : marker);
            }
            batch.append(statement.substr(pos)).append("\n");
            bound.emplace_back(own, values[i]);
        }
        bool done = to - from > 1 && s.sqlexec(batch, bound, cursor) > 0;
        s.close(cursor);
        if (done) continue;
        for (size_t i = from; i < to; ++i) {
            db::Params one = params;
            one.emplace_back(std::string(name), values[i]);
            exec(s, statement, one, cursor);
            s.close(cursor);
        }
    }
}

void use0(Session& s, std::string_view name) { s.close(name); }

void read_para(Session& s, std::string_view cursor) {
    s.para.clear();
    if (!exec(s, "SELECT * FROM para", {}, cursor))
        if (const db::ResultSet* r = s.rows(cursor); r && !r->empty())
            for (size_t c = 0; c < r->columns.size(); ++c) s.para[r->columns[c].name] = r->rows[0][c];
    use0(s, cursor);
}

Use1 use1(Session& s, std::string_view name) {
    std::string_view n = trim(name);
    size_t slash = n.find_last_of("\\/");
    std::string alias(slash == std::string_view::npos ? n : n.substr(slash + 1));
    if (size_t dot = alias.rfind('.'); dot != std::string::npos) alias.resize(dot);
    if (Cursor* c = s.cursor(alias)) {
        s.select(alias);
        return {true, c->tag};
    }
    Cursor c;
    c.data = dbf::Table::open(s.local_table_path(n), s.env.open_shared ? dbf::Open::Shared : dbf::Open::Exclusive,
                              std::chrono::seconds(s.env.lock_retry_seconds));
    s.put(alias, std::move(c));
    return {false, ""};
}

bool sqlklaida(Session& s, std::string_view text) { return s.dialogs.sqlklaida(text); }
bool taip(Session& s, std::string_view text) { return s.dialogs.taip(text); }
bool taipb(Session& s, std::string_view text) { return s.dialogs.taipb(text); }
bool taipne(Session& s, std::string_view text, int mode) { return s.dialogs.taipne(text, mode); }

}  // namespace tk
