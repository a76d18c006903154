#include "HeroTest.h"
#include "engine/animation/AimIK.h"
#include "game/combat/feedback/PooledParticleEffect.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/feedback/PlayerAimController.h"

#include <algorithm>

namespace Velmorian {
namespace {

/// The effects that last as long as the body is in the water.
const std::vector<std::string_view> LASTING = {"Water Ripple", "Swim Ripple", "Water Bubbles"};

class FeedbackTest : public HeroTest {
protected:
    Character& Enemy(Vec3 position) {
        GameObject& enemy = Spawn(R"(return object "Enemy" {
            GenericCharacter { faction = "Bandit", stats = { maxHealth = 100 } }, CombatController {} })");
        enemy.SetPosition(position);
        return *enemy.GetComponent<Character>();
    }

    void Target(Character* enemy) {
        Hero().GetCombatController().SetCurrentTarget(enemy);
        Tick();
    }

    static Vec3 AimPoint() { return Hero().GetComponent<PlayerAimController>()->AimTarget().Position(); }
    static float AimWeight() { return Hero().CurrentClass()->model->GetComponent<AimIK>()->Weight(); }

    /// Which of these effects are playing now.
    static std::vector<std::string_view> Playing(const std::vector<std::string_view>& effects) {
        std::vector<std::string_view> playing;
        for (const std::string_view effect : effects) {
            const auto isPlaying = [&](const PooledParticleEffect* instance) {
                return instance->IsPlaying() && instance->Owner().GetName().find(effect) != std::string::npos;
            };
            if (std::ranges::any_of(Scenes::FindAll<PooledParticleEffect>(), isPlaying)) playing.push_back(effect);
        }
        return playing;
    }
};

TEST_F(FeedbackTest, TheAimGoesToTheTargetsMarkerOrItsFeetAndBendsLessAtArmsLength) {
    // The Warrior leaves the overall weight alone.
    Hero().GetComponent<PlayerAimController>()->SetIKWeight(1.0f);
    Character& far = Enemy({0, 0, 6});
    Target(&far);
    EXPECT_LT(Distance(AimPoint(), {0, 0, 6}), 1e-4f);
    EXPECT_FLOAT_EQ(AimWeight(), 1.0f);

    Character& near = Enemy({0, 0, 1.9f});
    GameObject::Create("hit_marker", &near.Owner()).SetLocalPosition({0, 1.3f, 0});
    Target(&near);
    EXPECT_LT(Distance(AimPoint(), {0, 1.3f, 1.9f}), 1e-4f);
    EXPECT_NEAR(AimWeight(), 0.6f, 0.01f);

    Hero().GetComponent<PlayerAimController>()->SetIKWeight(0.5f);
    Tick();
    EXPECT_NEAR(AimWeight(), 0.3f, 0.01f);

    // A target that goes leaves the aim to the camera.
    DestroyNow(&near.Owner());
    DestroyNow(&far.Owner());
    Tick();
    EXPECT_GT(Distance(AimPoint(), {0, 1.3f, 1.9f}), 1.0f);
    EXPECT_FLOAT_EQ(AimWeight(), 0.5f);
}

TEST_F(FeedbackTest, RipplesFollowTheBodyFromWadingToSwimmingAndBubblesFromDiving) {
    Hero().Owner().SetPosition({24, -1, -20});
    RunFor(1.0f);
    EXPECT_THAT(Playing(LASTING), testing::ElementsAre("Water Ripple"));

    Swim();
    EXPECT_THAT(Playing(LASTING), testing::ElementsAre("Swim Ripple"));

    Hold("Dive");
    RunFor(1.0f);
    ASSERT_TRUE(Motion().IsUnderWater());
    EXPECT_THAT(Playing(LASTING), testing::ElementsAre("Water Bubbles"));
}

}
}
