/*
 * Keeps the named cursors of one run in a map, tracks which one is current, and sends the
 * statements that fill them. `sqlexec` is the way in for query results: it tells the watches,
 * executes, closes the old cursor of that name, and stores the new result sets. A failure inside a
 * unit of work sets `unit.failed`, and from then on nothing is sent until that flag is cleared.
 * Lookups, `put`, `close` and `select` all trim the alias and ignore ASCII case, so they agree on
 * what a name means. The free functions find files whatever their letter case and supply the
 * default clock and id source.
 */
#include "toolkit/session.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <memory>
#include <random>
#include <system_error>

#include "toolkit/text.h"

namespace tk {

// Both sides are folded to lower case, so "Para" and "PARA" are one key. Bytes compare as
// unsigned, which puts non-ASCII letters after ASCII ones, with their case still distinct.
bool NameLess::operator()(std::string_view a, std::string_view b) const {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

// Only a pointer and two references are kept, so the connection, console and dialogs must outlive
// the session.
Session::Session(db::Connection* connection, ui::Console& con, ui::Dialogs& dlg)
    : ss(connection), console(con), dialogs(dlg), clock(workstation_now), unique_id(make_unique_id_source()) {}

void Session::say(std::string_view text) {
    if (env.console) console.line(text);
}

int Session::sqlexec(std::string_view statement, const db::Params& params, std::string_view cursor_name) {
    std::vector<db::ResultSet> results;
    int code = -1;
    if (unit.failed) {
        // The unit ends at its first failure: what it would send now would only be undone.
        close(cursor_name);
        last_error_ = "the unit of work ended at an earlier failure";
        return kNotSent;
    }
    if (!ss) {
        last_error_ = "Nėra ryšio su duomenų baze";
    } else {
        // Watches hear of a statement even if it then fails, but not of one held back by a failed
        // unit or a missing connection.
        for (const auto& [name, watch] : watches) watch->sent(statement, params);
        try {
            code = ss->execute(statement, params, &results);
            last_error_ = code > 0 ? std::string() : ss->last_error();
        } catch (const db::ConnectionLost&) {
            // Nothing further can run: the program ends with this, not with one error per statement.
            throw;
        } catch (const std::exception& e) {
            // A statement the layer refuses is a failed statement like any other, shown by `aa`.
            code = -1;
            last_error_ = e.what();
        }
    }
    if (after_statement) after_statement();
    // Copied first because the name may be a view of `current()`, which `close` clears while the
    // loop below still needs the name.
    std::string base(cursor_name);
    // Nothing of an earlier query under this name may pass for the answer of this one, also when
    // this one failed or gave no rows at all.
    close(base);
    // With depth 1 and `tolerated` 0, a code of -1 marks the unit failed and the next call returns
    // -2; with `tolerated` 1 the unit carries on. A code of 0 counts as a failure too.
    if (code <= 0 && unit.depth > 0 && unit.tolerated == 0) unit.failed = true;
    if (code <= 0) return code;
    // Three result sets under "c" become "c", "c1" and "c2". A success without result sets leaves
    // "c" closed.
    for (size_t i = 0; i < results.size(); ++i) {
        std::string alias = i == 0 ? base : base + std::to_string(i);
        Cursor c;
        c.data = std::move(results[i]);
        if (i == 0)
            put(alias, std::move(c));
        else
            cursors_.insert_or_assign(alias, std::move(c));
    }
    return code;
}

bool Session::is_open(std::string_view alias) const { return cursors_.find(trim(alias)) != cursors_.end(); }

// Map nodes do not move, so the pointer survives changes to other names. It dangles once `close`,
// or `sqlexec` under this name, erases the entry.
Cursor* Session::cursor(std::string_view alias) {
    auto it = cursors_.find(trim(alias));
    return it == cursors_.end() ? nullptr : &it->second;
}

const Cursor* Session::cursor(std::string_view alias) const {
    auto it = cursors_.find(trim(alias));
    return it == cursors_.end() ? nullptr : &it->second;
}

const db::ResultSet* Session::rows(std::string_view alias) const {
    const Cursor* c = cursor(alias);
    return c ? c->rows() : nullptr;
}

// An unknown column gives the same null as a missing cursor or row, so a caller cannot tell these
// apart.
db::Value Session::first(std::string_view alias, std::string_view column) const {
    const db::ResultSet* r = rows(alias);
    if (!r || r->empty()) return {};
    int i = r->index(column);
    if (i < 0) return {};
    return r->rows[0][size_t(i)];
}

Cursor& Session::put(std::string alias, Cursor c) {
    std::string key(trim(alias));
    // Replacing keeps the stored key: "KAINA" put over "Kaina" stays "Kaina", and `current_` takes
    // that spelling.
    auto [it, inserted] = cursors_.insert_or_assign(key, std::move(c));
    (void)inserted;
    current_ = it->first;
    return it->second;
}

void Session::close(std::string_view alias) {
    auto it = cursors_.find(trim(alias));
    if (it == cursors_.end()) return;
    // Must come before the erase, which destroys the key being compared.
    if (iequal(it->first, current_)) current_.clear();
    cursors_.erase(it);
}

void Session::close_all() {
    cursors_.clear();
    current_.clear();
}

bool Session::select(std::string_view alias) {
    if (trim(alias).empty()) {
        current_.clear();
        return true;
    }
    auto it = cursors_.find(trim(alias));
    // A failed select leaves the previous cursor current.
    if (it == cursors_.end()) return false;
    current_ = it->first;
    return true;
}

std::vector<std::string> Session::aliases() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : cursors_) out.push_back(name);
    return out;
}

std::filesystem::path Session::local_table_path(std::string_view name) const {
    std::string n(trim(name));
    // Only the part after the last separator decides on the extension: "v1.2\kainos" still gets
    // ".dbf" although its folder has a dot.
    std::string file_part = n.substr(n.find_last_of("\\/") == std::string::npos ? 0 : n.find_last_of("\\/") + 1);
    if (file_part.find('.') == std::string::npos) n += ".dbf";
    return resolve_under(workdir, n);
}

std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ec;
    std::filesystem::path exact = folder / std::string(name);
    if (std::filesystem::exists(exact, ec)) return exact;
    // The error-code overloads keep an unreadable or missing folder from throwing; the loop just
    // ends. Among several names differing only in case, the first in directory order wins.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (iequal(it->path().filename().string(), name)) return it->path();
    return std::nullopt;
}

std::filesystem::path resolve_under(const std::filesystem::path& base, std::string_view relative) {
    std::filesystem::path p = base;
    size_t i = 0;
    while (i <= relative.size()) {
        size_t j = relative.find_first_of("\\/", i);
        if (j == std::string_view::npos) j = relative.size();
        std::string_view part = relative.substr(i, j - i);
        // Empty parts are skipped, so "\sql\\a.sql" resolves like "sql\a.sql".
        if (!part.empty() && part != ".") {
            auto found = find_entry(p, part);
            p = found ? *found : p / std::string(part);
        }
        i = j + 1;
    }
    return p;
}

std::function<std::string()> make_unique_id_source() {
    // 36^9 ids; stepping by a number prime to 36 visits every one of them before any repeats, so a
    // source never gives the same id twice, and a random start keeps runs apart.
    constexpr uint64_t kSpace = 101559956668416ULL;  // 36^9
    constexpr uint64_t kStep = 48271ULL * 1000003ULL;  // odd, not a multiple of 3
    std::random_device rd;
    uint64_t seed = (uint64_t(rd()) << 32 ^ uint64_t(rd()) ^
                     uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())) % kSpace;
    // Shared, so that copies of the returned function continue one sequence instead of repeating
    // each other's ids.
    auto state = std::make_shared<uint64_t>(seed);
    return [state]() {
        static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        *state = (*state + kStep) % kSpace;
        uint64_t v = *state;
        std::string id(10, '_');
        // Base-36 digits fill from the right and index 0 keeps its "_": the value 37 gives
        // "_000000011".
        for (int i = 9; i >= 1; --i) {
            id[size_t(i)] = kDigits[v % 36];
            v /= 36;
        }
        return id;
    };
}

db::DateTime workstation_now() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    db::DateTime dt;
    // `tm` counts years from 1900 and months from 0, so 126 and 4 mean May 2026.
    dt.date = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    dt.millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return dt;
}

}  // namespace tk
