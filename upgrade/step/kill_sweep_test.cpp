// A step killed anywhere and run again ends as one uninterrupted run of it: for each step, runs
// killed right after their k-th statement (the seam Session::after_statement ends the run there as
// kill -9 would: what a unit had sent is rolled back, what was committed stays), then run again
// whole, leave the database as one run of the step does (compared by database_contents).
//
// Without settings it sweeps a few steps whose windows between a guarded change and the writes that
// depend on it were closed, at 12 points spread over each one's statements. OXA_SWEEP_STEPS=1.12-3.99
// (or one version) sweeps the registered steps of that range instead, OXA_SWEEP_POINTS=N at N points
// (0: at every statement; all of them when the step sends fewer).
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <sstream>

#include "upgrade/step/bench.h"
#include "upgrade/step/contents.h"
#include "upgrade/step/registry.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;

// Thrown from the seam; no step or toolkit routine catches it.
struct Killed {};

void queue_answers(Bench& b, const std::string& version) {
    auto e = upgrade::testing::read_expected(upgrade::testing::expected_file(version));
    for (bool a : upgrade::testing::answers(e.first)) b.rec.answer(a);
}

std::string contents(Bench& b) { return upgrade::testing::database_contents(b.conn(), upgrade::testing::today_text()); }

// The lines of a contents, each row line with its table's name before it, sorted.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string table;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("rows ", 0) == 0) table = l.substr(5, l.find(':') - 5);
        out.push_back(l.rfind("  ", 0) == 0 ? table + ":" + l.substr(1) : l);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The lines one contents has and the other has not, a few of each, for the failure message.
std::string difference(const std::string& want, const std::string& got) {
    std::vector<std::string> a = lines_of(want), b = lines_of(got), only_a, only_b;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only_a));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(only_b));
    std::string out;
    for (size_t i = 0; i < only_a.size() && i < 6; ++i) out += "  only in one run: " + only_a[i] + "\n";
    for (size_t i = 0; i < only_b.size() && i < 6; ++i) out += "  only after the kill: " + only_b[i] + "\n";
    return out;
}

std::vector<std::string> steps_to_sweep() {
    std::vector<std::string> out;
    const char* range = std::getenv("OXA_SWEEP_STEPS");
    if (!range || !*range) {
        for (const char* v : {"1.13", "1.18", "1.19", "1.21", "1.61", "2.86", "4.82"})
            if (upgrade::find_step(v)) out.emplace_back(v);
        return out;
    }
    std::string r(range);
    size_t dash = r.find('-');
    int from = *upgrade::version_number(r.substr(0, dash));
    int to = dash == std::string::npos ? from : *upgrade::version_number(r.substr(dash + 1));
    for (const upgrade::StepInfo& i : upgrade::registry()) {
        int n = *upgrade::version_number(i.version);
        if (n >= from && n <= to) out.emplace_back(i.version);
    }
    return out;
}

struct Sweep : ::testing::TestWithParam<std::string> {};

TEST_P(Sweep, AStepKilledAnywhereAndRunAgainEndsAsOneRun) {
    const std::string v = GetParam();
    const char* p = std::getenv("OXA_SWEEP_POINTS");
    const long long points = p && *p ? std::atoll(p) : 12;  // 0: every statement

    long long sent = 0;
    std::string want;
    {
        Bench once(Before{v});
        queue_answers(once, v);
        once.s.after_statement = [&] { ++sent; };
        once.run(v);
        once.s.after_statement = nullptr;
        want = contents(once);
    }
    std::vector<long long> at;
    if (points <= 0 || points >= sent)
        for (long long k = 1; k <= sent; ++k) at.push_back(k);
    else
        for (long long k = 1; k <= points; ++k) at.push_back(std::max(1LL, sent * k / points));  // the last one too
    int equal = 0;
    for (long long k : at) {
        Bench b(Before{v});
        queue_answers(b, v);
        long long n = 0;
        b.s.after_statement = [&] {
            if (++n == k) throw Killed{};
        };
        bool killed = false;
        try {
            b.run(v);
        } catch (const Killed&) {
            killed = true;
        }
        ASSERT_TRUE(killed) << "step " << v << " sent fewer than " << k << " statements this time";
        // A new run of the program: nothing of the killed one's session is left, and a transaction
        // it had open goes as the server rolls it back when the connection drops.
        b.conn().execute("ROLLBACK TRANSACTION");
        b.s.after_statement = nullptr;
        b.s.close_all();
        b.s.unit = {};
        b.s.local_change_failed = false;
        queue_answers(b, v);
        b.run(v);
        std::string got = contents(b);
        if (got == want) ++equal;
        else ADD_FAILURE() << "step " << v << " killed after statement " << k << " of " << sent
                           << " and run again differs from one run:\n" << difference(want, got);
    }
    std::printf("step %s: %d of %zu kills (of %lld statements) ended as one run\n", v.c_str(), equal, at.size(), sent);
}

INSTANTIATE_TEST_SUITE_P(Steps, Sweep, ::testing::ValuesIn(steps_to_sweep()), [](const auto& p) {
    std::string n = "v" + p.param;
    n[2] = '_';
    return n;
});

}  // namespace
