#pragma once

#include "game/core/items/Interactable.h"

namespace Engine {
class Voice;
}

namespace Velmorian {

/// A character that can be talked to. Companions implement it.
class ISpeakingNPC {
public:
    virtual bool CanStartConversation() const = 0;
    virtual void OnConversationStart() = 0;
    virtual void OnConversationEnd() = 0;

protected:
    ~ISpeakingNPC() = default;
};

enum class ConversationTriggerMode {
    OnUse,                ///< The player presses interact.
    OnTrigger,            ///< The player walks into the volume.
    AutoTriggerFirstTime  ///< As OnTrigger while the actor's "FirstTimeTalking" is true, else as OnUse.
};

/// Starts a character's conversation from the world. The dialogue layer sends the character's object
/// "OnConversationStart" and "OnConversationEnd"; the hero's control and HUD are DialogueSystemUtils's to take and give
/// back, so that they come back even when this character is gone.
class ConversationBridge final : public Interactable {
public:
    static void Describe(Type<ConversationBridge>& type);

    void Interact() override { StartConversation(); }
    void StartConversation();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsOfferedTo(const PlayerController& player) const override;
    std::string PromptText() const override { return "Talk"; }
    void OnConversationEnd();

    bool StartsOnEntering() const;
    bool IsTalking() const;

    Ref<GameObject> m_overrideTransform;
    std::string m_conversation;
    std::string m_actorName;
    ConversationTriggerMode m_interactionMode = ConversationTriggerMode::OnUse;

    Ref<ISpeakingNPC> m_speakingNPC;
};

/// Calls out a line of its group when the player presses interact beside it, one at a time.
class BarkBridge final : public Interactable {
public:
    static void Describe(Type<BarkBridge>& type);

    void Interact() override;
    void OnBarkEnd() { m_isBarking = false; }

private:
    std::string PromptText() const override { return "Talk"; }

    std::string m_barkGroup;
    bool m_isBarking = false;
};

/// Turns the hero and the character to each other, about the vertical, while they talk, and back afterwards.
class ConversantsFaceEachOther final : public Component {
public:
    static void Describe(Type<ConversantsFaceEachOther>& type);

private:
    void OnCreate() override;
    void OnConversationStart(GameObject* other);
    void OnConversationEnd();

    Ref<GameObject> m_overrideTransform;
    bool m_dontTurnIfNotPlayer = true;

    Ref<GameObject> m_transform;
    Ref<GameObject> m_listenerTransform;
    Quat m_originalRotation{};
    Quat m_originalListenerRotation{};
    bool m_isTalkingToPlayer = false;
};

/// Opens and closes the jaw with the loudness of the line that the character says.
class LipSyncBridge final : public Component {
public:
    static void Describe(Type<LipSyncBridge>& type);

    void Play(const std::shared_ptr<Voice>& voice, float delay);
    /// How far open, 0..1.
    float Openness() const { return m_openness; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<GameObject> m_jaw;
    float m_maxAngle = 14.0f;  ///< Degrees, at the loudest.

    std::shared_ptr<Voice> m_voice;
    std::vector<float> m_loudness;  ///< 0..1 for every thirtieth of a second.
    float m_elapsed = 0.0f;
    float m_openness = 0.0f;
    Quat m_restRotation{};
};

}
