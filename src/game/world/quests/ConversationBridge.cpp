/*
 * Ties characters in the world to the dialogue layer. ConversationBridge decides from trigger,
 * prompt and mode when a conversation may start, then polls each frame to end its own one on a
 * death. BarkBridge does the same for single lines and holds a flag until the line is over.
 * ConversantsFaceEachOther answers the start and end messages by saving rotations, turning the
 * pair and restoring them. LipSyncBridge measures a clip's loudness once in Play and replays that
 * curve on the jaw in OnLateUpdate.
 */
#include "game/world/quests/ConversationBridge.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/physics/Collider.h"
#include "game/core/characters/Character.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {
namespace {

// Seconds covered by one loudness value: 0.51 s into the line reads value 15.
constexpr float LOUDNESS_STEP = 1.0f / 30.0f;

// Searches depth first and tests the root itself, so the first match in child order wins.
GameObject* FindDeep(GameObject& root, std::string_view name) {
    if (root.GetName() == name) return &root;
    for (GameObject* child : root.Children())
        if (GameObject* found = FindDeep(*child, name)) return found;
    return nullptr;
}

/// Turns `who` about the vertical to look at `at`.
void TurnTowards(GameObject& who, Vec3 at) {
    // With the height difference dropped, the turned object stays upright. When the rest is 0.01
    // or shorter there is no usable direction to normalise, and the rotation is left alone.
    Vec3 direction = at - who.Position();
    direction.y = 0;
    if (Length(direction) > 0.01f) who.SetRotation(LookRotation(Normalized(direction)));
}

}

void ConversationBridge::Describe(Type<ConversationBridge>& type) {
    type.Field("overrideTransform", &ConversationBridge::m_overrideTransform);
    type.Field("conversation", &ConversationBridge::m_conversation);
    type.Field("actorName", &ConversationBridge::m_actorName);
    type.Field("interactionMode", &ConversationBridge::m_interactionMode);
    type.Message("OnConversationEnd", &ConversationBridge::OnConversationEnd);
}

void ConversationBridge::OnStart() {
    if (!m_overrideTransform) m_overrideTransform = &Owner();
    // Stays null for a character without this interface, so each use tests it first.
    m_speakingNPC = m_overrideTransform->GetComponent<ISpeakingNPC>();
}

// Comparing the actor keeps one bridge from stopping a conversation that belongs to another
// character.
bool ConversationBridge::IsTalking() const {
    return Dialogue::IsConversationActive() && Dialogue::ConversationActor() == &Owner();
}

void ConversationBridge::OnUpdate() {
    // A speaker who dies mid-sentence ends the conversation; so does the hero.
    if (!IsTalking()) return;
    // A speaker without a Character has no health to lose, so only the hero's death or absence can
    // end its conversation here.
    const Character* character = m_overrideTransform ? m_overrideTransform->GetComponent<Character>() : nullptr;
    const PlayerController* player = PlayerController::GetInstance();
    if ((character && character->Health() <= 0) || !player || player->IsDead()) Dialogue::StopConversation();
}

// Reads the field afresh at each call, so a first-time character falls back to the prompt once the
// field is false.
bool ConversationBridge::StartsOnEntering() const {
    return m_interactionMode == ConversationTriggerMode::OnTrigger ||
           (m_interactionMode == ConversationTriggerMode::AutoTriggerFirstTime &&
            Dialogue::ActorField(m_actorName, "FirstTimeTalking"));
}

bool ConversationBridge::IsOfferedTo(const PlayerController& player) const {
    return player.CanInteract() && (!m_speakingNPC || m_speakingNPC->CanStartConversation());
}

void ConversationBridge::OnTriggerEnter(Collider& other) {
    PlayerController* player = PlayerController::GetInstance();
    if (!player || !other.Owner().HasTag("Player") || !IsOfferedTo(*player)) return;
    if (StartsOnEntering())
        StartConversation();
    else
        Interactable::OnTriggerEnter(other);
}

void ConversationBridge::OnTriggerExit(Collider& other) {
    // A mode that starts on entering does not pass the entry to the base class, so the exit is
    // held back too.
    if (!other.Owner().HasTag("Player") || StartsOnEntering()) return;
    Interactable::OnTriggerExit(other);
}

void ConversationBridge::StartConversation() {
    PlayerController* player = PlayerController::GetInstance();
    if (!player || m_conversation.empty() || Dialogue::IsConversationActive()) return;
    // Owner() goes in as the actor, which is what IsTalking compares later. The NPC hears of the
    // start only after it succeeded.
    if (!Dialogue::StartConversation(m_conversation, Owner(), player->Owner())) return;
    if (m_speakingNPC) m_speakingNPC->OnConversationStart();
}

void ConversationBridge::OnConversationEnd() {
    if (m_speakingNPC) m_speakingNPC->OnConversationEnd();
}

void BarkBridge::Describe(Type<BarkBridge>& type) {
    type.Field("barks", &BarkBridge::m_barkGroup);
    type.Message("OnBarkEnd", &BarkBridge::OnBarkEnd);
}

void BarkBridge::Interact() {
    PlayerController* player = PlayerController::GetInstance();
    if (m_isBarking || !player) return;
    // Keeps the result of Bark: a line that fails to start leaves the flag false, and the player
    // can try again at once.
    m_isBarking = Dialogue::Bark(m_barkGroup, Owner(), &player->Owner());
}

void ConversantsFaceEachOther::Describe(Type<ConversantsFaceEachOther>& type) {
    type.Field("overrideTransform", &ConversantsFaceEachOther::m_overrideTransform);
    type.Field("dontTurnIfNotPlayer", &ConversantsFaceEachOther::m_dontTurnIfNotPlayer);
    type.Message("OnConversationStart", &ConversantsFaceEachOther::OnConversationStart);
    type.Message("OnConversationEnd", &ConversantsFaceEachOther::OnConversationEnd);
}

void ConversantsFaceEachOther::OnCreate() {
    m_transform = m_overrideTransform ? m_overrideTransform.Get() : &Owner();
}

void ConversantsFaceEachOther::OnConversationStart(GameObject* other) {
    if (!other || !m_transform) return;
    m_isTalkingToPlayer = other == PlayerController::GetGameObject();
    m_listenerTransform = other;
    if (m_isTalkingToPlayer) {
        // Must be saved before the turn, or the end of the talk would restore the turned pose.
        m_originalListenerRotation = other->Rotation();
        TurnTowards(*other, m_transform->Position());
    }
    if (m_isTalkingToPlayer || !m_dontTurnIfNotPlayer) {
        m_originalRotation = m_transform->Rotation();
        TurnTowards(*m_transform, other->Position());
    }
}

void ConversantsFaceEachOther::OnConversationEnd() {
    // Mirrors the cases of OnConversationStart, so that only rotations saved there are put back.
    if (m_isTalkingToPlayer) {
        if (m_listenerTransform) m_listenerTransform->SetRotation(m_originalListenerRotation);
        if (m_transform) m_transform->SetRotation(m_originalRotation);
    } else if (!m_dontTurnIfNotPlayer && m_transform) {
        m_transform->SetRotation(m_originalRotation);
    }
    m_isTalkingToPlayer = false;
}

void LipSyncBridge::Describe(Type<LipSyncBridge>& type) {
    type.Field("jaw", &LipSyncBridge::m_jaw);
    type.Field("maxAngle", &LipSyncBridge::m_maxAngle);
}

void LipSyncBridge::OnCreate() {
    if (!m_jaw) m_jaw = FindDeep(Owner(), "Jaw");
    if (m_jaw) m_restRotation = m_jaw->LocalRotation();
}

void LipSyncBridge::Play(const std::shared_ptr<Voice>& voice, float delay) {
    if (!voice) return;
    // Looks again for a jaw that was missing at creation. A jaw already found is skipped, since it
    // may be half open and would spoil the rest rotation.
    if (!m_jaw) OnCreate();
    m_voice = voice;
    // Starts below zero, so the index stays negative and the mouth closed until the delay has run
    // out.
    m_elapsed = -delay;
    m_loudness.clear();
    const std::vector<float> samples = voice->Clip().Synthesize();
    const auto step = static_cast<std::size_t>(AudioClip::SAMPLE_RATE * LOUDNESS_STEP);
    float loudest = 0.0f;
    for (std::size_t start = 0; start < samples.size(); start += step) {
        double sum = 0;
        // The last window may be shorter: 2500 samples at a step of 1000 give windows of 1000,
        // 1000 and 500, each divided by its own length.
        const std::size_t end = std::min(samples.size(), start + step);
        for (std::size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        m_loudness.push_back(static_cast<float>(std::sqrt(sum / double(end - start))));
        loudest = std::max(loudest, m_loudness.back());
    }
    // Scales the loudest window to 1, so 0.1 and 0.4 become 0.25 and 1. A silent clip skips the
    // division by zero.
    if (loudest > 0)
        for (float& level : m_loudness) level /= loudest;
}

void LipSyncBridge::OnLateUpdate() {
    if (!m_jaw) return;
    float target = 0.0f;
    if (m_voice && m_voice->IsPlaying()) {
        m_elapsed += TimeManager::UnscaledDeltaTime() * m_voice->Pitch();
        // Rounds down, not towards zero: -0.02 s gives -1, where a plain cast would give 0 and
        // open the mouth early.
        const auto index = static_cast<std::ptrdiff_t>(std::floor(m_elapsed / LOUDNESS_STEP));
        if (index >= 0 && index < std::ssize(m_loudness)) target = m_loudness[static_cast<std::size_t>(index)];
    } else {
        m_voice.reset();
    }
    // Eases towards the target: a frame of 0.02 s covers half the gap. The cap at 1 stops frames
    // longer than 0.04 s from overshooting.
    m_openness += (target - m_openness) * std::min(1.0f, TimeManager::UnscaledDeltaTime() * 25.0f);
    // Built from the rest rotation each frame, so angles do not add up. Half open at 14 degrees is
    // 7.
    m_jaw->SetLocalRotation(m_restRotation * AngleAxis(m_openness * m_maxAngle, RIGHT));
}

}
