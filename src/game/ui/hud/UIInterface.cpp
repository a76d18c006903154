/*
 * Passes prompts, notifications and buff changes on to the objects of the HUD. On creation it
 * subscribes to the player's character, so level-ups and buff changes arrive as events. On start
 * it begins a routine that waits for the player to be initialized and then raises the level-up
 * prompt if points are left. Buff icons are pooled: every change empties them all and refills them
 * from the front.
 */
#include "game/ui/hud/UIInterface.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "game/core/characters/Buff.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/BuffIcon.h"
#include "game/ui/hud/NotificationPopup.h"
#include "game/ui/hud/UIBreathMeter.h"

namespace Velmorian {
namespace {

// A missing prompt, or one with no Text among its children, drops the message without an error.
void SetMessage(const GameObject* prompt, std::string_view message) {
    if (Text* text = prompt ? prompt->GetComponentInChildren<Text>() : nullptr) text->SetText(message);
}

}

void UIInterface::Describe(Type<UIInterface>& type) {
    type.Base<MenuState>();
    type.Field("breathMeter", &UIInterface::m_breathMeter);
    type.Field("buffIconPrefab", &UIInterface::m_buffIconPrefab);
    type.Field("buffIconRoot", &UIInterface::m_buffIconRoot);
    type.Field("notificationPopup", &UIInterface::m_notificationPopup);
    type.Field("interactPrompt", &UIInterface::m_interactPrompt);
    type.Field("climbPrompt", &UIInterface::m_climbPrompt);
    type.Field("levelUpPrompt", &UIInterface::m_levelUpPrompt);
    type.Field("levelUpSoundGroup", &UIInterface::m_levelUpSoundGroup);
    type.Field("maxBuffIcons", &UIInterface::m_maxBuffIcons);
    type.Field("tip", &UIInterface::m_tip);
}

void UIInterface::SetInteractMessage(std::string_view message) {
    SetMessage(m_interactPrompt, message);
}

void UIInterface::SetTipMessage(std::string_view message) {
    SetMessage(m_tip, message);
}

void UIInterface::ShowTipPrompt() {
    if (m_tip) m_tip->SetActive(true);
}

void UIInterface::HideTipPrompt() {
    if (m_tip) m_tip->SetActive(false);
}

void UIInterface::ShowLevelUpPrompt() {
    // The trigger fires only when the prompt was inactive, so a second level-up while it stands
    // does not restart the animation. The sound plays either way.
    if (!m_levelUpPrompt->IsActiveSelf()) {
        m_levelUpPrompt->SetActive(true);
        if (auto* animator = m_levelUpPrompt->GetComponent<Animator>()) animator->SetTrigger("EnterScreen");
    }
    Audio::Play(m_levelUpSoundGroup);
}

void UIInterface::PushNotification(std::string_view message) {
    if (VisibleSelf() && VisibleInHierarchy()) m_notificationPopup->PushNotification(message);
}

void UIInterface::OnCreate() {
    MenuState::OnCreate();
    PlayerCharacter& character = Ref(PlayerController::GetInstance())->GetCharacter();
    character.LeveledUp.Add(this, &UIInterface::ShowLevelUpPrompt);
    character.BuffsChanged.Add(this, &UIInterface::HandleBuffsChanged);
    if (!Exists()) ClaimInstance();
}

void UIInterface::OnStart() {
    StartLastingRoutine(RemindOfUnspentPointsAsync());
}

Routine UIInterface::RemindOfUnspentPointsAsync() {
    // Not before the player has been restored from the save.
    const Ref player = PlayerController::GetInstance();
    while (!player->IsFullyInitialized()) co_await NextFrame();

    int points = 0;
    // Takes the largest count among the classes, not the sum, since it only matters whether one of
    // them has points left.
    for (const PlayerClassType type : PLAYER_CLASS_TYPES)
        points = std::max(points, player->ClassManager().GetPlayerClass(type).AttributePoints());
    if (points > 0) ShowLevelUpPrompt();
}

void UIInterface::HandleBuffsChanged(Character& character) {
    // Every icon is emptied first, so those beyond the new count do not keep showing a buff that
    // has ended.
    for (BuffIcon* icon : m_buffIcons) icon->Cleanup();

    // Hidden buffs count towards the limit.
    const int count = std::min(character.BuffCount(), m_maxBuffIcons);
    m_buffIconRoot->SetActive(count > 0);
    std::size_t shown = 0;
    // The icon index advances only for a buff that is shown, which leaves no gaps. With 10 buffs,
    // a limit of 8 and the second one hidden, buffs 0 to 7 are looked at and fill icons 0 to 6.
    for (int index = 0; index < count; ++index)
        if (const auto& buff = character.GetBuff(index); !buff->HideInUI()) BuffIconAt(shown++).Initialize(buff);
}

BuffIcon& UIInterface::BuffIconAt(std::size_t index) {
    // The pool grows by one at a time, so an index may be at most its current size. The caller
    // counts up from 0, which keeps to that.
    if (index == m_buffIcons.size())
        m_buffIcons.emplace_back(Instantiate(*m_buffIconPrefab, m_buffIconRoot).GetComponent<BuffIcon>());
    return *m_buffIcons[index];
}

}
