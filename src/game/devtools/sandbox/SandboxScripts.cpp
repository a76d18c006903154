/*
 * Runs the test scenes: a menu that loads them, a training dummy that dies and revives, things to
 * interact with, trigger volumes and small logging probes. An interaction follows one path:
 * entering its trigger registers it with PlayerController and shows a prompt, Interact does the
 * work, and Release unregisters it and hides the prompt. The dummy carries its start pose and a
 * sight flag across death, so that its delayed routine can put it back in place and into combat.
 */
#include "game/devtools/sandbox/SandboxScripts.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/ai/frame/SlowDown.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/CharacterStats.h"
#include "game/core/characters/ILeveledCharacter.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

namespace {

constexpr std::string_view SELECTION_SCENE = "test_select_screen";
const Name PLAYER_TAG = "Player";

// Looks only at the object that holds the collider, so a collider on a differently tagged child of
// the player does not count.
bool IsPlayer(const Collider& other) {
    return other.Owner().Tag() == PLAYER_TAG;
}

}

void TestSelectScreen::Describe(Type<TestSelectScreen>& type) {
    type.Field("tests", &TestSelectScreen::m_tests);
}

// Pads the number to two digits: 7 and "Bow" give "07-Bow", while 100 gives "100-Bow".
std::string TestSelectScreen::Label(int number, std::string_view name) {
    return fmt::format("{:02}-{}", number, name);
}

void TestSelectScreen::OnGui(Gui& gui) {
    const Vec2 screen = gui.ScreenSize();
    gui.BeginScrollView({{15.0f, 15.0f}, {screen.x - 15.0f, screen.y - 85.0f}}, m_scrollPos);
    for (std::size_t i = 0; i < m_tests.size(); ++i) {
        if (gui.LayoutButton(Label(int(i) + 1, m_tests[i].name), 30.0f)) {
            SceneManager::LoadSceneAsync(m_tests[i].scene);
            // Leaves the loop and not the method, so that EndScrollView still closes the view and
            // at most one test is loaded per pass.
            break;
        }
        gui.Space(20.0f);
    }
    gui.EndScrollView();
    if (gui.Button({{3.0f, screen.y - 35.0f}, {screen.x - 3.0f, screen.y - 5.0f}}, "Quit")) Runtime::Quit();
}

void QuitTestOnEscape::OnUpdate() {
    if (Input::KeyPressed("Escape")) SceneManager::LoadSceneAsync(std::string(SELECTION_SCENE));
}

void SceneLoaderTest::OnUpdate() {
    if (Input::KeyPressed("Space")) SceneManager::LoadSceneAsync(m_sceneName);
}

void TrainingDummy::Describe(Type<TrainingDummy>& type) {
    type.Field("animator", &TrainingDummy::m_animator);
    type.Field("character", &TrainingDummy::m_character);
    type.Field("renderer", &TrainingDummy::m_renderer);
    type.Field("normalMaterial", &TrainingDummy::m_normalMaterial);
    type.Field("combatMaterial", &TrainingDummy::m_combatMaterial);
    type.Field("resurectDelay", &TrainingDummy::m_resurectDelay);
    type.Message("OnPlayerInSight", &TrainingDummy::OnPlayerInSight);
    type.Message("OnPlayerOutOfSight", &TrainingDummy::OnPlayerOutOfSight);
    type.Message("OnIsPlayerTarget", &TrainingDummy::OnIsPlayerTarget);
    type.Message("OnIsNotPlayerTarget", &TrainingDummy::OnIsNotPlayerTarget);
    type.Message("DamagePlayer", &TrainingDummy::DamagePlayer);
    type.Message("CommitSuicide", &TrainingDummy::CommitSuicide);
}

void TrainingDummy::OnStart() {
    m_startPosition = Owner().Position();
    m_startRotation = Owner().Rotation();
    // The player is looked up once, here; if there is none yet, the dummy gets no combat
    // controller from this method and its registrations are skipped.
    if (PlayerController* player = PlayerController::GetInstance()) {
        m_playerCombat = &player->GetCombatController();
        m_playerCharacter = &player->GetCharacter();
    }
    if (m_character) m_character->HealthDepleted.Add(this, &TrainingDummy::OnDead);
}

void TrainingDummy::OnPlayerInSight() {
    // Kept apart from the registration itself, so that ResurrectAfterDelay can tell whether to
    // register again.
    m_inSight = true;
    if (m_playerCombat && m_character) m_playerCombat->OnRegisterEnemy(m_character);
}

void TrainingDummy::OnPlayerOutOfSight() {
    m_inSight = false;
    if (m_playerCombat && m_character) m_playerCombat->OnUnregisterEnemy(m_character);
}

void TrainingDummy::SetMaterial(const Ref<Material>& material) {
    if (m_renderer && material) m_renderer->SetSharedMaterials({material});
}

void TrainingDummy::OnIsPlayerTarget() {
    SetMaterial(m_combatMaterial);
}

void TrainingDummy::OnIsNotPlayerTarget() {
    SetMaterial(m_normalMaterial);
}

// Takes the dummy off the enemy layer and tag and out of the player's combat at once, without
// waiting for sight to be lost. m_inSight is left alone, since the player may still be there at
// the revival.
void TrainingDummy::OnDead() {
    Owner().SetLayer(LayerByName("Default"));
    Owner().SetTag("Untagged");
    if (m_animator) m_animator->SetTrigger("Die");
    SetMaterial(m_normalMaterial);
    if (m_playerCombat && m_character) m_playerCombat->OnUnregisterEnemy(m_character);
    StartRoutine(ResurrectAfterDelay());
}

Routine TrainingDummy::ResurrectAfterDelay() {
    co_await Seconds(m_resurectDelay);
    Owner().SetLayer(LayerByName("Enemy"));
    Owner().SetTag("Enemy");
    if (m_animator) {
        // OnKnockDownEnd leaves this set on a dummy without health, so it has to be cleared here
        // before the trigger to stand up.
        m_animator->SetBool("KnockDown", false);
        m_animator->SetTrigger("Resurect");
    }
    Owner().SetPosition(m_startPosition);
    Owner().SetRotation(m_startRotation);
    // Read after the wait, so a player who came or left during the delay is taken into account.
    if (m_inSight && m_playerCombat && m_character) m_playerCombat->OnRegisterEnemy(m_character);
    if (m_character) m_character->Heal(m_character->Stats().MaxHealth());
}

void TrainingDummy::DamagePlayer() {
    // The hit scales with the player: a maximum health of 400 gives 100.
    if (m_playerCharacter) m_playerCharacter->TakeDamage(m_character, m_playerCharacter->Stats().MaxHealth() / 4);
}

void TrainingDummy::CommitSuicide() {
    if (m_character) m_character->TakeDamage(nullptr, m_character->Stats().MaxHealth());
}

bool TrainingDummy::OnStunBegin(Character*) {
    if (m_animator) m_animator->SetBool("IsStunned", true);
    return true;
}

void TrainingDummy::OnStunEnd() {
    if (m_animator) m_animator->SetBool("IsStunned", false);
}

bool TrainingDummy::OnSlowDownBegin(Character*, int percentage) {
    if (m_animator) m_animator->SetSpeed(SlowedPace(percentage));
    return true;
}

void TrainingDummy::OnSlowDownEnd() {
    // Goes back to normal speed, not to a stored earlier one.
    if (m_animator) m_animator->SetSpeed(1.0f);
}

bool TrainingDummy::OnKnockDownBegin(Character*, Vec3) {
    if (m_animator) m_animator->SetBool("KnockDown", true);
    return true;
}

void TrainingDummy::OnKnockDownEnd() {
    // One that went down dead stays down until it stands up again.
    if (m_animator && m_character && m_character->Health() > 0) m_animator->SetBool("KnockDown", false);
}

void TrainingDummySight::Describe(Type<TrainingDummySight>& type) {
    type.Field("onSightEnter", &TrainingDummySight::m_onSightEnter);
    type.Field("onSightExit", &TrainingDummySight::m_onSightExit);
}

void TrainingDummySight::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) m_onSightEnter();
}

void TrainingDummySight::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) m_onSightExit();
}

void AssignExperienceToPlayer::Describe(Type<AssignExperienceToPlayer>& type) {
    type.Field("fixedXPAmount", &AssignExperienceToPlayer::m_fixedXPAmount);
    type.Field("xpAmount", &AssignExperienceToPlayer::m_xpAmount);
}

void AssignExperienceToPlayer::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    ILevelingCharacter* character = nullptr;
    for (Component* component : other.Owner().GetComponents<Component>())
        if (auto* leveling = dynamic_cast<ILevelingCharacter*>(component)) character = leveling;
    if (!character) return;
    // Without a fixed amount, the gain is a third of the current level's span plus 10: from 100 to
    // 400 the span is 300 and the gain 110, so three such gains would cover the level.
    const int amount = m_fixedXPAmount
                           ? m_xpAmount
                           : (character->NextLevelExperience() - character->PreviousLevelExperience()) / 3 + 10;
    character->GainXP(amount);
    StartRoutine(HideForAWhile());
}

// Only the collider and the renderer are switched off, and the same two come back after 15
// seconds. With its collider off, the pickup cannot be triggered again in between.
Routine AssignExperienceToPlayer::HideForAWhile() {
    Collider* collider = GetComponent<Collider>();
    Renderer* renderer = GetComponent<Renderer>();
    if (collider) collider->SetEnabled(false);
    if (renderer) renderer->SetEnabled(false);
    co_await Seconds(15.0f);
    if (collider) collider->SetEnabled(true);
    if (renderer) renderer->SetEnabled(true);
}

void HealingPlant::Describe(Type<HealingPlant>& type) {
    type.Field("onHarvest", &HealingPlant::m_onHarvest);
}

void HealingPlant::Interact() {
    if (m_taken) return;
    m_onHarvest();
    m_taken = true;
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    Release();
}

void SandboxInteraction::OnTriggerEnter(Collider& other) {
    PlayerController* player = PlayerController::GetInstance();
    // These tests run on entry only, so a player who cannot interact at that moment gets no prompt
    // by simply staying inside.
    if (!IsUsable() || !IsPlayer(other) || !player || !player->CanInteract()) return;
    // Comes after the other tests because it changes the player's state; the prompt appears only
    // if the player accepts this target.
    if (!player->RegisterInteractionTarget(*this)) return;
    if (UIInterface* hud = Hud()) {
        hud->SetInteractMessage(Prompt());
        hud->ShowInteractPrompt();
    }
}

void SandboxInteraction::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Release();
}

// Can be called when this object is not the registered target, as on leaving after a refused
// entry. The prompt is hidden only if unregistering succeeds, so one that belongs to another
// target stays up.
void SandboxInteraction::Release() {
    PlayerController* player = PlayerController::GetInstance();
    if (player && player->UnregisterInteractionTarget(*this))
        if (UIInterface* hud = Hud()) hud->HideInteractPrompt();
}

// The default source of the prompt; GameObjectPickup overrides it to search under the player's own
// UI.
UIInterface* SandboxInteraction::Hud() const {
    return UIInterface::Instance();
}

void AIRespawnTest::Describe(Type<AIRespawnTest>& type) {
    type.Field("title", &AIRespawnTest::m_title);
    type.Field("templates", &AIRespawnTest::m_templates);
}

void AIRespawnTest::Interact() {
    Release();
    Owner().SetActive(false);
    for (const Ref<GameObject>& original : m_templates) {
        if (!original) continue;
        GameObject& copy = Instantiate(*original, original->Position(), original->Rotation());
        // Switched on explicitly, so that a template may be kept inactive in the scene.
        copy.SetActive(true);
        if (Character* character = copy.GetComponent<Character>()) {
            ++m_aliveCount;
            character->HealthDepleted.Add(this, &AIRespawnTest::HandleDeath);
        }
    }
}

// Detaches first, so a character that revives and dies again is not counted twice. With three
// alive the count goes 2, 1, 0, and at 0 this object returns, ready for another wave.
void AIRespawnTest::HandleDeath(Character& character) {
    character.HealthDepleted.Remove(this, &AIRespawnTest::HandleDeath);
    if (--m_aliveCount == 0) Owner().SetActive(true);
}

void AISelectionTest::Describe(Type<AISelectionTest>& type) {
    type.Field("title", &AISelectionTest::m_title);
    type.Field("aiRoot", &AISelectionTest::m_aiRoot);
}

void AISelectionTest::Interact() {
    if (m_aiRoot) m_aiRoot->SetActive(true);
    Owner().SetActive(false);
    Release();
}

void ActivateGameObject::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && m_prefabObject) m_prefabObject->SetActive(true);
}

void ActivateGameObject::OnTriggerExit(Collider& other) {
    if (IsPlayer(other) && m_prefabObject) m_prefabObject->SetActive(false);
}

void DisableRenderer::OnStart() {
    if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
}

void TriggerCollisionTest::OnTriggerEnter(Collider& other) {
    // There is no player test here, so any collider that enters is reported.
    Log::Info("{} collided with {}", Owner().GetName(), other.Owner().GetName());
}

void UpdateOrderTest::OnStart() {
    StartRoutine(AtEndOfFrames());
}

void UpdateOrderTest::OnUpdate() {
    Log::Info("{}_Update", Input::FrameCount());
}

void UpdateOrderTest::OnLateUpdate() {
    Log::Info("{}_LateUpdate", Input::FrameCount());
}

// Loops for as long as the routine lives, giving control back at each co_await. The frame number
// leads each line, so "12_Update", "12_LateUpdate" and "12_EndOfFrame" can be matched and a click
// placed among them.
Routine UpdateOrderTest::AtEndOfFrames() {
    while (true) {
        co_await EndOfFrame();
        Log::Info("{}_EndOfFrame", Input::FrameCount());
    }
}

void UpdateOrderTest::Click() {
    Log::Info("{}_CLICK", Input::FrameCount());
}

// Does no work beyond logging an error, which makes an object that still carries the component
// show up in the log as soon as it is created.
void PersistentEnemyDeath::OnCreate() {
    Log::Error(this, "The component PersistentEnemyDeath is no longer supported");
}

void PortalStone::OnStart() {
    Log::Error("The component PersistentPlayerPosition is no longer supported.");
}

// Resets nothing and listens for no key here; it logs one error at start.
void ResetTestOnEscape::OnStart() {
    Log::Error("The component ResetTestOnEscape is no longer supported.");
}

}
