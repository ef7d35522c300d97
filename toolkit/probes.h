#pragma once
// Schema probes: the questions the guards of the migration steps ask of the server's catalogue.
// Each sends one catalogue query with its names bound as parameters, checks it with `aa`, reads the
// answer and closes its result set. After a failed query a probe answers as for an object that does
// not exist, so the guarded change runs and fails visibly in the SQL error dialog.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk {

// A base table of that name (a view does not count).
bool lentele(Session& s, std::string_view table);
// A column of that table or view.
bool laukas(Session& s, std::string_view table, std::string_view column);
// The column's DATA_TYPE ("int", "char", "numeric" ...); empty when the column does not exist.
std::string lauko_tipas(Session& s, std::string_view table, std::string_view column);
// NUMERIC_PRECISION of a numeric column, CHARACTER_MAXIMUM_LENGTH of a char column, 0 otherwise.
long long lauko_plotis(Session& s, std::string_view table, std::string_view column);
// CHARACTER_MAXIMUM_LENGTH (-1 for unlimited); null for a column of another type; 0 when missing.
db::Value plotis_c(Session& s, std::string_view table, std::string_view column);
// NUMERIC_SCALE (0 for integer types); null for types without a scale; 0 when missing.
db::Value plotis_n2(Session& s, std::string_view table, std::string_view column);

// Which indexes `indeksas` counts.
enum class IndexKind { Any, NonClustered, Clustered };
// An index (or the index of a primary-key or unique constraint) of that name on the table.
bool indeksas(Session& s, std::string_view table, std::string_view index, IndexKind kind = IndexKind::Any);
// A primary-key constraint of exactly that name on that table.
bool indeksaspk(Session& s, std::string_view table, std::string_view constraint);
// A primary-key constraint of that name on any table.
bool pk(Session& s, std::string_view constraint);
// The first foreign key found on table.column references exactly ref_table.ref_column.
bool forenkey(Session& s, std::string_view table, std::string_view column, std::string_view ref_table,
              std::string_view ref_column);
// A primary-key, unique, foreign-key or check constraint of that name on any table.
bool forenkey1(Session& s, std::string_view constraint);
// Any object of that name (table, view, procedure, function, trigger, constraint, default).
bool fk(Session& s, std::string_view name);
// The name of the column's default constraint; empty when it has none.
std::string df(Session& s, std::string_view table, std::string_view column);
// The name of the first constraint the catalogue ties to the column; empty when there is none.
std::string fk1(Session& s, std::string_view table, std::string_view column);
// A field of that name in the local table (letter case ignored). Opens the table with `use1` when it
// is not open and leaves it open; the current cursor stays current; exact comparison is switched on.
bool laukas_fox(Session& s, std::string_view local_table, std::string_view field);

}  // namespace tk
