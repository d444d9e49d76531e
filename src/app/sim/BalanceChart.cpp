/*
 * Draws the balance reports as one SVG string, built from front to end without a drawing library.
 * Svg first fixes the scales from the first report's levels, then appends the grid and axes, the
 * curves, the dots and the legend. SVG paints in document order, so the order of the appends
 * decides what covers what. Two vertical scales share the same plot area: win rates run from 0 to
 * 1, drops from 0 to a top taken from the data.
 */
#include "app/sim/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brimble::sim {

namespace {

constexpr double kWidth = 1000.0;
constexpr double kHeight = 480.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 70.0;
constexpr double kTop = 56.0;
constexpr double kBottom = 60.0;
// The plot area is what the margins leave: 860 wide and 364 high, so its bottom edge lies at y
// 420.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;
constexpr const char* kRateColour = "#2a6fdb";
constexpr const char* kPerfectColour = "#8a8a8a";
constexpr const char* kDropsColour = "#e07b24";
constexpr int kGridLines = 4;

// One decimal keeps the document short and makes equal reports give equal text.
std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The body and extra go in as they are, so they must already be valid markup. Extra follows a
// closing quote and therefore has to begin with a space.
std::string Text(double x, double y, const std::string& anchor, const std::string& body,
                 const std::string& extra = {}) {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\"" +
           extra + ">" + body + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\" " + style + "/>\n";
}

}  // namespace

std::string BalanceChart::Svg(const std::vector<BalanceReport>& reports, int runs) {
    // A static empty list lets the reference below bind without a copy when there are no reports;
    // the frame and legend are still drawn then.
    static const std::vector<LevelTally> kNone;
    const std::vector<LevelTally>& levels = reports.empty() ? kNone : reports.front().Levels();
    // The last tally is taken as the highest level, which holds because a report lists its levels
    // in ascending order.
    const int last = levels.empty() ? 1 : levels.back().level;
    double maxDrops = 0.0;
    for (const LevelTally& t : levels) maxDrops = std::max(maxDrops, t.MeanDrops());
    // A round top for the drops axis, so its grid labels read well.
    const double dropsTop = std::max(5.0, std::ceil(maxDrops / 4.0) * 4.0);

    // Level 1 sits on the left edge and the last level on the right: with 21 levels, level 11
    // lands at 70 + 0.5 * 860 = 500. A single level is put in the middle, which also avoids
    // dividing by zero.
    const auto x = [&](int level) {
        return kLeft + (last > 1 ? double(level - 1) / double(last - 1) : 0.5) * kPlotWidth;
    };
    // SVG's y grows downwards, so the rate is turned over: 1 gives 56, the top of the plot, 0.75
    // gives 147 and 0 gives 420.
    const auto yRate = [](double rate) { return kTop + (1.0 - rate) * kPlotHeight; };
    // The divisor cannot be zero, since the top of the drops axis is at least 5.
    const auto yDrops = [&](double drops) { return kTop + (1.0 - drops / dropsTop) * kPlotHeight; };

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" +
           Num(kHeight) + "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
           "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += Text(kWidth / 2.0, 28.0, "middle",
                "Level balance: win rate and mean drops, " + std::to_string(runs) +
                    " runs per level and player",
                " font-size=\"16\" font-weight=\"bold\"");

    // Each grid line serves both axes, because both span the full plot height. With a drops top of
    // 12, the middle line reads 50 % on the left and 6.0 on the right.
    for (int i = 0; i <= kGridLines; ++i) {
        const double share = double(i) / kGridLines;
        const double y = yRate(share);
        svg += Line(kLeft, y, kLeft + kPlotWidth, y, "stroke=\"#dddddd\" stroke-width=\"1\"");
        svg += Text(kLeft - 8.0, y + 4.0, "end", std::to_string(int(share * 100.0)) + " %",
                    std::string(" fill=\"") + kRateColour + "\"");
        svg += Text(kLeft + kPlotWidth + 8.0, y + 4.0, "start", Num(dropsTop * share),
                    std::string(" fill=\"") + kDropsColour + "\"");
    }
    for (int level = 1; level <= last; ++level) {
        // Ticks stand at level 1 and at multiples of five, so 12 levels get 1, 5 and 10.
        if (level != 1 && level % 5 != 0) continue;
        const double lx = x(level);
        svg += Line(lx, kTop + kPlotHeight, lx, kTop + kPlotHeight + 5.0, "stroke=\"#555555\"");
        svg += Text(lx, kTop + kPlotHeight + 20.0, "middle", std::to_string(level));
    }
    svg += "<rect x=\"" + Num(kLeft) + "\" y=\"" + Num(kTop) + "\" width=\"" + Num(kPlotWidth) +
           "\" height=\"" + Num(kPlotHeight) + "\" fill=\"none\" stroke=\"#555555\"/>\n";
    svg += Text(kLeft + kPlotWidth / 2.0, kHeight - 14.0, "middle", "level");
    // The rotation is about the label's own anchor point, so the text turns in place; the same
    // point must be given in both places.
    svg += Text(18.0, kTop + kPlotHeight / 2.0, "middle", "win rate",
                std::string(" fill=\"") + kRateColour + "\" transform=\"rotate(-90 18 " +
                    Num(kTop + kPlotHeight / 2.0) + ")\"");
    svg += Text(kWidth - 18.0, kTop + kPlotHeight / 2.0, "middle", "mean drops",
                std::string(" fill=\"") + kDropsColour + "\" transform=\"rotate(90 " +
                    Num(kWidth - 18.0) + " " + Num(kTop + kPlotHeight / 2.0) + ")\"");

    // Curves and dots are gathered apart so that every dot ends up above every curve, where its
    // tooltip can be reached by the pointer.
    std::string curves;
    std::string dots;
    // The first player's curve is drawn last, over the others.
    for (std::size_t r = reports.size(); r-- > 0;) {
        const BalanceReport& report = reports[r];
        // The colour follows the kind of player and not the position in the list, so a player
        // keeps its colour when shown alone.
        const std::string colour =
            report.Player() == PlayerKind::Human ? kRateColour : kPerfectColour;
        std::string points;
        for (const LevelTally& t : report.Levels()) {
            const double lx = x(t.level);
            points += Num(lx) + "," + Num(yRate(t.WinRate())) + " ";
            dots += "<circle cx=\"" + Num(lx) + "\" cy=\"" + Num(yRate(t.WinRate())) +
                    "\" r=\"3\" fill=\"" + colour + "\"><title>" + report.Heading() + ", level " +
                    std::to_string(t.level) + ": " +
                    std::to_string(int(std::lround(t.WinRate() * 100))) + " %, " +
                    Num(t.MeanDrops()) + " drops</title></circle>\n";
        }
        curves += "<polyline fill=\"none\" stroke=\"" + colour +
                  "\" stroke-width=\"2.5\" points=\"" + points + "\"/>\n";
    }
    // Only the first report's drops are drawn. They go in before the win rate curves and so lie
    // beneath them.
    std::string dropsPoints;
    for (const LevelTally& t : levels)
        dropsPoints += Num(x(t.level)) + "," + Num(yDrops(t.MeanDrops())) + " ";
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(kDropsColour) +
           "\" stroke-width=\"2\" stroke-dasharray=\"6 4\" points=\"" + dropsPoints + "\"/>\n";
    svg += curves;
    svg += dots;

    // The legend: a line per player, then the drops.
    const double lx = kLeft + 12.0;
    const double rowHeight = 20.0;
    const double rows = double(reports.size()) + 1.0;
    // The baseline of the first row is counted up from the bottom of the plot: two players and the
    // drops make 3 rows, giving 420 - 16 - 40 = 364, and the box then runs from 350 to 414.
    const double ly = kTop + kPlotHeight - 16.0 - rowHeight * (rows - 1.0);
    svg += "<rect x=\"" + Num(lx - 6.0) + "\" y=\"" + Num(ly - 14.0) +
           "\" width=\"290\" height=\"" + Num(rowHeight * rows + 4.0) +
           "\" fill=\"#ffffff\" fill-opacity=\"0.85\" stroke=\"#cccccc\"/>\n";
    double row = ly;
    for (const BalanceReport& report : reports) {
        const std::string colour =
            report.Player() == PlayerKind::Human ? kRateColour : kPerfectColour;
        // The sample stroke is raised by 4 to sit at about the middle of the letters, as text is
        // placed by its baseline.
        svg += Line(lx, row - 4.0, lx + 24.0, row - 4.0,
                    "stroke=\"" + colour + "\" stroke-width=\"2.5\"");
        svg += Text(lx + 30.0, row, "start", "win rate, " + report.Heading());
        row += rowHeight;
    }
    svg += Line(
        lx, row - 4.0, lx + 24.0, row - 4.0,
        std::string("stroke=\"") + kDropsColour + "\" stroke-width=\"2\" stroke-dasharray=\"6 4\"");
    svg +=
        Text(lx + 30.0, row, "start",
             "mean drops" + (reports.empty() ? std::string() : ", " + reports.front().Heading()));
    svg += "</svg>\n";
    return svg;
}

}  // namespace brimble::sim
