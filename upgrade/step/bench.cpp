#include "upgrade/step/bench.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <stdexcept>

#include "platform/dbf/dbf.h"
#include "toolkit/text.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/schema.h"

namespace upgrade::testing {

namespace fs = std::filesystem;
using Template = testing_support::StandinDb::Template;

fs::path update_folder() { return fs::path(OXA_UPDATE_FOLDER); }

void lay_shipped_tables(const fs::path& folder) {
    const std::string suffix = ".dbf.txt";
    // The tables of the update itself, and those it ships for its `tmp\` folder.
    for (const fs::path& sub : {fs::path(), fs::path("tmp")}) {
        if (!fs::is_directory(update_folder() / sub)) continue;
        for (const auto& e : fs::directory_iterator(update_folder() / sub)) {
            std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            fs::create_directories(folder / sub);
            dbf::write_text_file(e.path(), folder / sub / (name.substr(0, name.size() - suffix.size()) + ".dbf"));
        }
    }
}

// The workstation's own local tables `user` (server and database names) and `system_p` (screen
// settings), as every working folder of the host has them beside the shipped tables.
void lay_workstation_tables(const fs::path& folder) {
    dbf::TextTable user;
    user.layout.format = dbf::Format::DBase3;
    user.fields = {{.name = "serv", .type = 'C', .width = 100}, {.name = "db", .type = 'C', .width = 60}};
    user.rows = {{db::Value("localhost"), db::Value("oxa")}};
    user.deleted = {false};
    dbf::write_table(folder / "user.dbf", user);
    // The per-user screen settings, with one setting a user has changed by hand.
    dbf::TextTable system_p;
    system_p.layout.format = dbf::Format::DBase3;
    system_p.fields = {{.name = "forma", .type = 'C', .width = 30},
                       {.name = "objektas", .type = 'C', .width = 30},
                       {.name = "useris", .type = 'C', .width = 30},
                       {.name = "reiksme", .type = 'N', .width = 14, .decimals = 4}};
    system_p.rows = {{db::Value("at_pre3"), db::Value("check7"), db::Value("jonas"), db::Value(db::Decimal(0))}};
    system_p.deleted = {false};
    dbf::write_table(folder / "system_p.dbf", system_p);
}

namespace {

fs::path fresh_workdir() {
    static std::atomic<int> n{0};
    fs::path p = fs::temp_directory_path() /
                 ("oxa_steps_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    fs::remove_all(p);
    fs::create_directories(p);
    lay_workstation_tables(p);
    return p;
}

// The session every bench and template build runs the steps in: the login "tester", a fixed clock.
void set_up(tk::Session& s, const fs::path& workdir) {
    s.workdir = workdir;
    s.update_dir = update_folder();
    s.fonts_dir = workdir / "fonts";  // never the workstation's own
    s.system_user = "tester";
    s.clock = [] { return db::DateTime{db::Date{2026, 1, 15}, 10, 30, 0, 0}; };
}

// Unique ids of a bench: _U00000001, _U00000002 ...
std::function<std::string()> bench_ids() {
    return [n = 0]() mutable {
        std::string digits = std::to_string(++n);
        return "_U" + std::string(8 - digits.size(), '0') + digits;
    };
}

// Unique ids of one run of the step of version number `number`: _<number> and six digits (_586000001
// ...), as a template build gives them; `again` for a second run: _<number>R and five digits. A
// step's transcript that shows one (a generated script's file name) so depends on that step alone.
std::function<std::string()> step_ids(int number, bool again) {
    return [number, again, k = 0]() mutable {
        std::string digits = std::to_string(++k);
        return "_" + std::to_string(number) + (again ? "R" : "") + std::string((again ? 5 : 6) - digits.size(), '0') +
               digits;
    };
}

const StepInfo* first_at_or_after(int number) {
    for (const StepInfo& i : registry())
        if (*version_number(i.version) >= number) return &i;
    return nullptr;
}

const auto kBase = [](db::Connection& c) { base::lay(c, {}); };

constexpr int kCheckpointEvery = 10;

// The settings row as the host reads it at its start: without the SQL check, so that a database
// without it shows no dialog (the steps' own reads do).
std::map<std::string, db::Value, tk::NameLess> read_host_para(tk::Session& s) {
    std::map<std::string, db::Value, tk::NameLess> out;
    if (s.sqlexec("SELECT * FROM para", {}, "c_host") > 0)
        if (const db::ResultSet* r = s.rows("c_host"); r && !r->empty())
            for (size_t i = 0; i < r->columns.size(); ++i) out[r->columns[i].name] = r->rows[0][i];
    s.close("c_host");
    return out;
}

// Queues the answers that a step's transcript gives its questions.
void queue_answers(ui::Recording& rec, std::string_view version, bool first) {
    fs::path f = expected_file(version);
    if (!fs::exists(f)) return;
    Expected e = read_expected(f);
    for (bool a : answers(first ? e.first : e.second)) rec.answer(a);
}

}  // namespace

void run_chain(db::Connection& conn, int from, int to) {
    ui::Recording rec;
    tk::Session s(&conn, rec, rec);
    fs::path work = fresh_workdir();
    set_up(s, work);
    lay_shipped_tables(work);
    try {
        const auto host_para = read_host_para(s);
        for (const StepInfo& i : registry()) {
            int n = *version_number(i.version);
            if (n < from || n >= to) continue;
            // Ids of their own per step, so that no bench's ids meet them later.
            s.unique_id = step_ids(n, false);
            rec.set_context(std::string(i.version));
            queue_answers(rec, i.version, true);
            s.para = host_para;
            Step step(s, std::string(i.version));
            i.run(step);
        }
    } catch (...) {
        s.close_all();
        fs::remove_all(work);
        throw;
    }
    s.close_all();
    fs::remove_all(work);
}

Template template_before(std::string_view version) {
    auto v = version_number(version);
    if (!v) throw std::invalid_argument("not a version: " + std::string(version));
    const StepInfo* target = first_at_or_after(*v);
    int to = target ? *version_number(target->version) : 1000;
    const StepInfo* first = registry().empty() ? nullptr : &registry().front();
    if (!first || *version_number(first->version) >= to) return Template{"base", kBase, nullptr};
    // From the nearest checkpoint below, itself a template: the first step of each major version
    // and every tenth step after it. So a template is built from its checkpoint by at most ten
    // steps, and a checkpoint from the one before it.
    int from = 0, major = -1, in_folder = 0;
    for (const StepInfo& i : registry()) {
        int n = *version_number(i.version);
        if (n >= to) break;
        if (n / 100 != major) major = n / 100, in_folder = 0;
        if (in_folder++ % kCheckpointEvery == 0) from = n;
    }
    std::string from_version = std::to_string(from / 100) + "." + std::to_string(from / 10 % 10) + std::to_string(from % 10);
    auto parent = std::make_shared<const Template>(template_before(from_version));
    std::string name = target ? "before_" + std::to_string(to) : std::string("before_end");
    return Template{name, [from, to](db::Connection& c) { run_chain(c, from, to); }, parent};
}

Bench::Bench() : Bench(Template{"base", kBase, nullptr}) {}

Bench::Bench(const Before& at) : Bench(template_before(at.version)) {}

Bench::Bench(const std::string& template_name, const std::function<void(db::Connection&)>& build)
    : Bench(Template{template_name, build, nullptr}) {}

Bench::Bench(const Before& at, const std::string& template_name, const std::function<void(db::Connection&)>& then)
    : Bench(Template{template_name, then, std::make_shared<const Template>(template_before(at.version))}) {}

Bench::Bench(const Template& t) : db(t), s(&db.conn(), rec, rec), workdir(fresh_workdir()) {
    set_up(s, workdir);
    s.unique_id = bench_ids();
    lay_shipped_tables(workdir);
    host_para = read_host_para(s);
}

Bench::~Bench() {
    s.close_all();
    std::error_code ec;
    fs::remove_all(workdir, ec);
}

// A statement of the test goes to the database beside the session: the routines that watch what
// the session sends (the null-price fix) are told of it all the same, as of one of the program's.
void Bench::tell_watches(std::string_view sql) {
    for (const auto& [name, watch] : s.watches) watch->sent(sql);
}

std::vector<std::string> Bench::run(std::string_view version) {
    const StepInfo* info = find_step(version);
    if (!info) throw std::invalid_argument("no step " + std::string(version));
    size_t before = rec.lines().size();
    rec.set_context(std::string(version));
    s.para = host_para;
    Step step(s, std::string(version));
    info->run(step);
    left_due = step.left_due();
    std::vector<std::string> all = rec.lines();
    return {all.begin() + long(before), all.end()};
}

std::vector<std::string> Bench::run_transcript(std::string_view version) {
    size_t before = rec.events().size();
    run(version);
    return transcript(rec, before);
}

std::vector<std::string> Bench::rows(std::string_view sql) {
    tell_watches(sql);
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

std::string Bench::row_versions(std::string_view table, std::string_view where) {
    std::vector<db::ResultSet> out;
    const std::string sql = "SELECT coalesce(string_agg(v, ',' ORDER BY v), '') FROM (SELECT xmin::text || '/' || ctid::text AS v FROM \"" +
                            tk::lower(table) + "\" WHERE " + std::string(where) + ") x";
    if (conn().execute_native(sql, {}, &out) <= 0) throw std::runtime_error(conn().last_error() + "\n" + sql);
    return out.at(0).rows.at(0).at(0).text();
}

void Bench::exec(std::string_view sql) {
    tell_watches(sql);
    if (conn().execute(sql) <= 0) throw std::runtime_error(conn().last_error() + "\n" + std::string(sql));
}

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

}  // namespace

void check_folder(int major) {
    std::vector<std::string> versions;
    for (const StepInfo& i : registry())
        if (*version_number(i.version) / 100 == major) versions.emplace_back(i.version);
    ASSERT_FALSE(versions.empty()) << "no step of folder v" << major << "x";
    Bench b(Before{versions.front()});
    for (bool first : {true, false}) {
        // The schema around each run: on the first run for the steps whose file holds their
        // effect, on the second for every step (it must change nothing, unless the file says what).
        std::optional<Schema> before;
        for (const std::string& v : versions) {
            Expected e = read_expected(expected_file(v));
            const auto& want = first ? e.first : e.second;
            bool schema = !first || e.has_schema;
            if (schema && !before) before = read_schema(b.conn());
            queue_answers(b.rec, v, first);
            b.s.unique_id = step_ids(*version_number(v), !first);
            EXPECT_EQ(matched(want, b.run_transcript(v)), want) << "step " << v << (first ? ", first run" : ", second run");
            if (!schema) {
                before.reset();
                continue;
            }
            Schema after = read_schema(b.conn(), &*before);
            std::vector<std::string> effect = schema_effect(*before, after);
            if (first) {
                std::vector<std::string> differences = compare_effect(e.schema, effect);
                EXPECT_TRUE(differences.empty()) << "step " << v << ", schema effect of the first run:\n"
                                                 << joined(differences);
            } else {
                std::vector<std::string> differences = compare_effect(e.second_schema, effect);
                EXPECT_TRUE(differences.empty()) << "step " << v << ", schema effect of the second run:\n"
                                                 << joined(differences);
            }
            before = std::move(after);
        }
    }
}

std::vector<std::string> change_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        for (std::string_view lead : {"Pridedam", "Trinam", "trinam", "Prapleciam"})
            if (l.rfind(lead, 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}

}  // namespace upgrade::testing
