// The screen manager's rules, on screens that record what happens to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"

namespace brimble::test {
namespace {

using data::GameScreen;

// One log for all the probe screens, as "Screen.Event" in call order. The fixture empties it
// before building, so every test starts with just its own registration calls.
std::vector<std::string> gCalls;

class ProbeScreen : public ui::ScreenController {
  public:
    using ui::ScreenController::ScreenController;
    void Init() override { gCalls.push_back(Name() + ".Init"); }
    // Logs before calling the base, so "Show" stands ahead of the "OnEnable" that showing sets
    // off.
    void Show() override {
        gCalls.push_back(Name() + ".Show");
        ScreenController::Show();
    }

  protected:
    void OnEnable() override { gCalls.push_back(Name() + ".OnEnable"); }
    void OnDisable() override { gCalls.push_back(Name() + ".OnDisable"); }

  private:
    // Made from the screen's enum value, because the scene objects all share the name "s".
    std::string Name() const { return std::string(data::ToString(screen)); }
};

class UIManagerTest : public ::testing::Test {
  protected:
    // The scope object lives until the constructor returns, so the whole hierarchy is built inside
    // it, even though the manager is added before any screen exists.
    UIManagerTest() {
        gCalls.clear();
        engine::Engine::BuildScope scope(engine);
        engine::SceneObject& root = engine.CreateObject("UI");
        manager = &root.AddComponent<ui::UIManager>();
        // Screens anywhere below the manager, switched off or not, register in hierarchy order.
        engine::SceneObject& group = engine.CreateObject("Group", &root.GetTransform());
        group.SetActive(false);
        for (GameScreen s : {GameScreen::Lobby, GameScreen::Settings})
            engine.CreateObject("s", &group.GetTransform()).AddComponent<ProbeScreen>(s);
        group.SetActive(true);
        for (GameScreen s : {GameScreen::Game, GameScreen::Win})
            engine.CreateObject("s", &root.GetTransform()).AddComponent<ProbeScreen>(s);
    }
    bool Visible(GameScreen s) const { return manager->Screen(s)->IsVisible(); }
    int VisibleCount() const {
        int n = 0;
        for (GameScreen s :
             {GameScreen::Lobby, GameScreen::Settings, GameScreen::Game, GameScreen::Win})
            n += Visible(s) ? 1 : 0;
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }

    engine::Engine engine;
    // Borrowed: the component belongs to an object created by the engine above.
    ui::UIManager* manager = nullptr;
};

// The log holds Init alone, so hiding at registration must not reach OnDisable. Current and
// previous both read Lobby while nothing is visible, so CurrentScreen() by itself does not prove
// that a screen is showing.
TEST_F(UIManagerTest, RegistrationInitsAndHidesEveryScreenOnce) {
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"Lobby.Init", "Settings.Init", "Game.Init", "Win.Init"}));
    EXPECT_EQ(VisibleCount(), 0);
    EXPECT_EQ(manager->CurrentScreen(), GameScreen::Lobby);
    EXPECT_EQ(manager->PreviousScreen(), GameScreen::Lobby);
    EXPECT_EQ(ui::UIManager::Instance(), manager);
}

// The first Show(Lobby) must work although Lobby is already the current value, so the repeat check
// has to depend on visibility too. Repeating a visible screen must leave the previous one at Game;
// if it became Lobby, going back would lead nowhere.
TEST_F(UIManagerTest, ShowingTheVisibleScreenChangesNothing) {
    manager->Show(GameScreen::Lobby);
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    EXPECT_EQ(manager->PreviousScreen(), GameScreen::Lobby);
    manager->Show(GameScreen::Game);
    manager->Show(GameScreen::Lobby);
    gCalls.clear();
    manager->Show(GameScreen::Lobby);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(manager->PreviousScreen(), GameScreen::Game);
}

// The previous screen is the one just left, not a stack: Game, then Settings, then back gives
// current Game and previous Settings.
TEST_F(UIManagerTest, AScreenOpenedOnTopReturnsToWhereItWasOpened) {
    manager->Show(GameScreen::Game);
    gCalls.clear();
    manager->Show(GameScreen::Settings);
    // The old screen's when-disabled step runs before the new one's when-enabled step.
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"Game.OnDisable", "Settings.Show", "Settings.OnEnable"}));
    manager->Show(manager->PreviousScreen());
    EXPECT_TRUE(Visible(GameScreen::Game));
    EXPECT_EQ(VisibleCount(), 1);
    EXPECT_EQ(manager->CurrentScreen(), GameScreen::Game);
    EXPECT_EQ(manager->PreviousScreen(), GameScreen::Settings);
    EXPECT_EQ(gCalls.back(), "Game.OnEnable");  // its Show ran again
}

// At 60 steps a second the delay is 60 frames. After 55 it is still pending and after 61 it has
// passed, which leaves room for rounding on both sides. Previous is Lobby, the screen being
// replaced when the delay runs out.
TEST_F(UIManagerTest, ADelayedShowStillComesAfterAnotherShow) {
    manager->ShowWithDelay(GameScreen::Win, 1.0f);
    manager->Show(GameScreen::Lobby);
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    Frames(55);
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    Frames(6);
    EXPECT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(VisibleCount(), 1);
    EXPECT_EQ(manager->PreviousScreen(), GameScreen::Lobby);
}

}  // namespace
}  // namespace brimble::test
