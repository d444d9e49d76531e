#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace brimble::engine;

namespace {

struct Contact {
    std::string receiver;
    std::string other;
    bool enter;
    std::uint64_t fixedStep;
    float receiverY;
};

// Records the trigger callbacks its object receives; an optional reaction runs inside them.
class TriggerLog : public Component {
  public:
    explicit TriggerLog(std::vector<Contact>& log) : _log(log) {}
    std::function<void(Collider2D&, bool)> reaction;

  protected:
    void OnTriggerEnter2D(Collider2D& other) override { Record(other, true); }
    void OnTriggerExit2D(Collider2D& other) override { Record(other, false); }

  private:
    void Record(Collider2D& other, bool enter) {
        _log.push_back({Object().Name(), other.Object().Name(), enter, GetEngine().FixedStepCount(),
                        GetTransform().Position().y});
        if (reaction) reaction(other, enter);
    }
    std::vector<Contact>& _log;
};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    SceneObject& Falling(Vec3 at) {
        SceneObject& o = engine.CreateObject("bomb");
        o.GetTransform().SetPosition(at);
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
        o.AddComponent<TriggerLog>(log);
        return o;
    }
    SceneObject& Standing(Vec3 at, bool kinematicBody = true) {
        SceneObject& o = engine.CreateObject("human");
        o.GetTransform().SetPosition(at);
        if (kinematicBody) o.AddComponent<Rigidbody2D>().SetKinematic(true);
        o.AddComponent<BoxCollider2D>(Vec2{1.0f, 2.0f}).SetOffset({0.0f, 1.0f});
        o.AddComponent<TriggerLog>(log);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    int Count(const std::string& receiver, bool enter) const {
        int n = 0;
        for (const auto& c : log) n += (c.receiver == receiver && c.enter == enter) ? 1 : 0;
        return n;
    }

    Engine engine;
    std::vector<Contact> log;
};

TEST_F(PhysicsWorldTest, FallingTriggerEntersAndLeavesOnceOnBothSides) {
    SceneObject& bomb = Falling({0.0f, 4.0f, 0.0f});
    SceneObject& human = Standing({0.0f, 0.0f, 0.0f});
    Frames(120);

    ASSERT_EQ(log.size(), 4u);
    // Enter reaches both objects in the same step, after it: the bomb already overlaps the
    // human's box (top at y = 2, plus the bomb's half height).
    EXPECT_EQ(log[0].receiver, "bomb");
    EXPECT_EQ(log[0].other, "human");
    EXPECT_TRUE(log[0].enter);
    EXPECT_EQ(log[1].receiver, "human");
    EXPECT_EQ(log[1].other, "bomb");
    EXPECT_EQ(log[0].fixedStep, log[1].fixedStep);
    EXPECT_LE(log[0].receiverY, 2.25f + 0.05f);
    EXPECT_FALSE(log[2].enter);
    EXPECT_FALSE(log[3].enter);
    EXPECT_EQ(log[2].fixedStep, log[3].fixedStep);
    EXPECT_LE(log[2].receiverY, -0.25f + 0.05f);
    EXPECT_LT(bomb.GetTransform().Position().y, -2.0f) << "a dynamic body moves its transform";
    EXPECT_FLOAT_EQ(human.GetTransform().Position().y, 0.0f) << "kinematic: no gravity";
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, GravityIsTheWorldsAndSettable) {
    auto& world = engine.GetSystem<PhysicsWorld>();
    EXPECT_EQ(world.Gravity(), (Vec3{0.0f, -9.81f, 0.0f}));
    SceneObject& bomb = Falling({0.0f, 0.0f, 0.0f});
    Frames(60);
    EXPECT_NEAR(bomb.GetComponent<Rigidbody2D>()->Velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(bomb.GetTransform().Position().y, -0.5f * 9.81f, 0.15f);

    world.SetGravity({0.0f, 0.0f, 0.0f});
    bomb.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    Frames(60);
    EXPECT_EQ(bomb.GetComponent<Rigidbody2D>()->Velocity(), (Vec2{1.0f, 0.0f}));
}

TEST_F(PhysicsWorldTest, DragSlowsABody) {
    engine.GetSystem<PhysicsWorld>().SetGravity({});
    SceneObject& free = Falling({0.0f, 0.0f, 0.0f});
    SceneObject& dragged = Falling({0.0f, 10.0f, 0.0f});
    free.GetComponent<Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    dragged.GetComponent<Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    dragged.GetComponent<Rigidbody2D>()->SetLinearDrag(1.0f);
    Frames(60);
    EXPECT_NEAR(free.GetTransform().Position().x, 10.0f, 0.01f);
    const float v = dragged.GetComponent<Rigidbody2D>()->Velocity().x;
    EXPECT_NEAR(v, 10.0f * std::exp(-1.0f), 0.1f);
    EXPECT_LT(dragged.GetTransform().Position().x, 7.0f);
}

TEST_F(PhysicsWorldTest, ColliderWithoutBodyFollowsItsMovingTransform) {
    engine.GetSystem<PhysicsWorld>().SetGravity({});
    Falling({5.0f, 0.0f, 0.0f});  // still: no gravity, no velocity
    SceneObject& human = Standing({0.0f, -1.0f, 0.0f}, /*kinematicBody=*/false);
    // Walk towards the bomb by moving the transform, as the pedestrians do.
    for (int i = 0; i < 120 && log.empty(); ++i) {
        human.GetTransform().TranslateX(0.05f);
        engine.Step(kFrame);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].enter);
    EXPECT_NEAR(human.GetTransform().Position().x, 5.0f - 0.75f, 0.1f);
    // Moving a dynamic body's transform in code teleports it, keeping its velocity.
    SceneObject* bomb = engine.FindObject("bomb");
    bomb->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 1.0f});
    bomb->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(Count("bomb", false), 1);
    EXPECT_NEAR(bomb->GetTransform().Position().x, 20.0f, 1e-4f);
    EXPECT_GT(bomb->GetTransform().Position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, DestroyedObjectsContactsVanishWithoutCallbacks) {
    Falling({0.0f, 1.0f, 0.0f});
    SceneObject& human = Standing({0.0f, 0.0f, 0.0f});
    Frames(2);
    ASSERT_EQ(Count("bomb", true), 1);
    engine.Destroy(human);
    Frames(30);
    EXPECT_EQ(Count("bomb", false), 0);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().BodyCount(), 1);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().ContactCount(), 0);
}

TEST_F(PhysicsWorldTest, CallbackMayDestroyTheOtherSideOrChangeBodies) {
    SceneObject& bomb = Falling({0.0f, 1.0f, 0.0f});
    Standing({0.0f, 0.0f, 0.0f});
    Standing({0.0f, 0.0f, 0.0f}).SetName("second");
    // The bomb's first enter destroys that human at once, stops itself and spawns a collider.
    bomb.GetComponent<TriggerLog>()->reaction = [&](Collider2D& other, bool enter) {
        if (!enter || other.Object().Name() != "human") return;
        engine.DestroyImmediate(other.Object());
        bomb.GetComponent<Rigidbody2D>()->SetKinematic(true);
        bomb.GetComponent<Rigidbody2D>()->SetVelocity({});
        engine.CreateObject("splash").AddComponent<CircleCollider2D>(0.5f);
    };
    Frames(30);
    EXPECT_EQ(Count("human", true), 0) << "destroyed before its turn: its enter is dropped";
    EXPECT_EQ(Count("bomb", true), 2);
    // Turning kinematic ends the contact with the second human (no kinematic pairs).
    EXPECT_EQ(Count("second", true), 1);
    EXPECT_EQ(Count("second", false), 1);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().BodyCount(), 3);
}

TEST_F(PhysicsWorldTest, SwitchedOffObjectLeavesTheSimulation) {
    engine.GetSystem<PhysicsWorld>().SetGravity({});
    Falling({0.0f, 1.0f, 0.0f});
    SceneObject& human = Standing({0.0f, 0.0f, 0.0f});
    Frames(2);
    ASSERT_EQ(Count("bomb", true), 1);
    human.SetActive(false);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().BodyCount(), 1);
    Frames(2);
    EXPECT_EQ(Count("bomb", false), 1) << "the active side hears the exit";
    EXPECT_EQ(Count("human", false), 0) << "the switched-off side hears nothing";
    human.SetActive(true);
    Frames(2);
    EXPECT_EQ(Count("bomb", true), 2);
    EXPECT_EQ(Count("human", true), 2);
}

// Box2D pairs shapes in an order of its own, which follows the order bodies entered it; the
// game hears a step's contacts in an order of the colliders alone, numbered as each first
// entered the world, so objects without one (effects) made in between change nothing.
TEST_F(PhysicsWorldTest, ContactsOfAStepComeInAnOrderOfTheCollidersAlone) {
    const auto heard = [](bool bombFirst, const std::vector<const char*>& switchedOn,
                          bool effectsBetween) {
        Engine world;
        std::vector<Contact> calls;
        std::vector<SceneObject*> made;
        const auto make = [&](const char* name) {
            if (effectsBetween) world.CreateObject("puff");
            SceneObject& o = world.CreateObject(name);
            o.AddComponent<BoxCollider2D>(Vec2{1.0f, 2.0f});
            o.AddComponent<TriggerLog>(calls);
            o.SetActive(false);
            made.push_back(&o);
        };
        if (bombFirst) make("bomb");
        for (const char* name : {"a", "b", "c"}) make(name);
        if (!bombFirst) make("bomb");
        world.FindObject("bomb")->AddComponent<Rigidbody2D>();
        // Out of the world again, then back in another order: Box2D now pairs them otherwise.
        for (const char* name : switchedOn)
            for (SceneObject* o : made)
                if (o->Name() == name) o->SetActive(true);
        world.Step(1.0 / 60.0);
        world.Step(1.0 / 60.0);  // the first fixed step falls in the second frame
        std::vector<std::string> order;
        for (const Contact& c : calls) order.push_back(c.receiver + "<" + c.other);
        return order;
    };
    for (const bool bombFirst : {true, false}) {
        const std::vector<std::string> one = heard(bombFirst, {"bomb", "a", "b", "c"}, false);
        EXPECT_EQ(one.size(), 6u) << "each of three pairs, heard on both sides";
        EXPECT_EQ(heard(bombFirst, {"c", "b", "a", "bomb"}, false), one)
            << "bomb made first: " << bombFirst;
        EXPECT_EQ(heard(bombFirst, {"b", "bomb", "c", "a"}, false), one)
            << "bomb made first: " << bombFirst;
        EXPECT_EQ(heard(bombFirst, {"c", "a", "bomb", "b"}, true), one)
            << "objects with no collider made in between; bomb made first: " << bombFirst;
    }
}

// While no dynamic body exists the hidden bodies leave Box2D's broadphase; a drop still meets
// them in its first step, and they leave again once it is gone.
TEST_F(PhysicsWorldTest, HiddenBodiesWaitOutsideTheBroadphaseUntilADropExists) {
    auto& world = engine.GetSystem<PhysicsWorld>();
    const auto inBroadphase = [&] {
        int n = 0;
        for (const b2Body* b = world.Box2dWorld().GetBodyList(); b; b = b->GetNext())
            n += b->IsEnabled() ? 1 : 0;
        return n;
    };
    SceneObject& human = Standing({0.0f, 0.0f, 0.0f}, false);
    Standing({30.0f, 0.0f, 0.0f});  // a kinematic Rigidbody2D stays: its velocity moves it
    Frames(3);
    EXPECT_EQ(inBroadphase(), 1);
    human.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});  // walked while parked
    SceneObject& bomb = Falling({4.0f, 1.0f, 0.0f});
    const std::uint64_t spawned = engine.FixedStepCount();
    Frames(2);
    EXPECT_EQ(inBroadphase(), 3);
    ASSERT_EQ(Count("human", true), 1);
    EXPECT_EQ(log[0].fixedStep, spawned + 1) << "met in the drop's first step";
    engine.Destroy(bomb);
    Frames(3);
    EXPECT_EQ(inBroadphase(), 1);
    EXPECT_EQ(Count("human", false), 0) << "the destroyed drop's contact vanished with it";
}

}  // namespace

// Filters decide which pairs exist at all; a change while touching ends the contact it forbids.
TEST_F(PhysicsWorldTest, CollisionFiltersKeepApartWhatNeverMatters) {
    constexpr std::uint16_t kDrop = 1, kTarget = 2;
    SceneObject& first = Falling({0.0f, 4.0f, 0.0f});
    SceneObject& second = Falling({0.0f, 4.2f, 0.0f});
    SceneObject& human = Standing({0.0f, 0.0f, 0.0f});
    first.GetComponent<Collider2D>()->SetCollisionFilter(kDrop, kTarget);
    second.GetComponent<Collider2D>()->SetCollisionFilter(kDrop, kTarget);
    human.GetComponent<Collider2D>()->SetCollisionFilter(kTarget, kDrop);
    Frames(45);  // both inside the human's box
    for (const Contact& c : log)
        EXPECT_NE(c.receiver + c.other, "bombbomb") << "the two drops never touch each other";
    EXPECT_EQ(Count("human", true), 2) << "each drop still reaches the target";

    human.GetComponent<Collider2D>()->SetCollisionFilter(kTarget, 0);
    Frames(1);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>().ContactCount(), 0);
}
