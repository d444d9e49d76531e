#include "engine/core/HookLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace brimble::engine;

namespace {

std::vector<std::string> gCalls;

class Walker : public Component {
  public:
    explicit Walker(std::string id) : name(std::move(id)) {}
    std::string name;

  protected:
    void Update() override { gCalls.push_back(name); }
    void FixedUpdate() override { gCalls.push_back(name); }
};

// The lists on their own. The components come from an engine that is never stepped, so none
// starts there and these lists are the only ones that hold them.
class HookListsTest : public ::testing::Test {
  protected:
    HookListsTest() { gCalls.clear(); }
    ~HookListsTest() override {
        for (Walker* w : walkers) hooks.Relist(*w, false);
    }
    Walker& Add(const std::string& name) {
        Walker& w = engine.CreateObject(name).AddComponent<Walker>(name);
        walkers.push_back(&w);
        hooks.Relist(w, true);
        return w;
    }

    Engine engine;
    HookLists hooks;
    std::vector<Walker*> walkers;
};

void NameTheRun(Component* const* components, std::size_t count) {
    std::string run = "[";
    for (std::size_t i = 0; i < count; ++i)
        run += static_cast<Walker*>(components[i])->name + (i + 1 < count ? " " : "]");
    gCalls.push_back(run);
}
void NameTheRunToo(Component* const* components, std::size_t count) {
    NameTheRun(components, count);
}

TEST_F(HookListsTest, BatchesTakeRunsOfNeighboursInFrameOrder) {
    Walker& a = Add("a");
    Walker& b = Add("b");
    Walker& c = Add("c");
    Walker& d = Add("d");
    Walker& e = Add("e");
    for (Walker* w : {&a, &b, &d}) hooks.SetFixedUpdateBatch(*w, &NameTheRun);
    hooks.SetFixedUpdateBatch(e, &NameTheRunToo);
    hooks.WalkFixedUpdates();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"[a b]", "c", "[d]", "[e]"}))
        << "a plain one or another batch ends a run";

    gCalls.clear();
    hooks.SetFixedUpdateIdle(c, true);
    hooks.Relist(c, true);
    hooks.Relist(a, false);
    hooks.WalkFixedUpdates();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"[b d]", "[e]"})) << "neighbours once c is idle";

    gCalls.clear();
    hooks.Relist(a, true);  // back in its place, still batched
    hooks.Forget(e);        // gone: a later one in its place would not inherit its batch
    hooks.Relist(e, false);
    hooks.Relist(e, true);
    hooks.WalkFixedUpdates();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"[a b d]", "e"}));
}

// A clock that is never due leaves the walk; read later, it holds what the walk would have
// added, frame by frame, also past the ring of recent walks, and coming back it is walked in
// its old place.
TEST_F(HookListsTest, AParkedClockCatchesUpWithTheSameAdditions) {
    Add("a");
    Walker& b = Add("b");
    Add("c");
    FrameClock& clock = hooks.AttachClock(b);
    clock.speed = 0.5f;
    clock.QuietWithin(-FrameClock::kNever, FrameClock::kNever);
    FrameClock walked = clock;

    const int walks = int(HookLists::kRecentWalks) * 2 + 7;
    for (int i = 0; i < walks; ++i) {
        const float dt = (1.0f + float(i) * 0.01f) / 60.0f;  // no two walks alike
        hooks.WalkUpdates(dt);
        walked.Add(dt);
    }
    EXPECT_EQ(hooks.UpdateWalkSize(), 2u) << "parked";
    EXPECT_TRUE(clock.parked);
    hooks.CatchUpClock(b, clock);
    EXPECT_EQ(clock.time, walked.time) << "the same float additions in the same order";

    hooks.ResumeClock(b);
    clock.DueEveryFrame();
    gCalls.clear();
    hooks.WalkUpdates(1.0f / 60.0f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "c"}));
    hooks.ReleaseClock(b);
}

}  // namespace
