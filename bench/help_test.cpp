// Every program and benchmark, started with --help as a newcomer starts it: it prints its usage and
// exits 0, before it makes a cluster, a folder or a file where it runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/text_files.h"

namespace {

namespace fs = std::filesystem;

// Splits the build's '|'-separated list and drops empty pieces: "a||b" gives "a" and "b".
std::vector<std::string> programs() {
    std::vector<std::string> out;
    std::string all = OXA_PROGRAMS;
    for (size_t start = 0; start <= all.size();) {
        size_t bar = all.find('|', start);
        // The last name has no bar after it, so it runs to the end; start then becomes size + 1,
        // which ends the loop.
        if (bar == std::string::npos) bar = all.size();
        if (bar > start) out.push_back(all.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

TEST(Programs, EachAnswersHelpWithItsUsageAndMakesNothing) {
    const std::vector<std::string> all = programs();
    // Without this floor an empty or shortened list would pass, as the loop would check little or
    // nothing.
    ASSERT_GE(all.size(), 13u);
    for (const std::string& program : all) {
        const std::string name = fs::path(program).filename();
        SCOPED_TRACE(name);
        fs::path dir = fs::temp_directory_path() / ("oxa-help-" + std::to_string(::getpid()) + "-" + name);
        // Anything left under the same name would fail the emptiness check below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Both spellings share the folder, so a file left by --help fails the -h round too.
        for (const char* option : {"--help", "-h"}) {
            // The cd comes first, so a relative program path would be looked up from the new
            // folder. A program that runs on is stopped after 20 seconds, and timeout's status 124
            // then fails the exit check.
            std::string cmd = "cd " + testing_support::shell_quoted(dir.string()) + " && timeout 20 " +
                              testing_support::shell_quoted(program) + " " + option + " </dev/null 2>&1";
            std::string out;
            FILE* p = popen(cmd.c_str(), "r");
            ASSERT_NE(p, nullptr);
            char buf[4096];
            // Reads to the end of the output before pclose, so the program can't block on a full
            // pipe.
            for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
            int st = pclose(p);
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << option << "\n" << out;
            // rfind from position 0 matches only at the very start, so any line printed before the
            // usage fails.
            EXPECT_EQ(out.rfind("usage: " + name, 0), 0u) << option << "\n" << out;
            EXPECT_TRUE(fs::is_empty(dir)) << option;
        }
        fs::remove_all(dir);
    }
}

}  // namespace
