#pragma once
// What the batch programs' test databases lay over the base schema, in order: the tables and
// columns of later steps that the programs read (batch/later_steps.sql), then the update's own
// bodies of the server functions they call, so the tests run what an upgraded database runs.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace batch_fixture {

inline std::vector<std::string> scripts(const std::string& source_root) {
    std::vector<std::string> texts;
    for (const char* file : {"batch/later_steps.sql", "update/server/f_pard_mok.sql", "update/server/f_pardg_mok.sql",
                             "update/server/f_serv_mok.sql"}) {
        std::ifstream in(source_root + "/" + file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + source_root + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

}  // namespace batch_fixture
