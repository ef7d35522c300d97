/*
 * Finds a script file, turns it into UTF-8 text, cuts it into batches and sends these in order.
 * `run_sql` drives the rest: `script_path` locates the file, `readsql` fills the session's `sql`
 * list by way of `script_text` and `split_batches`, and each batch then goes to the server and its
 * code to `aa`. The list stays in the session after the run.
 */
#include "toolkit/run_sql.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/db/utf8.h"
#include "platform/dbf/codepage.h"
#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk {

namespace {

bool valid_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        size_t n = db::utf8::sequence_length(static_cast<unsigned char>(s[i]));
        if (n == 0 || i + n > s.size()) return false;
        // Continuation bytes have the form 10xxxxxx; the length check above keeps this loop inside
        // the string.
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Script files are UTF-8; files written on a workstation in the Baltic code page are read as such,
// so that the Lithuanian letters reach the server unchanged either way.
std::string script_text(std::string bytes) {
    // A byte order mark left in place would become part of the first line, and a GO there would
    // not be recognised.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    if (valid_utf8(bytes)) return bytes;
    return dbf::decode(bytes, 1257);
}

}  // namespace

std::filesystem::path script_path(const Session& s, std::string_view path) {
    std::string_view p = trim(path);
    if (!p.empty() && p.front() == '/') return std::filesystem::path(std::string(p));
    while (!p.empty() && (p.front() == '\\' || p.front() == '/')) p.remove_prefix(1);
    // "\sql\x.sql" has lost its leading separator by now but still contains one, so it skips this
    // branch and resolves under the update folder.
    if (p.find_first_of("\\/") == std::string_view::npos) {
        std::filesystem::path in_update = resolve_under(s.update_dir, "sql/" + std::string(p));
        // With an error code `exists` does not throw; a failed lookup counts as not found.
        std::error_code ec;
        if (std::filesystem::exists(in_update, ec)) return in_update;
        return resolve_under(s.workdir, p);
    }
    return resolve_under(s.update_dir, p);
}

std::vector<std::string> split_batches(std::string_view text) {
    std::vector<std::string> batches;
    std::string batch;
    for_each_line(text, [&](std::string_view line) {
        std::string_view t = trim(line);
        if (t == "GO") {
            batches.push_back(std::move(batch));
            // A moved-from string has unspecified content, so it is emptied explicitly.
            batch.clear();
        } else if (!t.empty()) {
            batch.append(line);
            batch += '\n';
        }
        return true;
    });
    return batches;
}

bool readsql(Session& s, std::string_view path) {
    // Cleared first, so a failed read cannot leave the previous script's batches behind.
    s.sql.clear();
    std::ifstream in(script_path(s, path), std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    s.sql = split_batches(script_text(std::move(bytes)));
    return true;
}

ScriptResult run_sql(Session& s, std::string_view path) {
    std::string trimmed(trim(path));
    std::error_code ec;
    std::filesystem::path file = script_path(s, path);
    if (!std::filesystem::is_regular_file(file, ec)) {
        s.console.flush();
        s.dialogs.message(std::string(kScriptMissing) + std::string(path), true);
        return {};
    }
    errno = 0;
    if (!readsql(s, path)) {
        // The file is there but cannot be read: the same notice, with the reason, and nothing sent.
        const int why = errno;
        s.console.flush();
        s.dialogs.message(std::string(kScriptMissing) + std::string(path) + " (" +
                              (why ? std::error_code(why, std::generic_category()).message()
                                   : std::string("cannot be read")) +
                              ")",
                          true);
        return {};
    }
    for (const std::string& batch : s.sql) {
        int code = s.sqlexec(batch, {}, "c_run_sql");
        // Closed before the code is checked, so the failure return leaves no cursor open either.
        use0(s, "c_run_sql");
        // `aa` gives true when the code means failure.
        if (aa(s, code)) {
            s.say(std::string(kScriptFailed) + trimmed);
            return {};
        }
    }
    return {true, std::string(kScriptDone) + trimmed};
}

}  // namespace tk
