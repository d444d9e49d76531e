#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/PointerEvent.h"

namespace brimble::engine {

class Image;

/// The tints a Selectable gives its target image (multiplied with the image's own colour).
struct SelectableColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// The base of interface controls. UIInput delivers to it the pointer presses that land on it
/// (its rectangle, or a raycast image on its object or below it) and the release of each of
/// those presses, wherever the pointer is by then. A control that is not interactable still
/// takes presses (nothing under it gets them) but reacts to nothing.
///
/// Derived controls override `OnPointerDown` / `OnPointerUp` and call the base first. The base
/// reacts to the primary pointer only: while interactable, an accepted press shows the pressed
/// look until its release. Turning the control non-interactable, disabling it or switching its
/// object off releases the presses it holds at once (see ReleasePresses), so a held control
/// ends its hold; the pointers' own releases later count for nothing.
class Selectable : public Component {
  public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// The image whose tint shows the look; by default the Image on this object (whenever it
    /// is added). A target set here must live as long as the control (same object or a child).
    Image* TargetImage() const;
    void SetTargetImage(Image* image);
    const SelectableColors& Colors() const { return _colors; }
    void SetColors(const SelectableColors& colors);

    /// Held by at least one accepted primary press.
    bool IsPressed() const { return !_pressedBy.empty(); }
    /// `pointerId`'s press was accepted and is still held.
    bool IsPressedBy(int pointerId) const;

    /// Could take a press: enabled, object active, and its target image (if any) shown.
    /// Says nothing of the canvas or of what covers it (see UIInput::IsVisible / CanPress).
    bool IsHittable() const;
    /// Screen rectangle of this control's object.
    PixelRect ScreenRect() const;

    /// Releases every press this control holds as if each pointer were lifted off it: an
    /// OnPointerUp per press, with no control under the pointer (so never a click). Called on
    /// the control's own disabling and loss of interactability; a parent that is about to
    /// hide the control may call it first, while its handlers still listen.
    void ReleasePresses();

    /// A primary press landed on the control while it is enabled but not interactable: a
    /// control may say why it does not react.
    Event<>& OnRefusedPress() { return _onRefusedPress; }

    /// Called by UIInput; see the class comment.
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyLook();

    bool _interactable = true;
    ComponentRef<Image> _targetImage;  // when set: it may be on another object, and go first
    bool _targetSet = false;
    SelectableColors _colors;
    std::vector<int> _pressedBy;
    Event<> _onRefusedPress;
};

}  // namespace brimble::engine
