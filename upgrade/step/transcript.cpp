#include "upgrade/step/transcript.h"

#include <optional>
#include <stdexcept>

#include "testing/text_files.h"
#include "toolkit/text.h"
#include "upgrade/step/registry.h"

namespace upgrade::testing {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = "## ";
constexpr std::string_view kYes = " -> Taip", kNo = " -> Ne";

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The answer a question line ends in; nullopt for any other line.
std::optional<bool> answer_of(std::string_view line) {
    if (line.rfind(kMark, 0) != 0) return std::nullopt;
    if (ends_with(line, kYes)) return true;
    if (ends_with(line, kNo)) return false;
    return std::nullopt;
}

// An expected "## " line against a shown one.
bool matches(std::string_view expected, std::string_view actual) {
    // A console line that ends in a name the server made (a default constraint's) stands as its
    // lead and "*", as such names are written in the schema section.
    if (expected.rfind(kMark, 0) != 0)
        return expected.size() > 1 && expected.back() == '*' && actual.size() >= expected.size() &&
               actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
    if (auto a = answer_of(expected)) {
        std::string_view head = expected.substr(0, expected.size() - (*a ? kYes : kNo).size());
        return answer_of(actual) == a && actual.rfind(head, 0) == 0;
    }
    return actual.rfind(expected, 0) == 0;
}

std::string one_line(std::string_view text) {
    std::string out;
    bool first = true;
    tk::for_each_line(text, [&](std::string_view line) {
        if (!first) out += ' ';
        out += line;
        first = false;
        return true;
    });
    return out;
}

}  // namespace

Expected read_expected(const fs::path& file) {
    std::string text = testing_support::read_file(file);
    Expected e;
    std::vector<std::string>* part = nullptr;
    tk::for_each_line(text, [&](std::string_view line) {
        if (line == "[first run]" && !part) part = &e.first;
        else if (line == "[second run]" && part == &e.first) part = &e.second;
        else if (line == "[schema]" && part == &e.second) part = &e.schema, e.has_schema = true;
        else if (line == "[second run schema]" && (part == &e.second || part == &e.schema)) part = &e.second_schema;
        else if (!part) throw std::runtime_error(file.string() + ": a line before [first run]");
        else if (part != &e.schema && part != &e.second_schema) part->emplace_back(line);
        else if (!tk::trim(line).empty()) part->emplace_back(tk::trim(line));
        return true;
    });
    if (!part || part == &e.first) throw std::runtime_error(file.string() + ": no [first run] and [second run]");
    return e;
}

fs::path step_folder(int major) { return fs::path(OXA_SOURCE_ROOT) / "upgrade" / ("v" + std::to_string(major) + "x"); }

fs::path expected_file(std::string_view version) {
    auto n = version_number(version);
    if (!n) throw std::invalid_argument("not a version: " + std::string(version));
    return step_folder(*n / 100) / ("versija_" + std::to_string(*n) + ".expected");
}

std::vector<std::string> transcript(const ui::Recording& rec, size_t from_event) {
    using K = ui::Recording::Kind;
    std::vector<std::string> out;
    const auto& ev = rec.events();
    for (size_t i = from_event; i < ev.size(); ++i) {
        const auto& e = ev[i];
        if (e.kind == K::Line) out.push_back(e.text);
        else if (e.kind == K::Dialog)
            out.push_back(std::string(kMark) + "[" + e.dialog->caption + "] " + one_line(e.text) +
                          (e.dialog->kind == ui::DialogKind::Question ? std::string(e.answer ? kYes : kNo) : ""));
        else if (e.kind == K::Message) out.push_back(std::string(kMark) + "[Pranešimas] " + one_line(e.text));
    }
    return out;
}

std::vector<std::string> matched(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::vector<std::string> out = actual;
    for (size_t i = 0; i < out.size() && i < expected.size(); ++i)
        if (matches(expected[i], out[i])) out[i] = expected[i];
    return out;
}

std::vector<bool> answers(const std::vector<std::string>& expected) {
    std::vector<bool> out;
    for (const std::string& line : expected)
        if (auto a = answer_of(line)) out.push_back(*a);
    return out;
}

}  // namespace upgrade::testing
