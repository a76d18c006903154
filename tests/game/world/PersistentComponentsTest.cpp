/*
 * Checks the components that carry an object's pose and collider into a save and back out of it.
 * Each test builds its objects from short script texts with Spawn. The first two ask the
 * components for a record through Save, then either look whether one came back or hand it to the
 * same kind of component on a second object through Load. The last test covers a container
 * component whose spawning must report an error.
 */
#include "game/world/saving/PersistentComponents.h"
#include "engine/physics/Collider.h"
#include "game/world/saving/ComponentRecords.h"

#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

using PersistentComponentsTest = GameTest;

TEST_F(PersistentComponentsTest, EachKeepsItsRecordOnlyInThePassesItIsSetFor) {
    struct Case {
        const char* setting;
        bool passive, active;
    };
    for (const Case& when : {Case{"{}", false, false}, Case{R"("Passive")", true, false},
                             Case{R"("Active")", false, true}, Case{R"({ "Passive", "Active" })", true, true}}) {
        // fmt turns each doubled brace into a single one, and {0} puts the same setting into both
        // components, so one crate tests the two against the same expected answers.
        GameObject& crate = Spawn(fmt::format(R"(return object "Crate" {{ BoxCollider {{}},
            PersistentPosition {{ savePass = {0} }}, PersistentCollider {{ savePass = {0} }} }})",
                                              when.setting));
        for (ISavableComponent* savable : {static_cast<ISavableComponent*>(crate.GetComponent<PersistentPosition>()),
                                           static_cast<ISavableComponent*>(crate.GetComponent<PersistentCollider>())}) {
            EXPECT_EQ(savable->Save(SavePass::Passive) != nullptr, when.passive) << when.setting;
            EXPECT_EQ(savable->Save(SavePass::Active) != nullptr, when.active) << when.setting;
        }
    }
}

TEST_F(PersistentComponentsTest, APoseAndAShapeComeBackAsTheyWereKept) {
    GameObject& ball = Spawn(R"(return object "Ball" { position = { 1, 2, 3 }, rotation = { 0, 40, 0 }, scale = 2,
        SphereCollider { center = { 0, 0.5, 0 }, radius = 0.7 }, PersistentPosition {}, PersistentCollider {} })");
    const auto pose = ball.GetComponent<PersistentPosition>()->Save(SavePass::Active);
    const auto shape = ball.GetComponent<PersistentCollider>()->Save(SavePass::Active);
    EXPECT_EQ(dynamic_cast<const ColliderSaveData&>(*shape).size, Vec3(0)) << "a sphere has no size";

    // This ball starts as a disabled trigger with no pose of its own, unlike the saved one, so the
    // checks on position, enabled and trigger pass only if Load wrote them.
    GameObject& other = Spawn(R"(return object "Ball" { SphereCollider { trigger = true, enabled = false },
        PersistentPosition {}, PersistentCollider {} })");
    other.GetComponent<PersistentPosition>()->Load(*pose);
    other.GetComponent<PersistentCollider>()->Load(*shape);
    EXPECT_EQ(other.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(other.LocalScale(), Vec3(2));
    // The angle is worked back from the forward vector, hence the tolerance.
    EXPECT_NEAR(YawOf(other.Forward()), 40.0f, 1e-3f);
    const auto& sphere = *other.GetComponent<SphereCollider>();
    EXPECT_EQ(sphere.Center(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(sphere.Radius(), 0.7f);
    EXPECT_TRUE(sphere.IsEnabled());
    EXPECT_FALSE(sphere.IsTrigger());

    // A record of another class changes nothing.
    other.GetComponent<PersistentCollider>()->Load(*pose);
    EXPECT_EQ(sphere.Radius(), 0.7f);
}

TEST_F(PersistentComponentsTest, TheOldContainerOnlySaysThatItIsGone) {
    ExpectError("The component PersistentContainer is no longer supported.");
    Spawn(R"(return object "Store" { PersistentContainer {} })");
}

}
