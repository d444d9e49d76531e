#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace brimble::engine {

/// A push button. A click is the release of an accepted primary press (taken while the button
/// was active and interactable) over the button itself, while it is still active and
/// interactable; `OnClick` is raised then. A press released elsewhere is no click.
class Button : public Selectable {
  public:
    /// Raised on each click; handlers may hide the button or change screens.
    Event<>& OnClick() { return _onClick; }
    /// Clicks raised so far (the bot and tests read it).
    std::uint64_t ClickCount() const { return _clicks; }

    void OnPointerUp(const PointerEvent& event) override;

  private:
    Event<> _onClick;
    std::uint64_t _clicks = 0;
};

}  // namespace brimble::engine
