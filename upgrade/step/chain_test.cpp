// The transcripts of every registered step, one test per major version's folder: a first run of
// each of its steps from the chain before the folder, then a second run of each (see bench.h).
#include <gtest/gtest.h>

#include <set>

#include "upgrade/step/bench.h"

namespace {

std::vector<int> folders() {
    std::set<int> majors;
    for (const upgrade::StepInfo& i : upgrade::registry()) majors.insert(*upgrade::version_number(i.version) / 100);
    return {majors.begin(), majors.end()};
}

struct Folder : ::testing::TestWithParam<int> {};

TEST_P(Folder, Transcripts) { upgrade::testing::check_folder(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Steps, Folder, ::testing::ValuesIn(folders()),
                         [](const auto& p) { return "v" + std::to_string(p.param) + "x"; });

}  // namespace
