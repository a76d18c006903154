#pragma once

#include "game/ui/framework/MenuState.h"

namespace Velmorian {

class BuffIcon;
class Character;
class NotificationPopup;
class UIBreathMeter;

/// The HUD, and the one object that the world and the player talk to for prompts and notifications. The bars follow the
/// player by themselves. The player must exist before it is created.
class UIInterface final : public MenuState, public Singleton<UIInterface> {
public:
    static void Describe(Type<UIInterface>& type);

    UIBreathMeter* BreathMeter() const { return m_breathMeter; }

    // Setting a message does not show its prompt.
    void SetInteractMessage(std::string_view message);
    void ShowInteractPrompt() { m_interactPrompt->SetActive(true); }
    void HideInteractPrompt() { m_interactPrompt->SetActive(false); }
    void SetTipMessage(std::string_view message);
    void ShowTipPrompt();
    void HideTipPrompt();
    void ToggleClimbPrompt(bool enabled) { m_climbPrompt->SetActive(enabled); }
    void ShowLevelUpPrompt();
    void HideLevelUpPrompt() { m_levelUpPrompt->SetActive(false); }

    /// Replaces the current notification. Dropped while the HUD is hidden.
    void PushNotification(std::string_view message);
    /// `PushNotification("+{0} XP", amount)`.
    template <class First, class... Rest>
    void PushNotification(std::string_view format, const First& first, const Rest&... rest) {
        PushNotification(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    bool CapturesMouse() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine RemindOfUnspentPointsAsync();
    void HandleBuffsChanged(Character& character);
    BuffIcon& BuffIconAt(std::size_t index);

    Ref<UIBreathMeter> m_breathMeter;
    Ref<GameObject> m_buffIconPrefab;
    Ref<GameObject> m_buffIconRoot;
    Ref<NotificationPopup> m_notificationPopup;
    Ref<GameObject> m_interactPrompt;
    Ref<GameObject> m_climbPrompt;
    Ref<GameObject> m_levelUpPrompt;
    Name m_levelUpSoundGroup;
    int m_maxBuffIcons = 8;
    Ref<GameObject> m_tip;

    /// All that were ever needed, in the order in which they stand; the spare ones are inactive.
    std::vector<Ref<BuffIcon>> m_buffIcons;
};

}
