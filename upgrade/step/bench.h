#pragma once
// Test bench of the migration steps: a fresh stand-in database at the base schema with the demo
// firm, a working folder of its own holding the update's shipped local tables, and a session whose
// console and dialogs are recorded.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/session.h"
#include "upgrade/step/registry.h"

namespace upgrade::testing {

// The expected transcripts of a step: the console lines of a first run on the demo firm's base
// schema and of a second run right after it. The file holds a line "[first run]", the lines, a
// line "[second run]" and the lines; every other line is a console line exactly as it stands.
struct Expected {
    std::vector<std::string> first, second;
};
Expected read_expected(const std::filesystem::path& file);
// The expected file of a step beside its source: upgrade/v1x/versija_112.expected.
std::filesystem::path expected_file(std::string_view version);

// The update folder of the repository (update/).
std::filesystem::path update_folder();
// Lays every shipped local table of the update (update/<name>.dbf.txt) into `folder` as <name>.dbf.
void lay_shipped_tables(const std::filesystem::path& folder);

class Bench {
public:
    // `template_name`/`build`: the database to clone; by default the base schema with the demo firm.
    Bench();
    Bench(const std::string& template_name, const std::function<void(db::Connection&)>& build);
    ~Bench();

    db::Connection& conn() { return db.conn(); }
    // Runs one step as the host does (dialog context = its version) and gives the console lines it
    // printed; dialogs stay in rec.
    std::vector<std::string> run(std::string_view version);
    // The rows of a query as text, one line per row, cells joined by '|' with their
    // trailing blanks removed (null as "NULL").
    std::vector<std::string> rows(std::string_view sql);
    // The first cell of a query as text.
    std::string value(std::string_view sql);
    void exec(std::string_view sql);  // throws naming the error

    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s;
    std::filesystem::path workdir;
};

}  // namespace upgrade::testing
