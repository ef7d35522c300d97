#pragma once
// The environment of a program (`set`), the INI reader, the path helpers, the progress window and
// the guards of the older local database.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk {

// Establishes the environment for the rest of the run: locks retried 3 seconds, no overwrite
// prompts, yyyy.mm.dd dates with the century, fields left with Enter only, no command echo, console
// output off, deleted rows hidden, Esc not interrupting, local tables opened shared, exact text
// comparison, 6 decimals, 24-hour clock.
void set(Session& s);

// The value of `key` in `section` (written with its brackets, "[SKOLOS]") of an INI file; empty
// when the section or the key is missing or the file cannot be read. The section is matched
// exactly; the first line of the section that holds key + "=" anywhere, letter case ignored, gives
// the rest of the trimmed line after as many characters as the key and "=" take (at most 1000).
// A UTF-8 byte-order mark at the start of the file is read past.
// The current cursor of the session stays current.
std::string readini(Session& s, const std::filesystem::path& file, std::string_view section, std::string_view key);
// The same on an INI text already read.
std::string readini_text(std::string_view text, std::string_view section, std::string_view key);
// The text of an INI file, read once for several keys; empty when the file cannot be read.
std::string ini_file_text(const std::filesystem::path& file);

// The folder part of a path, ending with "\" (one trailing "\" of the path removed first).
std::string tikdir(std::string_view path);
// The file-name part of a path: the text after its last "\" (the whole path when it has none).
std::string tikfailas(std::string_view path);
// The name without its extension.
std::string failasbeispletimo(std::string_view name);

// The progress window's rows without a screen: the bar (the fraction done of 89 characters, rounded,
// at most 89) and the percentage ("100%" above 99, else two characters and "%").
struct Progress {
    std::string bar;
    std::string percent;
};
Progress vaizdas_progress(long long keli_vai, long long viso_vai);
// Shows the text (a single blank when none) from column 10 and the progress on the console's
// progress line.
void vaizdas(Session& s, long long keli_vai, long long viso_vai, std::string_view text = " ");

// Guards of the older local database. Each takes the value the guarded field had before the change
// (for `del_bankai` the current `bn_id`), refuses the change when the local table `klientai` /
// `sandeliai` still uses it (a database message, `err` set true, result false) and gives true
// otherwise.
bool update_kgrupes(Session& s, const db::Value& old_kg_kg, bool& err);
bool del_bankai(Session& s, const db::Value& bn_id, bool& err);
bool update_sgrupes(Session& s, const db::Value& old_sg_sg, bool& err);

}  // namespace tk
