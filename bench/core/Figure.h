#pragma once

#include <string>
#include <vector>

namespace brimble::bench {

/// One benchmark figure: a measured value against its goal, with what it was measured from.
struct Figure {
    std::string name;    // what is measured, e.g. "PlayerData.Save vs bare SQLite"
    double value = 0.0;  // the ratio (or count) that the goal is about
    std::string unit;    // e.g. "x floor", "x real time", "allocations per frame"
    double goal = 0.0;
    bool atLeast = false;  // the goal is a minimum (else a maximum)
    std::string detail;    // the raw measurements behind the value
    bool measured = true;  // false when it could not be measured here (detail says why)

    bool Met() const { return measured && (atLeast ? value >= goal : value <= goal); }
};

/// The figures as a Markdown table: figure, value, goal, met, measurements.
std::string FiguresTable(const std::vector<Figure>& figures);

/// The median of `samples` (which it sorts); 0 for none.
double Median(std::vector<double>& samples);

}  // namespace brimble::bench
