/*
 * Swaps a bandit's model for a new one and checks that the motor and the agent's animator, which
 * held on to the old animator, are pointed at its replacement by the bridge.
 */
#include "AITest.h"

#include "game/ai/frame/AIAvatarBridge.h"
#include "game/ai/frame/RuntimeAvatarAnimator.h"
#include "game/ai/frame/RuntimeAvatarMotor.h"

namespace Velmorian {
namespace {

TEST_F(AITest, ARebuiltAvatarsAnimatorReachesTheMotorTheAgentsAnimatorAndTheModules) {
    const Fighter bandit = Place(R"(instance(bandit("Bandit", { motor = RuntimeAvatarMotor {},
        animator = RuntimeAvatarAnimator {}, modules = { AISharedMovementModule {} } })) { AIAvatarBridge {} })");
    Tick();
    auto& bridge = *bandit.body.GetComponent<AIAvatarBridge>();
    const auto& motor = dynamic_cast<const RuntimeAvatarMotor&>(*bandit.Agent().Motor());
    const auto& states = dynamic_cast<const RuntimeAvatarAnimator&>(*bandit.Agent().GetAnimator());

    // The old animator is gone before the bridge is told, so a part that kept its pointer would be
    // left with a dead one.
    DestroyNow(bandit.body.Find("Model"));
    Animator& rebuilt = GameObject::Create("Avatar", &bandit.body).AddComponent<Animator>();
    bridge.HandleCharacterUpdated();
    EXPECT_EQ(motor.BodyAnimator(), &rebuilt);
    EXPECT_EQ(states.BodyAnimator(), &rebuilt);

    rebuilt.SetFloat("MoveVertical", 0.5f);
    Tick();
    // The module has read its input from the new animator and written its answer there too.
    EXPECT_EQ(rebuilt.GetFloat("InputMagnitude"), 1.0f);
}

}
}
