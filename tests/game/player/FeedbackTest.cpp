/*
 * Checks the water effects and the swimmer's gaze as the hero wades, swims, dives and leaves the
 * water. Playing() reports which effects are running, and the tests move the hero or hold keys and
 * then compare that list or the weight of the LookAtIK.
 */
#include "HeroTest.h"
#include "engine/animation/LookAtIK.h"
#include "game/combat/feedback/PooledParticleEffect.h"
#include "game/core/classes/PlayerClass.h"

#include <algorithm>

namespace Velmorian {
namespace {

/// The effects that last as long as the body is in the water.
const std::vector<std::string_view> LASTING = {"Water Ripple", "Swim Ripple", "Water Bubbles"};

class FeedbackTest : public HeroTest {
protected:
    /// Which of these effects are playing now.
    static std::vector<std::string_view> Playing(const std::vector<std::string_view>& effects) {
        std::vector<std::string_view> playing;
        // The result keeps the order of the list passed in, and an effect counts once however many
        // instances of it are playing.
        for (const std::string_view effect : effects) {
            const auto isPlaying = [&](const PooledParticleEffect* instance) {
                // Object names need only contain the effect's name.
                return instance->IsPlaying() && instance->Owner().GetName().find(effect) != std::string::npos;
            };
            if (std::ranges::any_of(Scenes::FindAll<PooledParticleEffect>(), isPlaying)) playing.push_back(effect);
        }
        return playing;
    }
};

TEST_F(FeedbackTest, RipplesFollowTheBodyFromWadingToSwimmingAndBubblesFromDiving) {
    // The feet are 0.4 below the water level here, which is wading depth.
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

TEST_F(FeedbackTest, AStrokingSwimmerLooksAheadAndStopsOnceOutOfTheWater) {
    Swim();
    const auto& gaze = *Hero().CurrentClass()->model->GetComponent<LookAtIK>();
    Devices::Key("W", true);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(gaze.Weight(), 0.7f) << "as high as the model allows";

    // It fades at two a second, as the model has it.
    Devices::Key("W", false);
    Hero().Owner().SetPosition({0, 0, 0});
    // From 0.7 at two a second the fade takes 0.35 s, so it is still running at 0.3 s and over at
    // 0.4 s.
    RunFor(0.3f);
    EXPECT_TRUE(gaze.IsEnabled());
    RunFor(0.1f);
    EXPECT_EQ(gaze.Weight(), 0.0f);
    EXPECT_FALSE(gaze.IsEnabled());
}

}
}
