#include "core/WindowFigures.h"

namespace brimble::bench {

std::vector<Figure> MeasureWindow(const WindowFigureOptions& /*options*/) {
    std::vector<Figure> figures{
        {"Start-up to the first drawn lobby frame vs minimal SDL2 program", 0, "x floor", 1.5,
         false, "the window benchmark is not built yet", false},
        {"Frame of the densest level in the window vs minimal SDL2 program", 0, "x floor", 1.5,
         false, "the window benchmark is not built yet", false},
        {"Peak memory at 1920 x 1080 vs minimal SDL2 program plus decoded art", 0, "x floor", 1.5,
         false, "the window benchmark is not built yet", false},
    };
    return figures;
}

}  // namespace brimble::bench
