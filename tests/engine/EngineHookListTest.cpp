#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace brimble::engine;

namespace {

std::vector<std::string> gCalls;

// Records its Update and runs an action from it, once.
class Actor : public Component {
  public:
    explicit Actor(std::string name) : _name(std::move(name)) {}
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        gCalls.push_back(_name);
        if (auto action = std::exchange(onUpdate, nullptr)) action();
    }

  private:
    std::string _name;
};

// A component with no per-frame work at all.
class Idle : public Component {};

class EngineHookListTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls.clear(); }
    Actor& Add(const std::string& name) {
        return engine.CreateObject(name).AddComponent<Actor>(name);
    }
    std::vector<std::string> Frame() {
        gCalls.clear();
        engine.Step(1.0 / 60.0);
        return gCalls;
    }
    Engine engine;
};

using Calls = std::vector<std::string>;

// Changes made from inside an Update: who runs in the same frame keeps to the frame order,
// nobody runs twice and nobody is skipped.
TEST_F(EngineHookListTest, ChangesDuringTheWalkKeepTheFrameOrder) {
    Actor& a = Add("a");
    Actor& b = Add("b");
    Actor& c = Add("c");
    Actor& d = Add("d");
    engine.Step(1.0 / 60.0);  // every one started

    b.onUpdate = [&] { b.SetEnabled(false); };  // switches itself off: c still runs
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c", "d"}));
    EXPECT_EQ(Frame(), (Calls{"a", "c", "d"}));

    c.onUpdate = [&] { b.SetEnabled(true); };  // b is behind c: it runs from the next frame
    EXPECT_EQ(Frame(), (Calls{"a", "c", "d"}));
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c", "d"}));

    a.onUpdate = [&] { c.Object().SetActive(false); };  // ahead of the walk: not run
    EXPECT_EQ(Frame(), (Calls{"a", "b", "d"}));
    a.onUpdate = [&] { c.Object().SetActive(true); };  // ahead again: runs in this frame
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c", "d"}));

    d.onUpdate = [&] { engine.DestroyImmediate(a.Object()); };  // behind: gone next frame
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c", "d"}));
    c.onUpdate = [&] { engine.DestroyImmediate(c.Object()); };  // itself: d still runs
    EXPECT_EQ(Frame(), (Calls{"b", "c", "d"}));
    EXPECT_EQ(Frame(), (Calls{"b", "d"}));
}

// A component switched off before its Start waits for it until it is on again, and one added
// in a frame starts in the next frame, in its place in the order.
TEST_F(EngineHookListTest, StartWaitsForTheComponentToBeOn) {
    Actor& a = Add("a");
    Actor& b = Add("b");
    b.SetEnabled(false);
    EXPECT_EQ(Frame(), (Calls{"a"}));
    EXPECT_EQ(Frame(), (Calls{"a"}));
    b.SetEnabled(true);
    a.onUpdate = [&] { Add("c"); };
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"}));
}

// The walks hold only what works: components without the hook leave after their first call,
// and those switched off are not visited, however many frames pass.
TEST_F(EngineHookListTest, OnlyWorkingComponentsAreVisited) {
    for (int i = 0; i < 3; ++i) engine.CreateObject("idle").AddComponent<Idle>();
    Actor& off = Add("off");
    off.Object().SetActive(false);
    Add("on");
    for (int f = 0; f < 3; ++f) EXPECT_EQ(Frame(), (Calls{"on"}));
    EXPECT_EQ(engine.ComponentCount(), 5u);
    EXPECT_EQ(engine.UpdateWalkSize(), 1u);
    EXPECT_EQ(engine.FixedUpdateWalkSize(), 0u);
    off.Object().SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"off", "on"}));
    EXPECT_EQ(engine.UpdateWalkSize(), 2u);
}

// A component with a clock is called only on the frames its clock is due, in its own turn;
// its clock runs only while the component is on (started, active, enabled).
TEST_F(EngineHookListTest, AClockedComponentIsCalledOnlyWhenItsClockIsDue) {
    Add("a");
    Actor& b = Add("b");
    Add("c");
    FrameClock& clock = engine.AttachClock(b);
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"})) << "a new clock is due every frame";
    clock.time = 0.0f;
    clock.QuietWithin(0.0f, 0.05f);
    EXPECT_EQ(Frame(), (Calls{"a", "c"}));  // 1/60 s
    EXPECT_EQ(Frame(), (Calls{"a", "c"}));  // 2/60 s
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"})) << "at 3/60 s the time reaches 0.05";

    clock.time = 0.0f;
    b.SetEnabled(false);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(Frame(), (Calls{"a", "c"}));
    EXPECT_EQ(clock.time, 0.0f) << "a component switched off stops its clock";
    b.SetEnabled(true);
    clock.speed = 0.0f;
    clock.QuietWithin(0.0f, 1.0f);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(Frame(), (Calls{"a", "c"}));

    engine.ReleaseClock(b);
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"})) << "without its clock, called every frame";
}

// A component idle in the fixed steps is off their walk, and back in its place when not.
TEST_F(EngineHookListTest, AComponentIdleInTheFixedStepsLeavesThemAndComesBackInOrder) {
    struct Stepper : Component {
        explicit Stepper(std::string n) : name(std::move(n)) {}
        std::string name;
        void FixedUpdate() override { gCalls.push_back(name); }
    };
    auto& a = engine.CreateObject("a").AddComponent<Stepper>("a");
    auto& b = engine.CreateObject("b").AddComponent<Stepper>("b");
    engine.CreateObject("c").AddComponent<Stepper>("c");
    const auto fixedStep = [&] {
        gCalls.clear();
        engine.Step(0.02);
        return gCalls;
    };
    EXPECT_EQ(fixedStep(), (Calls{"a", "b", "c"}));
    engine.SetFixedUpdateIdle(b, true);
    EXPECT_EQ(fixedStep(), (Calls{"a", "c"}));
    EXPECT_EQ(engine.FixedUpdateWalkSize(), 2u);
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_EQ(fixedStep(), (Calls{"a", "c"})) << "switching it off and on leaves it idle";
    engine.SetFixedUpdateIdle(b, false);
    engine.SetFixedUpdateIdle(a, false);  // not idle: stays where it is
    EXPECT_EQ(fixedStep(), (Calls{"a", "b", "c"}));
}

// Batched components keep their turns in the frame order: each run of neighbours with one
// batch is one call, an ordinary component in between splits the run, an idle one leaves it.
TEST_F(EngineHookListTest, FixedUpdateBatchesTakeTheirTurnsInRuns) {
    struct Stepper : Component {
        explicit Stepper(std::string n) : name(std::move(n)) {}
        std::string name;
        void FixedUpdate() override { gCalls.push_back(name); }
    };
    static const auto batch = [](Component* const* items, std::size_t count) {
        std::string run = "[";
        for (std::size_t i = 0; i < count; ++i) run += static_cast<Stepper*>(items[i])->name;
        gCalls.push_back(run + "]");
    };
    std::vector<Stepper*> s;
    for (const char* name : {"a", "b", "c", "d", "e"})
        s.push_back(&engine.CreateObject(name).AddComponent<Stepper>(name));
    for (int i : {0, 1, 3, 4}) engine.SetFixedUpdateBatch(*s[std::size_t(i)], batch);
    const auto fixedStep = [&] {
        gCalls.clear();
        engine.Step(0.02);
        return gCalls;
    };
    EXPECT_EQ(fixedStep(), (Calls{"[ab]", "c", "[de]"}));
    engine.SetFixedUpdateIdle(*s[2], true);
    EXPECT_EQ(fixedStep(), (Calls{"[abde]"}));
    engine.SetFixedUpdateIdle(*s[0], true);
    engine.SetFixedUpdateIdle(*s[2], false);
    EXPECT_EQ(fixedStep(), (Calls{"[b]", "c", "[de]"}));
    engine.DestroyImmediate(s[3]->Object());
    EXPECT_EQ(fixedStep(), (Calls{"[b]", "c", "[e]"}));
}

}  // namespace
