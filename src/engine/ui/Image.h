#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace brimble::engine {

/// A picture filling its object's rectangle, tinted by its colour. The picture id names
/// `content/art/<id>.svg`; an empty id draws a plain rectangle of the colour (a dimmer, a
/// blocker). With `PreserveAspect` the picture keeps its own proportions, centred in the
/// rectangle. Enable / disable it with the component switch (`SetEnabled`).
class Image : public Graphic {
  public:
    Image() : Graphic(true) {}
    explicit Image(std::string picture) : Graphic(true), _picture(std::move(picture)) {}

    const std::string& Picture() const { return _picture; }
    void SetPicture(std::string picture) { _picture = std::move(picture); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  private:
    std::string _picture;
    bool _preserveAspect = false;
};

}  // namespace brimble::engine
