#pragma once

#include <map>
#include <string>
#include <vector>

namespace brimble::bench {

/// What a child program said and how long it took.
struct ChildResult {
    bool ok = false;          // it started, said what was awaited and exited with status 0
    double readySeconds = 0;  // from the spawn to its "ready" line (when awaited)
    std::map<std::string, double> values;  // its "name number" lines
    std::string error;
};

/// Runs `argv` (argv[0] a path, no shell) with its standard output read line by line. With
/// `awaitReady` the time to the first line "ready" is taken, and the child is not waited on
/// for anything else it prints.
ChildResult RunChild(const std::vector<std::string>& argv, bool awaitReady);

/// Empty when a child that was to say "ready" did and exited with status 0 (`status` as
/// waitpid gives it); else what went wrong, naming `program`.
std::string ChildFailure(const std::string& program, bool ready, int status);

}  // namespace brimble::bench
