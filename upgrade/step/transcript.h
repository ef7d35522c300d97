#pragma once
// The expected transcripts of the steps (versija_NNN.expected beside each step's source) and the
// transcript of a recorded run to compare them with.
//
// A transcript is the step's console lines in order, with every dialog and message-window notice
// it showed as a line of its own: "## [" + caption + "] " + text for a dialog, "## [Pranešimas] " +
// text for a notice (line breaks of the text become one blank each). An expected "## " line
// matches a shown one that begins with it, so "## [SQL klaida]" stands for an SQL error dialog
// whatever the server's message. A question ends in its answer, " -> Taip" or " -> Ne"; an
// expected question line "## [Dėmesio ...] Ar tęsti? -> Ne" matches a shown one that begins with
// what stands before the answer and ends with the same answer, and gives the run its answer (see
// answers()). Progress lines and the host's own lines are not part of it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"

namespace upgrade::testing {

// The file holds a line "[first run]", the lines, a line "[second run]" and the lines; every other
// line is a transcript line exactly as it stands. A section "[schema]" may follow: the step's
// schema effect on its first run, one change a line (see ADDING_A_STEP.md); blank lines there are
// dropped. A last section "[second run schema]" may follow that (or "[second run]"): the effect of
// its second run where its description lets that run undo what a later step made; without it the
// second run's effect is empty.
struct Expected {
    std::vector<std::string> first, second;
    bool has_schema = false;
    std::vector<std::string> schema;
    std::vector<std::string> second_schema;
};
Expected read_expected(const std::filesystem::path& file);

// The source folder of a major version's steps: upgrade/v1x.
std::filesystem::path step_folder(int major);
// The expected file of a step beside its source: upgrade/v1x/versija_112.expected.
std::filesystem::path expected_file(std::string_view version);

// The transcript of the events recorded from `from_event` on.
std::vector<std::string> transcript(const ui::Recording& rec, size_t from_event = 0);

// The answers of the question lines of a transcript, in order (true for "Taip").
std::vector<bool> answers(const std::vector<std::string>& expected);

// `actual` with each line that an expected "## " line matches replaced by that expected line, so
// that comparing the result with `expected` shows only real differences.
std::vector<std::string> matched(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}  // namespace upgrade::testing
