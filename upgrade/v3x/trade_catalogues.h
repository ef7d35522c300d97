#pragma once
// The catalogues of the declaration of goods moved within the EU that steps 3.81, 3.85 and 3.86
// bring: each a natural code with a name, linked from the five document headers and seeded from a
// local table the update ships.
#include <string>
#include <utility>

#include "upgrade/step/step.h"
#include "upgrade/v1x/shipped_tables.h"

namespace upgrade::trade {

struct Catalogue {
    const char* table;   // sandoris
    const char* prefix;  // sand: the code is sand_id, the name sand_pav
    int name_width;
    Shipped local;       // {"tmp\\sandor", {"sand_id", "sand_pav"}}
    const char* seeding_line;
};

// The document headers that link to every catalogue, each with the prefix of its columns, in the
// order the links are made: purchases, purchase returns, sales, service orders, sale returns.
inline constexpr std::pair<const char*, const char*> kHeaders[] = {
    {"pirkimai_h", "pirh"}, {"pirkimaig_h", "pirgh"}, {"pardavimai_h", "parh"},
    {"servisas_h", "serh"}, {"pardavimaig_h", "pargh"},
};

inline std::string code_of(const Catalogue& c) { return std::string(c.prefix) + "_id"; }
inline std::string name_of(const Catalogue& c) { return std::string(c.prefix) + "_pav"; }

// Opens the catalogue's local table before the step changes anything: without it the run stops.
inline dbf::Table& open_local(Step& s, const Catalogue& c) {
    return open_shipped(s, c.local, std::string("seed the catalogue ") + c.table);
}

// The catalogue with its primary key named like the code, when missing.
inline void create(Step& s, const Catalogue& c) {
    const std::string p = c.prefix;
    s.create_table(c.table, "CREATE TABLE " + std::string(c.table) + " (" + p +
                                "_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, " + p + "_pav char(" +
                                std::to_string(c.name_width) + ") COLLATE Lithuanian_CI_AS NULL DEFAULT (''), " + p +
                                "_idata datetime NULL, " + p + "_rdata datetime NULL, " + p + "_ivede char(10) NULL, " +
                                p + "_koregavo char(10) NULL) ON [PRIMARY]");
    s.add_primary_key(c.table, code_of(c));
}

// A link column of a header to the catalogue: no default, documents that exist keep null; its
// index and its foreign key. A missing header gets none of them.
inline void attach(Step& s, const char* header, const std::string& column, const Catalogue& c) {
    s.add_column(header, column, "char(10)", "", {.fill_nulls = false});
    s.add_index(header, column);
    s.add_foreign_key(header, column, c.table, code_of(c));
}

// The link from each of the five headers: <header prefix>_<catalogue prefix>_id.
inline void attach_to_headers(Step& s, const Catalogue& c) {
    for (const auto& [header, prefix] : kHeaders) attach(s, header, std::string(prefix) + "_" + code_of(c), c);
}

// Inserts the codes of the local table that the catalogue lacks, in the table's order: the code
// trimmed, the name cut to the column's width and trimmed. A code the catalogue has (compared as
// the server compares it) keeps its name. Every run walks the whole table, so a newer one adds
// the codes it brings.
inline void seed(Step& s, const Catalogue& c, const dbf::Table& local) {
    s.say(c.seeding_line);
    const std::string code = code_of(c), name = name_of(c);
    const std::string insert = "INSERT INTO " + std::string(c.table) + " (" + code + ", " + name +
                               ") SELECT ?code, ?name WHERE NOT EXISTS (SELECT 1 FROM " + c.table + " WHERE " + code +
                               " = ?code)";
    for (size_t r : local.records()) {
        std::string id(tk::trim(local.get(r, c.local.fields[0]).text()));
        std::string text(tk::trim(tk::left_chars(local.get(r, c.local.fields[1]).text(), size_t(c.name_width))));
        s.exec(insert, {{"code", id}, {"name", text}});
    }
}

}  // namespace upgrade::trade
