/*
 * Exercises particle systems and trails by spawning small object sources, running simulated frames
 * and reading back the resulting particles. Emitter wraps bare emitter fields in a complete
 * ParticleSystem object, and Particles gives a view into the one ParticleCloud, so systems spawned
 * in the same test share a list. A change to an object shows in that list after the next Tick or
 * RunFor.
 */
#include "engine/effects/ParticleCloud.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Effects : public EngineTest {
protected:
    // The doubled braces are fmt escapes for literal ones; the lone pair takes the fields, which
    // may hold several emitters separated by commas.
    GameObject& Emitter(std::string_view fields) {
        return Spawn(fmt::format(
            "return object 'Emitter' {{ ParticleSystem {{ effect = ParticleEffect {{ emitters = {{ {} }} }} }} }}",
            fields));
    }
    static std::span<const ParticleCloud::Particle> Particles() { return ParticleCloud::Get().Particles(); }
};

// Drag 3 stops a speed of 6 after 6 / 3 = 2 metres. The second emitter gives 20 * 1.02 = 20.4, so
// 20 whole particles, and the burst makes 21.
TEST_F(Effects, EmissionAndTravelDoNotDependOnTheFrameRate) {
    for (const float framesPerSecond : {15.0f, 144.0f}) {
        GameObject& emitter = Emitter(R"(
            { burst = 1, speed = { 6, 6 }, drag = 3, life = { 3, 3 } },
            { rate = 20, delay = 0.3, duration = 1.02, life = { 3, 3 } })");
        RunFor(2.0f, 1.0f / framesPerSecond);
        ASSERT_EQ(Particles().size(), 21u) << framesPerSecond;
        EXPECT_NEAR(Particles().front().position.y, 2.0f, 0.02f) << framesPerSecond;
        EXPECT_FALSE(emitter.GetComponent<ParticleSystem>()->IsPlaying());
        // Emission ends at 1.32 s and life is 3 s, so the last particle is gone by 4.32 s and the
        // next frame rate starts with an empty cloud.
        RunFor(3.0f);
        EXPECT_TRUE(Particles().empty());
    }
}

TEST_F(Effects, ParticlesLeaveTheRulesGeneratorAloneAndStandStillInAPause) {
    const auto before = Random::State();
    Emitter("{ burst = 10, rate = 100, radius = 1, spread = 180, speed = { 1, 5 } }");
    RunFor(0.3f);
    EXPECT_EQ(Random::State(), before);

    Time::SetScale(0.0f);
    const std::size_t count = Particles().size();
    const Vec3 position = Particles().front().position;
    // Unpaused, a rate of 100 would add about 200 particles here.
    RunFor(2.0f);
    ASSERT_EQ(Particles().size(), count);
    EXPECT_EQ(Particles().front().position, position);
}

TEST_F(Effects, AttachedParticlesGoWithTheirObjectAndOthersOutliveIt) {
    GameObject& emitter = Emitter("{ burst = 1, attached = true }, { burst = 1 }");
    Tick();
    emitter.SetPosition({3, 0, 0});
    Tick();
    EXPECT_EQ(Particles()[0].position.x, 3.0f);
    EXPECT_EQ(Particles()[1].position.x, 0.0f);

    Destroy(emitter);
    Tick(2);
    ASSERT_EQ(Particles().size(), 1u);
    EXPECT_EQ(Particles()[0].position.x, 0.0f);
}

TEST_F(Effects, AWakeFollowsThePathButNotAJumpOnReuse) {
    // Particles keep the order of their emitters: index 0 is attached, index 1 is free.
    GameObject& emitter = Emitter("{ perMetre = 2 }");
    Tick();
    emitter.SetPosition({0, 0, 2});
    Tick();
    // Two metres at two per metre give four particles, at z = 0.5, 1, 1.5 and 2.
    ASSERT_EQ(Particles().size(), 4u);
    EXPECT_FLOAT_EQ(Particles()[1].position.z, 1.0f);

    // Switching off and on restarts the path, otherwise the seven metres to z = -5 would leave 14
    // more particles.
    emitter.SetActive(false);
    emitter.SetActive(true);
    emitter.SetPosition({0, 0, -5});
    Tick();
    EXPECT_EQ(Particles().size(), 4u);
}

TEST_F(Effects, APooledSystemPlaysAgainWhereItWasPutAndByMessage) {
    GameObject& emitter = Emitter("{ burst = 1, life = { 5, 5 } }");
    Tick();
    emitter.SetActive(false);
    emitter.SetPosition({0, 0, 4});
    emitter.SetActive(true);
    Tick();
    emitter.SendMessage("Stop");
    emitter.SendMessage("Play");
    // Moved after Play but before the frame: the burst comes out in the Tick, so it appears at 6.
    emitter.SetPosition({0, 0, 6});
    Tick();

    ASSERT_EQ(Particles().size(), 3u);
    EXPECT_EQ(Particles()[1].position.z, 4.0f);
    EXPECT_EQ(Particles()[2].position.z, 6.0f);
}

struct CollisionProbe : Component {
    static void Describe(Type<CollisionProbe>& type) { type.Message("OnParticleCollision", &CollisionProbe::Note); }
    void Note(GameObject& other) { struck.push_back(other.GetName()); }
    std::vector<std::string> struck;
};

TEST_F(Effects, ACollidingParticleReportsOnceAndDies) {
    Spawn("return object 'Roof' { position = { 0, 2, 0 }, BoxCollider {} }");
    auto& probe =
        Emitter("{ burst = 1, speed = { 10, 10 }, collisionMask = { 'Default' } }").AddComponent<CollisionProbe>();
    RunFor(0.5f);
    // The collider belongs to the spawned copy, hence the suffix on its name.
    EXPECT_THAT(probe.struck, testing::ElementsAre("Roof(Clone)"));
    EXPECT_TRUE(Particles().empty());
}

TEST_F(Effects, ATrailFadesOnceItIsSwitchedOff) {
    auto& trail = *Spawn("return object 'Blade' { TrailRenderer { time = 0.2 } }").GetComponent<TrailRenderer>();
    Tick(5);
    EXPECT_FALSE(trail.IsVisible());
    trail.SetEmitting(true);
    Tick(5);
    trail.SetEmitting(false);
    // 0.1 s is within the trail's time of 0.2 s; the next 0.2 s take it past that.
    RunFor(0.1f);
    EXPECT_TRUE(trail.IsVisible());
    RunFor(0.2f);
    EXPECT_FALSE(trail.IsVisible());
}

}
}
