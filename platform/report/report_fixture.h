#pragma once
// Test helpers: an evaluator over plain maps, a scratch folder, and reading a PDF back as text.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/report/render.h"

namespace report::testing {

// `m.name` reads a variable; a bare name reads a column of the current row of the current cursor.
struct MapEvaluator : Evaluator {
    std::map<std::string, db::Value> vars;
    std::map<std::string, std::vector<std::map<std::string, db::Value>>> cursors;
    std::string current;
    size_t row = 0;
    std::vector<std::string> asked;  // every expression, in the order the engine asked

    db::Value eval(std::string_view expr) override {
        std::string e(expr);
        asked.push_back(e);
        if (e.starts_with("m.")) {
            auto v = vars.find(e.substr(2));
            if (v == vars.end()) throw std::runtime_error("variable " + e + " not found");
            return v->second;
        }
        auto c = cursors.find(current);
        if (c != cursors.end() && row < c->second.size()) {
            auto v = c->second[row].find(e);
            if (v != c->second[row].end()) return v->second;
        }
        throw std::runtime_error("column " + e + " not found");
    }
    size_t rows(std::string_view cursor) override {
        auto c = cursors.find(std::string(cursor));
        if (c == cursors.end()) throw std::runtime_error("no cursor " + std::string(cursor));
        return c->second.size();
    }
    void set_row(std::string_view cursor, size_t i) override {
        current = cursor;
        row = i;
    }
};

class ScratchDir {
public:
    ScratchDir() {
        std::string t = (std::filesystem::temp_directory_path() / "report_test_XXXXXX").string();
        if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
        path_ = t;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

// What a command writes on its standard output; throws when it cannot run or fails.
inline std::string command_output(const std::string& cmd) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) throw std::runtime_error("cannot run " + cmd);
    std::string all;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) all.append(buf.data(), n);
    if (pclose(p) != 0) throw std::runtime_error(cmd + " failed: " + all);
    return all;
}

// The text of a PDF as a reader sees it, pages split at the form feeds pdftotext writes.
inline std::vector<std::string> pdf_pages(const std::filesystem::path& pdf) {
    std::string all = command_output("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' - 2>&1");
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t ff; (ff = all.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(all.substr(start, ff - start));
    return pages;
}

// The top and bottom (points from the page's top) of the first word on page 1 equal to `word`, from
// pdftotext's word boxes; nullopt when it is not there.
inline std::optional<std::pair<double, double>> word_box(const std::filesystem::path& pdf, const std::string& word) {
    std::string all = command_output("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' - 2>&1");
    size_t at = all.find(">" + word + "</word>");
    if (at == std::string::npos) return std::nullopt;
    size_t start = all.rfind("<word ", at);
    auto attr = [&](const char* name) {
        size_t q = all.find(std::string(name) + "=\"", start) + std::strlen(name) + 2;
        return std::stod(all.substr(q, all.find('"', q) - q));
    };
    return std::make_pair(attr("yMin"), attr("yMax"));
}

}  // namespace report::testing
