#pragma once

#include "game/ui/framework/UITab.h"
#include "game/ui/screens/creation/CharacterCustomizationSet.h"

#include <map>

namespace Engine {
class Slider;
}

namespace Velmorian {

class CharacterPreviewCamera;
class CharacterPreviewTouchPad;
class PlayerClassTab;

class PlayerGenderTab final : public UITabOf<PlayerGenderTab, PlayerGender> {};
/// Its content is whether it shows the whole figure rather than the face.
class CharacterPreviewTab final : public UITabOf<CharacterPreviewTab, bool> {};

/// Lets the player give each of the three classes a look, one page per class. Finishing stores the looks in the session
/// and starts the game.
class UICharacterCreationScreen final : public Component {
public:
    /// All that differs between the genders.
    struct GenderSetup {
        static void Describe(Type<GenderSetup>& type);

        Ref<AvatarTemplate> avatarTemplate;
        CharacterCustomizationSet customization;
        std::vector<PreviewOutfit> outfits;  ///< what each class wears, in the order of the classes
    };

    static void Describe(Type<UICharacterCreationScreen>& type);

    /// Puts the shown class back to the defaults of that gender, unless it has it already.
    void OnGenderChanged(PlayerGender gender);
    void ShowNextPlayerClass() { TurnPage(+1); }
    void ShowPreviousPlayerClass() { TurnPage(-1); }
    void SetCharacterPreviewMode(bool fullBody);
    void OnCharacterCreationFinished();
    void OnCharacterCreationQuit();

private:
    struct Page {
        PlayerClassType playerClass = PlayerClassType::Warrior;
        CharacterCreationParameters parameters;
        Ref<Avatar> avatar;
    };

    void OnStart() override;
    void OnUpdate() override;

    Page& ShownPage() { return m_pages[int(m_playerClass)]; }
    const GenderSetup& SetupOf(PlayerGender gender) const { return gender == PlayerGender::Female ? m_female : m_male; }

    void ResetPage(PlayerClassType playerClass, PlayerGender gender);
    void UpdateAvatar(const Page& page) const;
    void TurnPage(int step);
    void ShowPlayerClass(PlayerClassType playerClass);
    void UpdateSliders();
    /// The rows that the shown figure and view offer.
    void ShowRows();
    void UpdatePreview();
    /// Marks the shown class, its gender and the camera's pose on their tabs.
    void UpdateTabs();
    void OnBodyChanged();
    void OnDNAChanged();

    std::string m_firstGameScene;
    std::string m_mainMenuScene;
    PlayerClassType m_firstClass = PlayerClassType::Warrior;
    GenderSetup m_male;
    GenderSetup m_female;
    /// Copied for each avatar, one for each class in their order: a skeleton that may carry the class's weapons.
    std::vector<Ref<GameObject>> m_avatarBodies;
    Ref<AnimatorController> m_animatorController;
    Ref<GameObject> m_avatarPosition;
    Ref<CharacterPreviewCamera> m_previewCamera;
    Ref<CharacterPreviewTouchPad> m_touchPad;
    Ref<GameObject> m_nextPlayerClassButton;
    Ref<GameObject> m_previousPlayerClassButton;
    Ref<GameObject> m_finishButton;
    std::vector<Ref<PlayerClassTab>> m_tabs;
    std::vector<Ref<PlayerGenderTab>> m_genderTabs;
    std::vector<Ref<CharacterPreviewTab>> m_previewTabs;
    // A slider's row is its parent.
    std::map<LookChoice, Ref<Slider>> m_lookSliders;
    std::map<BodyShape::Trait, Ref<Slider>> m_shapeSliders;

    std::array<Page, PLAYER_CLASS_TYPES.size()> m_pages;
    PlayerClassType m_playerClass = PlayerClassType::Warrior;
    bool m_fullBodyPreview = true;
    bool m_allowExternalUpdates = true;  ///< false while the screen itself moves the sliders
};

}
