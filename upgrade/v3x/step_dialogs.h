#pragma once
// The dialogs a step showed in a bench, apart from those of the template grants (whose rights
// function an earlier step may not have made yet): "caption: text" each.
#include <string>
#include <vector>

#include "upgrade/step/bench.h"

namespace upgrade::testing {

inline std::vector<std::string> other_dialogs(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& d : b.rec.dialogs())
        if (d.text.find("f_teises") == std::string::npos) out.push_back(d.caption + ": " + d.text);
    return out;
}

// Those apart from the preamble's pruning of the journal-number pool as well, which the chain
// before the steps of 3.52 on may not have made yet.
inline std::vector<std::string> dialogs_past_the_pool(const Bench& b) {
    std::vector<std::string> out;
    for (const std::string& d : other_dialogs(b))
        if (d.find("bz_nr") == std::string::npos) out.push_back(d);
    return out;
}

// The first of them, for a failure message.
inline std::string first_dialog(const Bench& b) {
    std::vector<std::string> all = other_dialogs(b);
    return all.empty() ? std::string() : all.front();
}

}  // namespace upgrade::testing
