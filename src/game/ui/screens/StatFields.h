#pragma once

#include "game/Common.h"
#include "game/core/characters/CharacterAttributes.h"
#include "game/core/characters/CharacterStats.h"

namespace Engine {
class Button;
class Text;
}

// The lines that show a class's numbers. Their formats take the numbers as {0} and {1}.
namespace Velmorian {

class PlayerClass;

/// One of the few statistics beside the inventory's equipment.
class UIInventoryStatField final : public Component {
public:
    static void Describe(Type<UIInventoryStatField>& type);

    /// A backslash and an n in the format stand for a line break.
    void Initialize(CharacterStatID statID, std::string contentFormat);
    void UpdateContent(const PlayerClass& playerClass);

private:
    Ref<Text> m_statContentText;

    CharacterStatID m_statID{};
    std::string m_contentFormat;
};

/// One line of the stats screen's list: a name, a value and an explanation.
class StatField final : public Component {
public:
    static void Describe(Type<StatField>& type);

    void Initialize(CharacterStatID statID, std::string_view displayName, std::string_view valueFormat,
                    std::string_view tooltipFormat);
    void UpdateContent(const PlayerClass& playerClass);

private:
    Ref<Text> m_statNameText;
    Ref<Text> m_statValueText;
    Ref<Text> m_statTooltipText;

    CharacterStatID m_statID{};
    std::string m_valueFormat;
    std::string m_tooltipFormat;
};

/// One attribute with its plus and minus. It spends the class's points at once, and gives back only those spent since
/// the class was last shown.
class AttributeField final : public Component {
public:
    static void Describe(Type<AttributeField>& type);

    Event<AttributeField&> ValueChanged;
    /// The name was clicked.
    Event<AttributeField&> ShowingTooltip;

    void Initialize(CharacterAttributeID attributeID, std::string_view displayName, std::string_view tooltip);
    void OnPlayerClassChanged(PlayerClass& playerClass);
    /// Writes the value, and greys out the button that would do nothing.
    void UpdateContent();

    void IncreaseAttribute();
    void DecreaseAttribute();

private:
    int AttributeValue() const;
    bool CanIncrease() const;
    bool CanDecrease() const;
    void Spend(int points);

    Ref<Text> m_attributeValueText;
    Ref<Text> m_tooltipText;
    Ref<Button> m_nameButton;
    Ref<Button> m_increaseButton;
    Ref<Button> m_decreaseButton;

    CharacterAttributeID m_attributeID{};
    Ref<PlayerClass> m_playerClass;
    int m_startAttributeValue = 0;
};

}
