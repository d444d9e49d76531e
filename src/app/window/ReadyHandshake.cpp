/*
 * Tells an outside program, once a frame has been presented with the lobby active, that the game
 * is ready, then watches standard input after each later frame to know when to quit.
 */
#include "app/window/ReadyHandshake.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "backends/sdl/GameWindow.h"
#include "data/Enums.h"
#include "engine/core/SceneObject.h"
#include "scene/GameScene.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"

namespace brimble::app {

namespace {
// Standard input has ended or said something; never blocks.
bool InputArrived() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // The zero timeout makes poll return at once. POLLHUP covers a closed pipe, and a failed poll
    // counts as no input.
    return poll(&in, 1, 0) > 0 && (in.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}
}  // namespace

ReadyHandshake::ReadyHandshake(const scene::GameScene& scene, engine::sdl::GameWindow& window)
    : _scene(scene), _window(window) {}

void ReadyHandshake::AfterPresent() {
    if (!_ready) {
        const ui::ScreenController* lobby = _scene.uiManager->Screen(data::GameScreen::Lobby);
        if (!lobby || !lobby->Object().ActiveInHierarchy()) return;
        _ready = true;
        std::puts("ready");
        // Output to a pipe is buffered, so without the flush the waiting program might not see the
        // word.
        std::fflush(stdout);
        return;
    }
    if (InputArrived()) _window.RequestQuit();
}

}  // namespace brimble::app
