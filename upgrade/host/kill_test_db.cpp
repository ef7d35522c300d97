// The kill test's helper (scripts/kill_test): copies a database of a stand-in cluster, and writes a
// database's contents in a form in which two runs of the chain compare line by line.
//
//   kill_test_db clone CLUSTER_DIR FROM TO   TO made anew as a copy of FROM
//   kill_test_db dump ODBCSTRING             the schema, then every table's rows, sorted
//
// The dump is upgrade::testing::database_contents with today's date: identity values by what their rows hold,
// today's date-times and the runs' own unique ids masked, the host's record table left out.
#include <iostream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/step/contents.h"

namespace {

const char* const kUsage = "usage: kill_test_db clone CLUSTER_DIR FROM TO | dump ODBCSTRING\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "clone") {
            if (standin::cluster::database_exists(args[1], args[3])) standin::cluster::dropdb(args[1], args[3]);
            standin::cluster::createdb(args[1], args[3], args[2]);
            return 0;
        }
        if (args.size() == 2 && args[0] == "dump") {
            auto c = db::Connection::open(args[1]);
            std::cout << upgrade::testing::database_contents(*c, upgrade::testing::today_text());
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "kill_test_db: " << e.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
