/*
 * Sets the session's environment, reads values from INI text, splits Windows paths, draws a text
 * progress bar and refuses changes to codes still used in local tables. The environment filled in
 * by set steers later work: use1 opens tables with its sharing and lock settings, and the guards
 * scan by its rule for deleted rows, so it belongs at the start of a run. The INI reader, path
 * helpers and bar calculation work on plain text and numbers; the guards go through use1 and put
 * the caller's cursor back.
 */
#include "toolkit/environment.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/db/utf8.h"
#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk {

void set(Session& s) {
    Environment& e = s.env;
    e.lock_retry_seconds = 3;
    e.overwrite_prompts = false;
    e.date_format = "yyyy.mm.dd";
    e.century = true;
    e.leave_field_with_enter_only = true;
    e.command_echo = false;
    e.console = false;
    e.deleted_hidden = true;
    e.escape_interrupts = false;
    e.open_shared = true;
    e.exact = true;
    e.decimals = 6;
    e.clock_hours = 24;
}

// Walks the lines once, with the latest section line deciding whether keys count. The callback
// gives true to go on and false to stop, so the first matching line wins even when its value is
// empty.
std::string readini_text(std::string_view text, std::string_view section, std::string_view key) {
    // A file saved as UTF-8 by an editor that marks it so would otherwise hide its first section.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::string answer;
    std::string wanted = std::string(key) + "=";
    bool in_section = false;
    for_each_line(text, [&](std::string_view raw) {
        std::string_view line = trim(raw);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            // Any bracketed line ends the section before it, and a section that appears twice is
            // read in both places.
            in_section = line == section;
            return true;
        }
        if (in_section && ifind(line, wanted) != std::string_view::npos) {
            // The answer starts after as many characters as the key and "=" take, wherever in the
            // line the key stood, and holds at most 1000 characters: counted as letters, so that
            // a Lithuanian letter is never cut in half.
            size_t skip = left_chars(line, db::utf8::chars(wanted).size()).size();
            answer = left_chars(line.substr(skip), 1000);
            return false;
        }
        return true;
    });
    return answer;
}

// Bytes are read unchanged, line ends included. An unreadable file gives the same empty text as an
// empty one, and readini_text then finds no key.
std::string ini_file_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads the file anew on each call; for several keys, take ini_file_text once and pass it to
// readini_text.
std::string readini(Session& s, const std::filesystem::path& file, std::string_view section, std::string_view key) {
    std::string remembered = s.current();
    std::string answer = readini_text(ini_file_text(file), section, key);
    s.select(remembered);
    return answer;
}

// Only "\" separates folders here. "C:\" loses its one backslash, has none left and gives an empty
// text.
std::string tikdir(std::string_view path) {
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    size_t p = path.rfind('\\');
    return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string tikfailas(std::string_view path) {
    size_t p = path.rfind('\\');
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

// Scans from the end and may pass one backslash but stops at the second, so "C:\v1.2\sub\f" comes
// back whole. The test i-- > 0 lets index 0 be looked at and ends the loop before the unsigned
// index can wrap.
std::string failasbeispletimo(std::string_view name) {
    int backslashes = 0;
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == '\\' && ++backslashes == 2) break;
        if (name[i] == '.') return std::string(name.substr(0, i));
    }
    return std::string(name);
}

Progress vaizdas_progress(long long keli_vai, long long viso_vai) {
    double fraction = viso_vai == 0 ? 1.0 : double(keli_vai) / double(viso_vai);
    long long width = std::llround(fraction * 89.0);
    if (width > 89) width = 89;
    if (width < 0) width = 0;
    Progress p;
    for (long long i = 0; i < width; ++i) p.bar += "█";
    long long pct = std::llround(fraction * 100.0);
    std::string n = std::to_string(pct);
    // Pads to two characters, so 5 becomes " 5%" and the text keeps its width up to 99.
    size_t w = pct > 99 ? 3 : 2;
    if (n.size() < w) n.insert(0, w - n.size(), ' ');
    p.percent = n + "%";
    return p;
}

void vaizdas(Session& s, long long keli_vai, long long viso_vai, std::string_view text) {
    Progress p = vaizdas_progress(keli_vai, viso_vai);
    // The window's first row (the text from column 10) and its third (bar and percentage) share
    // the one progress line of the console.
    s.console.progress({{10, std::string(text.empty() ? " " : text) + "  " + p.bar + " " + p.percent}});
}

namespace {

// Refuses the change when a row of a local table uses the value in one of its fields.
bool guard(Session& s, std::string_view table, std::string_view field, const db::Value& value,
           std::string_view refusal, std::string_view label, bool& err) {
    // use1 changes the current cursor, so the caller's one is noted here and selected again before
    // any dialog opens. A table that use1 had to open stays open.
    std::string remembered = s.current();
    use1(s, table);
    const dbf::Table* t = s.cursor(table)->table();
    int f = t->field_index(field);
    bool used = false;
    // A negative index means there is no field to scan, and the value counts as unused.
    if (f >= 0)
        for (size_t rec : t->records(s.env.deleted_hidden ? dbf::Deleted::Hidden : dbf::Deleted::Included))
            if (exact_equal(t->get(rec, f).text(), value.text())) {
                used = true;
                break;
            }
    s.select(remembered);
    if (!used) return true;
    std::string text(refusal);
    text += '\r';
    text += label;
    text += value.text();
    taipb(s, text);
    // err is only ever set here and not cleared on success, so the caller must start it at false.
    err = true;
    return false;
}

}  // namespace

// The three guards differ only in table, field and wording; each passes the value held before the
// change, as that is what client or store rows may still refer to.
bool update_kgrupes(Session& s, const db::Value& old_kg_kg, bool& err) {
    return guard(s, "klientai", "kl_kg_kg", old_kg_kg,
                 "Negalima modifikuoti, kadangi šis įrašas naudojamas KLIENTAI lentelėje", "KL_KG_KG=", err);
}

bool del_bankai(Session& s, const db::Value& bn_id, bool& err) {
    return guard(s, "klientai", "kl_bn_bn", bn_id,
                 "Negalima ištrinti, kadangi šis įrašas naudojamas KLIENTAI lentelėje", "KL_BN_ID=", err);
}

bool update_sgrupes(Session& s, const db::Value& old_sg_sg, bool& err) {
    return guard(s, "sandeliai", "sn_sg_sg", old_sg_sg,
                 "Negalima modifikuoti, kadangi šis įrašas naudojamas SANDELIAI lentelėje", "SN_SG_SG=", err);
}

}  // namespace tk
