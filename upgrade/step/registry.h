#pragma once
// Every migration step with its version. The host runs them ordered by the version's number,
// never by the order in which the directories list them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

using StepFn = void (*)(Step&);

struct StepInfo {
    std::string_view version;  // "1.12"
    StepFn run = nullptr;
};

// A version written "M.mm" as its number (1.12 -> 112); nullopt for any other form.
std::optional<int> version_number(std::string_view version);

// Every step, in ascending version order. Two entries of one version are a build fault and throw.
const std::vector<StepInfo>& registry();
// The step of a version; nullptr when there is none.
const StepInfo* find_step(std::string_view version);

}  // namespace upgrade
