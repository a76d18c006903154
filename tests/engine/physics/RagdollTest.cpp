/*
 * Lets a body of two jointed limbs go from its animated pose and checks how it falls, holds
 * together and settles. The fixture builds the limbs kinematic and with colliders off, and Release
 * hands them over to the simulation, so a test can first pose them by hand. RunFor then advances
 * the world, and the limbs' own transforms show the result.
 */
#include "PhysicsTest.h"

#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace {

struct CollisionLog : Component {
    std::vector<std::string> names;
    void OnCollisionEnter(const Collision& collision) override {
        names.push_back(collision.collider.Owner().GetName());
    }
};

class RagdollTest : public PhysicsTest {
protected:
    RagdollTest() {
        PlaceTerrain("0");
        m_trunk = &Spawn(R"(
            local function limb(mass)
              return { CapsuleCollider { radius = 0.1, height = 0.6, center = { 0, -0.3, 0 }, enabled = false },
                       RigidBody { mass = mass, kinematic = true } }
            end
            return object "Trunk" { position = { 0, 2, 0 }, layer = "Ragdoll", limb(20),
              object "Leg" { position = { 0, -0.6, 0 }, layer = "Ragdoll", limb(10), Joint { swingLimit = 30 } } })");
        m_leg = m_trunk->Find("Leg");
    }

    void Release() {
        for (GameObject* limb : {m_leg, m_trunk}) {
            limb->GetComponent<RigidBody>()->SetKinematic(false);
            limb->GetComponent<Collider>()->SetEnabled(true);
        }
    }

    GameObject* m_trunk = nullptr;
    GameObject* m_leg = nullptr;
};

TEST_F(RagdollTest, FallsFromItsAnimatedPoseWithTheBlowStaysJoinedAndComesToRest) {
    const CollisionLog& log = m_leg->AddComponent<CollisionLog>();
    RunFor(0.5f);
    // Set down elsewhere with no step before the release. This jump must not turn into speed: the
    // check below finds just the blow, 40 / 20 kg = 2 m/s.
    m_trunk->SetPosition({5, 2, 5});

    Release();
    auto& body = *m_trunk->GetComponent<RigidBody>();
    body.AddImpulseAt({40, 0, 0}, m_trunk->Position());
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(2, 0, 0), 0.001f));

    // Long frames of 1/15 s put the joint and the contacts under strain.
    RunFor(8, 1.0f / 15.0f);
    const Vec3 rest = m_trunk->Position();
    EXPECT_GT(rest.x, 5.5f);
    // Lying on its side, a limb has its axis one radius, 0.1, above the ground.
    EXPECT_NEAR(rest.y, 0.1f, 0.1f);
    EXPECT_THAT(m_leg->LocalPosition(), IsNear(Vec3(0, -0.6f, 0), 0.02f));
    // The joint's swing limit of 30 degrees plus some slack.
    EXPECT_LT(Angle(m_trunk->Up(), m_leg->Up()), 35.0f);
    EXPECT_THAT(log.names, testing::Contains(testing::StartsWith("Land")));

    RunFor(1);
    // Compared exactly, so a body at rest may not creep at all.
    EXPECT_EQ(m_trunk->Position(), rest);
}

TEST_F(RagdollTest, SurvivesLosingALimbAndTheGroundInMidFall) {
    Release();
    RunFor(0.6f);
    DestroyNow(m_leg);
    // The ray comes down well away from the limbs, so what it meets and destroys is the terrain.
    DestroyNow(&Physics::Raycast({{9, 5, 9}, DOWN})->collider->Owner());
    RunFor(1);
    EXPECT_LT(m_trunk->Position().y, -2.0f);
}

}
