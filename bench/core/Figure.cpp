/*
 * Turns measured figures into a Markdown table and reduces timing samples to their median.
 */
#include "core/Figure.h"

#include <algorithm>
#include <cstdio>

namespace brimble::bench {

namespace {
// Two decimals below 100 in size, none from there on: 3.14159 gives "3.14" and 123.4 gives "123".
std::string Number(double v) {
    char text[32];
    if (v != 0.0 && (v >= 100.0 || v <= -100.0))
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}
}  // namespace

std::string FiguresTable(const std::vector<Figure>& figures) {
    std::string out = "| figure | value | goal | met | measured |\n|---|---|---|---|---|\n";
    for (const Figure& f : figures) {
        const std::string value = f.measured ? Number(f.value) + " " + f.unit : "not measured";
        const std::string goal = std::string(f.atLeast ? ">= " : "<= ") + Number(f.goal);
        // An unmeasured figure is neither met nor missed, so it is caught before Met(), which
        // would be false for it.
        const char* met = !f.measured ? "n/a" : f.Met() ? "yes" : "**missed**";
        out +=
            "| " + f.name + " | " + value + " | " + goal + " | " + met + " | " + f.detail + " |\n";
    }
    return out;
}

double Median(std::vector<double>& samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // An even count averages the middle two: 1, 2, 4, 8 give (2 + 4) / 2 = 3.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
}

}  // namespace brimble::bench
