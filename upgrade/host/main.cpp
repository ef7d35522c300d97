// db_upgrade: runs the due migration steps on the database of the working folder.
#include <string>
#include <vector>

#include "upgrade/host/host.h"

int main(int argc, char** argv) { return upgrade::host::main(std::vector<std::string>(argv + 1, argv + argc)); }
