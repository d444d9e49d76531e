#pragma once

#include "engine/core/Component.h"

namespace brimble::engine {
class SceneObject;
}

namespace brimble::ui {

/// Teaches the first drop on level 1 without stopping it: while a marked pedestrian is near
/// where a drop would land and the bird can drop, the landing shadow pulses and "Drop now!"
/// shows by the drop button. Once the player has hit someone it says nothing more. It only
/// draws.
class DropCoach : public engine::Component {
  public:
    static constexpr const char* Words = "Drop now!";
    /// How near (world units along the street) a marked pedestrian must be to the landing point.
    static constexpr float Near = 1.4f;

    /// `words`: the "Drop now!" label's object, hidden until the moment comes.
    explicit DropCoach(engine::SceneObject* words);

    bool Coaching() const { return _coaching; }

  protected:
    void OnDisable() override;
    void Update() override;

  private:
    bool Moment() const;
    void Coach(bool coaching);

    engine::SceneObject* _words;
    bool _coaching = false;
    bool _learned = false;
};

}  // namespace brimble::ui
