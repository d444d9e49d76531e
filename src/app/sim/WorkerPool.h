#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brimble::sim {

/// Runs commands of this very program as child processes, a few at a time (the engine is
/// single-threaded with process-wide state, so parallel games need processes, not threads).
/// Each child's standard output is collected; its standard error is dropped.
class WorkerPool {
  public:
    struct Result {
        std::size_t job = 0;
        int status = -1;  // exit status; -1 when it did not exit normally or did not start
        std::string out;
    };
    using Done = std::function<void(const Result&)>;

    /// `workers`: how many children run at once (at least 1).
    explicit WorkerPool(int workers);

    /// Runs every job (the arguments after the program name), calling `done` as each ends, in
    /// the order they end. Returns when all have ended.
    void Run(const std::vector<std::vector<std::string>>& jobs, const Done& done) const;

    /// Every core of the machine.
    static int CoreCount();

  private:
    int _workers;
};

}  // namespace brimble::sim
