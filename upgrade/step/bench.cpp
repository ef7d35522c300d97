#include "upgrade/step/bench.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dbf/dbf.h"
#include "toolkit/text.h"
#include "upgrade/base/base_schema.h"

namespace upgrade::testing {

namespace fs = std::filesystem;

Expected read_expected(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream buf;
    buf << in.rdbuf();
    Expected e;
    std::vector<std::string>* part = nullptr;
    std::string text = buf.str();
    tk::for_each_line(text, [&](std::string_view line) {
        if (line == "[first run]") part = &e.first;
        else if (line == "[second run]") part = &e.second;
        else if (!part) throw std::runtime_error(file.string() + ": a line before [first run]");
        else part->emplace_back(line);
        return true;
    });
    if (!part) throw std::runtime_error(file.string() + ": no [first run]");
    return e;
}

fs::path expected_file(std::string_view version) {
    auto n = version_number(version);
    if (!n) throw std::invalid_argument("not a version: " + std::string(version));
    std::string major(1, version[0]);
    return fs::path(OXA_SOURCE_ROOT) / "upgrade" / ("v" + major + "x") / ("versija_" + std::to_string(*n) + ".expected");
}

fs::path update_folder() { return fs::path(OXA_UPDATE_FOLDER); }

void lay_shipped_tables(const fs::path& folder) {
    const std::string suffix = ".dbf.txt";
    for (const auto& e : fs::directory_iterator(update_folder())) {
        std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        dbf::write_text_file(e.path(), folder / (name.substr(0, name.size() - suffix.size()) + ".dbf"));
    }
}

namespace {

fs::path fresh_workdir() {
    static std::atomic<int> n{0};
    fs::path p = fs::temp_directory_path() /
                 ("oxa_steps_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

const auto kBase = [](db::Connection& c) { base::lay(c, {}); };

}  // namespace

Bench::Bench() : Bench("base", kBase) {}

Bench::Bench(const std::string& template_name, const std::function<void(db::Connection&)>& build)
    : db(template_name, build), s(&db.conn(), rec, rec), workdir(fresh_workdir()) {
    s.workdir = workdir;
    s.update_dir = update_folder();
    s.system_user = "tester";
    s.clock = [] { return db::DateTime{db::Date{2026, 1, 15}, 10, 30, 0, 0}; };
    s.unique_id = [n = 0]() mutable {
        std::string digits = std::to_string(++n);
        return "_U" + std::string(8 - digits.size(), '0') + digits;
    };
    lay_shipped_tables(workdir);
}

Bench::~Bench() {
    s.close_all();
    std::error_code ec;
    fs::remove_all(workdir, ec);
}

std::vector<std::string> Bench::run(std::string_view version) {
    const StepInfo* info = find_step(version);
    if (!info) throw std::invalid_argument("no step " + std::string(version));
    size_t before = rec.lines().size();
    rec.set_context(std::string(version));
    Step step(s, std::string(version));
    info->run(step);
    std::vector<std::string> all = rec.lines();
    return {all.begin() + long(before), all.end()};
}

std::vector<std::string> Bench::rows(std::string_view sql) {
    std::vector<db::ResultSet> sets;
    if (conn().execute(sql, {}, &sets) <= 0) throw std::runtime_error(conn().last_error() + "\n" + std::string(sql));
    std::vector<std::string> out;
    if (sets.empty()) return out;
    for (const db::Row& r : sets[0].rows) {
        std::string line;
        for (size_t c = 0; c < r.size(); ++c) line += (c ? "|" : "") + (r[c].is_null() ? "NULL" : std::string(tk::rtrim(r[c].text())));
        out.push_back(line);
    }
    return out;
}

std::string Bench::value(std::string_view sql) {
    auto r = rows(sql);
    if (r.empty()) throw std::runtime_error("no row: " + std::string(sql));
    return r[0].substr(0, r[0].find('|'));
}

void Bench::exec(std::string_view sql) {
    if (conn().execute(sql) <= 0) throw std::runtime_error(conn().last_error() + "\n" + std::string(sql));
}

}  // namespace upgrade::testing
