#include "HeroTest.h"
#include "game/combat/feedback/PooledParticleEffect.h"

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
        for (const std::string_view effect : effects) {
            const auto isPlaying = [&](const PooledParticleEffect* instance) {
                return instance->IsPlaying() && instance->Owner().GetName().find(effect) != std::string::npos;
            };
            if (std::ranges::any_of(Scenes::FindAll<PooledParticleEffect>(), isPlaying)) playing.push_back(effect);
        }
        return playing;
    }
};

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
