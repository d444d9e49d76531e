#pragma once

#include <string>

namespace brimble::engine {
class Engine;
}

namespace brimble::engine::web {

/// The interface's controls and labels, for the page's tests that measure them as a phone shows
/// them: a line a control ("control NAME x y width height", its rectangle in canvas pixels)
/// and a line a label ("label NAME size", its font size in canvas pixels), in draw order. Only
/// what is on screen now (labels with text, controls that take presses), or with `everyScreen`
/// every screen the interface holds, shown or not.
std::string ShownParts(Engine& engine, bool everyScreen);

}  // namespace brimble::engine::web
