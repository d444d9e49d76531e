/*
 * Runs the game in fixed frames without a window by handing each call on to a scene::GameLaunch
 * built on the headless backend.
 */
#include "app/sim/HeadlessGame.h"

#include "platform/core/Engine.h"
#include "platform/ui/UIInput.h"

namespace brimble::sim {

namespace {
scene::GameLaunch::Settings LaunchSettings(const HeadlessGame::Settings& settings,
                                           platform::Backend& backend) {
    scene::GameLaunch::Settings launch;
    // Only the address is passed, so the backend must outlive the launch: HeadlessGame declares
    // _backend before _launch, which builds it first and destroys it last.
    launch.backend = &backend;
    launch.dataDir = settings.dataDir;
    launch.seed = settings.seed;
    launch.startLevel = settings.startLevel;
    launch.ads = settings.ads;
    return launch;
}
}  // namespace

HeadlessGame::HeadlessGame(const Settings& settings)
    : _launch(LaunchSettings(settings, _backend)) {}

HeadlessGame::~HeadlessGame() {
    Close();
}

void HeadlessGame::Step() {
    _launch.Step(FrameSeconds);
}

void HeadlessGame::Close() {
    _launch.Close();
}

platform::UIInput& HeadlessGame::Input() const {
    return GetEngine().GetSystem<platform::UIInput>();
}

double HeadlessGame::GameTime() const {
    return GetEngine().GameTime();
}

}  // namespace brimble::sim
