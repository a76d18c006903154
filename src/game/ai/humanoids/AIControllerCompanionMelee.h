#pragma once

#include "game/ai/humanoids/AIControllerMelee.h"
#include "game/ai/humanoids/ICompanionNPC.h"
#include "game/core/persistence/ISavableComponent.h"
#include "game/world/quests/ConversationBridge.h"

namespace Engine {
class MemoryKey;
struct MemoryValue;
}

namespace Velmorian {

/// A sword-and-shield fighter who joins the hero's party when told "OnStartFollowPlayer", leaves it on
/// "OnStopFollowPlayer", talks while not fighting, and gets up when the hero's fight is over. With a
/// GameObjectSerializer it keeps whether it follows him, and rejoins him once he is back.
class AIControllerCompanionMelee final : public AIControllerMelee,
                                         public ISpeakingNPC,
                                         public ICompanionNPC,
                                         public ISavableComponent {
public:
    static void Describe(Type<AIControllerCompanionMelee>& type);

    /// Never in the middle of a fight, nor while it lies fallen.
    bool CanStartConversation() const override;
    void OnConversationStart() override;
    void OnConversationEnd() override;

    Vec3 FollowOffset() const override { return m_followOffset; }
    void SetFollowOffset(Vec3 offset) override { m_followOffset = offset; }
    /// At exactly no health.
    bool IsDead() const override;
    void Resurect() override;
    /// The end of the animation of getting up.
    void OnResurected() override;
    /// Only when the hero's party takes it.
    void OnStartFollowPlayer() override;
    void OnStopFollowPlayer() override;
    bool IsFollowingPlayer() const;

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    void SetMemory(MemoryKey key, MemoryValue value) const;
    Routine RejoinPlayer();

    /// In the hero's frame.
    Vec3 m_followOffset{0.0f};
};

}
