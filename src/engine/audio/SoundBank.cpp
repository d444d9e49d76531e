/*
 * Keeps ids and recipes in two parallel lists, where the same index means the same sound, and
 * turns a recipe into samples on request. Plain recipes are wrapped in WholeMaker, so both kinds
 * are stored and run alike. Maker hands out a new maker for the caller to step, while Make steps
 * one to its end at once.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

namespace brimble::engine {

namespace {

// A sound with no pieces: made on its first step.
class WholeMaker : public SoundMaker {
  public:
    explicit WholeMaker(const SoundBank::Recipe& make) : _make(make) {}
    bool Step() override {
        if (!_done) {
            _samples = _make();
            _done = true;
        }
        return true;
    }
    // Moves the samples out, so they can be taken once, after Step.
    std::vector<std::int16_t> Take() override { return std::move(_samples); }

  private:
    SoundBank::Recipe _make;
    std::vector<std::int16_t> _samples;
    bool _done = false;
};

}  // namespace

void SoundBank::Add(std::string id, Recipe make) {
    AddInPieces(std::move(id),
                [make = std::move(make)] { return std::make_unique<WholeMaker>(make); });
}

void SoundBank::AddInPieces(std::string id, PieceRecipe make) {
    const auto known = std::find(_ids.begin(), _ids.end(), id);
    if (known != _ids.end()) {
        // Replacing in place keeps the id's position and the lists aligned.
        _recipes[std::size_t(known - _ids.begin())] = std::move(make);
        return;
    }
    _ids.push_back(std::move(id));
    _recipes.push_back(std::move(make));
}

bool SoundBank::Knows(std::string_view id) const {
    return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
}

std::unique_ptr<SoundMaker> SoundBank::Maker(std::string_view id) const {
    const auto known = std::find(_ids.begin(), _ids.end(), id);
    if (known == _ids.end()) return nullptr;
    return _recipes[std::size_t(known - _ids.begin())]();
}

AudioClip SoundBank::Make(std::string_view id) const {
    auto maker = Maker(id);
    if (!maker) return AudioClip(std::string(id));
    while (!maker->Step()) {
    }
    return AudioClip(std::string(id), maker->Take());
}

}  // namespace brimble::engine
