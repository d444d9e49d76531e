#pragma once

namespace brimble::engine::sdl {
class GameWindow;
}
namespace brimble::scene {
struct GameScene;
}

namespace brimble::app {

/// `brimble --ready-handshake`, for the benchmarks that time the game from outside: after the
/// first presented frame that shows the lobby it prints "ready" on standard output; from then
/// on, when standard input ends (or a line arrives), it asks the window to quit, which ends the
/// game as closing the window does.
class ReadyHandshake {
  public:
    ReadyHandshake(const scene::GameScene& scene, engine::sdl::GameWindow& window);
    /// After each presented frame.
    void AfterPresent();

  private:
    const scene::GameScene& _scene;
    engine::sdl::GameWindow& _window;
    bool _ready = false;
};

}  // namespace brimble::app
