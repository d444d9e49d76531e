// The bot's flight over a target that stands at the street's left end, where the bird turns by
// itself: it must fly on after that turn as after one of its own, or an aim error that puts
// the target behind the drop either way pins the bird at the end for ever.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "actors/BirdController.h"
#include "app/sim/Bot.h"
#include "app/sim/HeadlessGame.h"
#include "data/RecordLoader.h"
#include "data/TempDir.h"
#include "data/Utils.h"
#include "engine/core/SceneObject.h"
#include "gameplay/GameController.h"
#include "scene/GameScene.h"
#include "ui/UIManager.h"

namespace brimble::sim {
namespace {

constexpr double kTurnPause = 0.6;  // the pilot's pause between two turns of its own

TEST(BotPilotTest, AfterTheBirdTurnsAtTheEndTheBotFliesOnBeforeTurningAgain) {
    // One pedestrian in a level stands exactly where the bird turns at the left end.
    testing::TempDir content;
    std::filesystem::copy(BRIMBLE_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive);
    std::ofstream(content / "Config/Levels/Level1.json")
        << R"({"goal": "hitCount", "goalType": "man1", "goalCount": 1,
               "people": [{"type": "man1", "standing": 1}]})";
    // The headless game reads the content of its program, which this points at the copy.
    setenv("BRIMBLE_CONTENT_DIR", content.Path().c_str(), 1);

    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::TempDir data;
        HeadlessGame game({data.Path(), seed, engine::AdvertPolicy::Failed, std::nullopt});
        Bot bot(game, {engine::AdvertPolicy::Failed, RateAnswer::Close, seed});
        int direction = 0;
        double edgeTurn = -1.0;
        bool won = false;
        while (!won && game.GameTime() < 120.0) {
            game.Step();
            won = game.Scene().uiManager->CurrentScreen() == data::GameScreen::Win;
            const actors::BirdController* bird = game.Scene().gameController->Bird();
            if (bird != nullptr && bird->DropsEnabled()) {
                const float x = bird->GetTransform().Parent()->LocalPosition().x;
                const float half = data::Utils::GetScreenWidth() / 2.0f;
                const float length = data::RecordLoader::Street().length;
                if (direction != 0 && bird->Direction() != direction) {
                    const bool atAnEnd = x <= half + 0.1f || x >= length - half - 0.1f;
                    if (atAnEnd) {
                        edgeTurn = game.GameTime();
                    } else {
                        EXPECT_GT(game.GameTime() - edgeTurn, kTurnPause - 0.02)
                            << "turned back at x = " << x << ", just after the end turned it";
                    }
                }
                direction = bird->Direction();
            }
            bot.Act();
        }
        EXPECT_TRUE(won) << "the one pedestrian was never hit";
        game.Close();
    }
    unsetenv("BRIMBLE_CONTENT_DIR");
}

}  // namespace
}  // namespace brimble::sim
