#pragma once
// What the steps of the integer keys (4.75 to 4.81) share: a key conversion with its printed
// result, the change of a number column to int in place, and the layouts of the FIFO and POS
// line keys, which are clustered by their item or receipt with the primary key beside it.
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

// Converts a char key into an int identity with every reference (tk::keisti_id_laukus) and prints
// its result, ".T.".
void convert_key(Step& s, std::string_view table, std::string_view key);

// A column that holds a number of its own (not another row's key) made int NULL in place while
// its type is not int: "Keiciamas lauko struktura CHR->INT  (<column>)", the named indexes
// dropped (`guarded`: only those that exist; otherwise each drop is sent and a missing index
// shows its dialog), the column altered and its index made again.
void retype_in_place(Step& s, std::string_view table, std::string_view column, const std::vector<std::string_view>& drop,
                     bool guarded);

// A key laid out as a nonclustered primary key `PK_<key>` with an index named like the key, and
// the table clustered by `cluster`: whatever primary key the table has is dropped first, so the
// layout is made again on every run, as one unit. The lines are the step's own.
struct KeyLayout {
    std::string_view table, key, cluster;
    std::string_view drop_pk_line;                 // before the primary key is dropped
    std::string_view key_index_line;               // after the key's index is made
    std::string_view cluster_line;                 // after the clustering index is dropped; empty for none
};
void key_layout(Step& s, const KeyLayout& k);

// The layout of the FIFO layers' key that steps 4.78 and 4.79 make.
void fifo_key_layout(Step& s);

}  // namespace upgrade
