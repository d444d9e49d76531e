#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimble::engine {

/// One append-only file of JSON lines under `<data dir>/analytics/`, where the local analytics
/// clients leave what they would send. Other programs read it, so each call lands whole: its
/// lines go out in one write, straight to the file (no buffer to lose), or not at all.
/// A file that cannot be written never stops the game: one log line, the lines are dropped,
/// and the next call tries again. Only a regular file is written (a pipe in its place is
/// refused, never waited on), and never the last 256 KiB of its disk, which the saved game
/// needs to save (that drop is logged once until an append lands again).
class AnalyticsOutbox {
  public:
    /// `fileName` such as "metrics.jsonl".
    explicit AnalyticsOutbox(std::string fileName) : _fileName(std::move(fileName)) {}

    /// The file, under the data folder as it is now.
    std::filesystem::path Path() const;
    /// Appends each of `objects` (one JSON object each, without a line break) as one line.
    /// Returns false, after logging why, when nothing could be written.
    bool Append(const std::vector<std::string>& objects) const;
    bool Append(const std::string& object) const { return Append(std::vector{object}); }

  private:
    std::string _fileName;
    mutable bool _saidNearlyFull = false;
};

}  // namespace brimble::engine
