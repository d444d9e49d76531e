/*
 * Runs the game on the headless backend by turning the settings into those of a scene::GameLaunch
 * and passing frames, closing and queries on to it.
 */
#include "app/sim/HeadlessGame.h"

#include "engine/core/Engine.h"
#include "engine/ui/UIInput.h"

namespace brimble::sim {

namespace {
scene::GameLaunch::Settings LaunchSettings(const HeadlessGame::Settings& settings,
                                           engine::Backend& backend) {
    scene::GameLaunch::Settings launch;
    launch.backend = &backend;
    launch.dataDir = settings.dataDir;
    launch.seed = settings.seed;
    launch.startLevel = settings.startLevel;
    launch.ads = settings.ads;
    return launch;
}
}  // namespace

// _backend is declared before _launch, so it exists when its address is handed over and is
// destroyed after the launch that holds it.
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

engine::UIInput& HeadlessGame::Input() const {
    return GetEngine().GetSystem<engine::UIInput>();
}

double HeadlessGame::GameTime() const {
    return GetEngine().GameTime();
}

}  // namespace brimble::sim
