#pragma once
// The SQL script runner: splits a script file of the update into batches at its "GO" lines and
// sends them one after another.
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/session.h"

namespace tk {

// The notice of a missing script file (followed by the path) and the runner's two console texts.
inline constexpr std::string_view kScriptMissing = "Nerandu failo: ";
inline constexpr std::string_view kScriptDone = "Ivykdytas SQL skriptas: ";
inline constexpr std::string_view kScriptFailed = "KALIDA !!!!!!!!   vykdant SQL skripta: ";

// What `run_sql` gives: false, or the success text. Steps print it with `text()`: the success text,
// or ".F." after a failure.
struct ScriptResult {
    bool ok = false;
    std::string done_text;

    explicit operator bool() const { return ok; }
    std::string text() const { return ok ? done_text : ".F."; }
};

// Where a script path as the steps write it names a file: "\sql\x.sql", "sql\x.sql" and a bare
// "x.sql" name a file of the update's sql/ folder; a bare name not found there names a file of the
// working folder (the scripts the trigger generator writes); an absolute path is taken as it is.
// Each part is found whatever its letter case on disk.
std::filesystem::path script_path(const Session& s, std::string_view path);

// Splits a script's text into batches: a line that reads "GO" once blanks are removed from both
// ends closes the batch collected so far (also an empty one); lines of nothing but blanks are
// dropped; every other line is kept with its leading blanks and a line feed. Text after the last
// separator belongs to no batch.
std::vector<std::string> split_batches(std::string_view text);

// Reads a script file into the session's batch list `sql`. Gives false when it cannot be read.
bool readsql(Session& s, std::string_view path);

// Runs a script file batch by batch through `aa`. A missing file shows the notice and gives false
// without sending anything; the first failing batch prints the failure line and ends the script
// (the batches before it stay done).
ScriptResult run_sql(Session& s, std::string_view path);

}  // namespace tk
