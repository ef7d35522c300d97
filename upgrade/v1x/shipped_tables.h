#pragma once
// Local tables that an update ships and a step reads (the rights tree, the posting-template seed).
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "toolkit/check.h"
#include "toolkit/text.h"
#include "upgrade/step/step.h"

namespace upgrade {

struct Shipped {
    const char* table;  // its path under the working folder, as the step writes it
    std::vector<const char*> fields;  // the fields the step reads
};

// Opens a shipped table with `use1` (left open) and checks that it has the fields the step reads.
// A table that is missing or broken stops the run with its reason; the step calls this before it
// changes anything, so the host keeps it due and it runs whole once the update is complete.
// `purpose` completes "step V cannot ...".
inline dbf::Table& open_shipped(Step& s, const Shipped& t, std::string_view purpose) {
    const std::string cannot = "step " + s.version() + " cannot " + std::string(purpose);
    try {
        tk::use1(s, t.table);
    } catch (const dbf::Error& e) {
        throw ui::Stop(cannot + " without its local table " + std::string(t.table) + ": " + e.what());
    }
    // A table in a subfolder (tmp\sandor) is open under its file name.
    std::string_view alias(t.table);
    if (size_t slash = alias.find_last_of("\\/"); slash != std::string_view::npos) alias.remove_prefix(slash + 1);
    dbf::Table& table = *s.session().cursor(alias)->table();
    for (const char* f : t.fields)
        if (!table.has_field(f))
            throw ui::Stop(cannot + ": the local table " + table.path().string() + " has no field " + f);
    return table;
}

// A text field without its trailing blanks.
inline std::string text_of(const dbf::Table& t, size_t rec, const char* field) {
    return std::string(tk::rtrim(t.get(rec, field).text()));
}

}  // namespace upgrade
