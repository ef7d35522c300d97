#pragma once
// What every benchmark's command line shares: --help (or -h) prints its usage and ends the run
// before anything is made, and a word that starts with '-' but is none of its options is refused
// rather than taken for the folder the benchmark makes its cluster in.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace bench {

// The exit status when the benchmark must not run (0 after --help, 2 for an option it does not
// know); nullopt when it goes on. `with_value` are its options that take the next word as value.
inline std::optional<int> usage_only(int argc, char** argv, const char* usage,
                                     std::initializer_list<std::string_view> flags = {},
                                     std::initializer_list<std::string_view> with_value = {}) {
    auto among = [](std::string_view a, std::initializer_list<std::string_view> list) {
        for (std::string_view o : list)
            if (a == o) return true;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (among(a, with_value)) {
            ++i;
        } else if (!a.empty() && a.front() == '-' && !among(a, flags)) {
            std::fprintf(stderr, "%s: unknown option '%s'\n%s", argv[0], argv[i], usage);
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace bench
