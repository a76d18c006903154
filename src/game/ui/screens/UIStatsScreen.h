#pragma once

#include "game/core/characters/CharacterAttributes.h"
#include "game/ui/screens/GameScreen.h"

namespace Engine {
class Image;
class ScrollRect;
class Text;
}

namespace Velmorian {

class AttributeField;
class PlayerClass;
class PlayerClassTab;
class StatField;

/// A class's attributes and statistics. A point spent takes effect at once; on leaving, the player keeps all changes or
/// puts all three classes back as they were.
class UIStatsScreen final : public GameScreen {
public:
    static void Describe(Type<UIStatsScreen>& type);
    UIStatsScreen() : GameScreen("StatsWindow") {}

    /// For the close control: closes at once when no points were spent.
    void ShowConfirmation();
    void ConfirmState();
    void RevertState();
    void ShowNextPlayerClassStats();
    void ShowPreviousPlayerClassStats();

private:
    struct Snapshot {
        Ref<PlayerClass> playerClass;
        int attributePoints = 0;
        CharacterAttributes attributes;
    };

    void OnStart() override;
    void OnEnter() override;

    void CreateAttributeFields();
    void CreateStatFields();
    void ShowPlayerClassStats(PlayerClassType type);
    void ShowGlobalPlayerStats();
    void UpdateFields();
    void HandleAttributeValueChanged();
    void SaveState();

    Ref<TextAsset> m_attributeData;
    Ref<TextAsset> m_statData;
    Ref<Image> m_classIcon;
    Ref<Text> m_level;
    Ref<Text> m_experiencePreviousText;
    Ref<Text> m_experienceNextText;
    Ref<Image> m_experienceBar;
    Ref<Text> m_attributePoints;
    Ref<GameObject> m_attributeFieldTemplate;
    Ref<GameObject> m_statFieldTemplate;
    Ref<ScrollRect> m_statsScrollRect;
    std::vector<Ref<PlayerClassTab>> m_tabs;
    Ref<GameObject> m_confirmationWindow;

    std::vector<Ref<AttributeField>> m_attributeFields;
    std::vector<Ref<StatField>> m_statFields;
    Ref<PlayerClass> m_playerClass;
    std::vector<Snapshot> m_saved;
};

}
