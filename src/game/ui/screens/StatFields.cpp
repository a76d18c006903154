/*
 * Turns a class's statistics and attributes into the text of three kinds of line, and lets one of
 * them change the class. ShownValue works out the number and EffectPercent the percentage, which
 * the two statistic fields put into their stored formats, so Initialize has to run before
 * UpdateContent. The attribute field also needs OnPlayerClassChanged first, which sets both the
 * class and the lowest value it can go back to. Its changes go through Spend, which announces them
 * but does not redraw the line.
 */
#include "game/ui/screens/StatFields.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/characters/RPGUtils.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/utility/Arithmetic.h"

namespace Velmorian {
namespace {

using enum CharacterStatID;

// A power of 7 is shown as raising damage by 70 percent.
constexpr int PERCENT_PER_POWER = 10;
constexpr int FULL_DAMAGE_PERCENT = 100;

// The format is only known at run time, so fmt checks it here and throws on a malformed one.
// Arguments that the format does not mention are ignored, so a format may use {0} alone.
std::string Format(const std::string& format, int first, int second = 0) {
    return fmt::format(fmt::runtime(format), first, second);
}

/// The number that a player is shown, with the bonus of the class's powers; a range for the two weapon damages.
IntRange ShownValue(const ICharacterStats& stats, CharacterStatID id) {
    switch (id) {
    case PhysicalDamage:
        return {RPGUtils::FORMULA_PhysicalDamage(stats.AttackPower(), stats.PhysicalDamage().min),
                RPGUtils::FORMULA_PhysicalDamage(stats.AttackPower(), stats.PhysicalDamage().max)};
    case MagicalDamage:
        return {RPGUtils::FORMULA_MagicalDamage(stats.SpellPower(), stats.MagicalDamage().min),
                RPGUtils::FORMULA_MagicalDamage(stats.SpellPower(), stats.MagicalDamage().max)};
    case FireDamage:
    case IceDamage:
    case EarthDamage:
    // Everything but the two weapon damages is a single number in min; max is then a filler 0,
    // which a format would print if it used {1}.
    case LightningDamage: return {RPGUtils::FORMULA_ElementalDamage(stats.SpellPower(), stats.Get(id)), 0};
    // The statistic holds only the part above normal damage: a stored 50 is shown as 150.
    case CriticalDamage: return {stats.CriticalDamage() + FULL_DAMAGE_PERCENT, 0};
    default: return {stats.Get(id), 0};
    }
}

/// By how many percent a power raises damage, or a protection lowers it; none for the other statistics.
std::optional<int> EffectPercent(const PlayerClass& playerClass, CharacterStatID id) {
    const int value = playerClass.Stats().Get(id);
    switch (id) {
    case AttackPower:
    // Multiplied in 64 bits, because a large power times ten could overflow an int.
    case SpellPower: return Saturate(std::int64_t(value) * PERCENT_PER_POWER);
    case Armor: return RPGUtils::FORMULA_PhysicalReduction(value, playerClass.MaxDamageReduction());
    case MagicResistance: return RPGUtils::FORMULA_MagicalReduction(value, playerClass.MaxDamageReduction());
    default: return {};
    }
}

// The short form for the inventory, which knows only the statistics listed here; any other id
// gives the fixed text, whatever its format.
std::string Summary(const PlayerClass& playerClass, CharacterStatID id, const std::string& format) {
    const IntRange value = ShownValue(playerClass.Stats(), id);
    switch (id) {
    case Armor:
    // EffectPercent gives a value for both of these ids, so the optional is never empty here. An
    // id added to this case needs one there too.
    case MagicResistance: return Format(format, value.min, *EffectPercent(playerClass, id));
    case PhysicalDamage:
    // One number stands for the whole range, rounded down by the integer division: 12 to 15 is
    // shown as 13.
    case MagicalDamage: return Format(format, (value.min + value.max) / 2);
    case MaxHealth:
    case MaxEnergy:
    case CriticalChance:
    case BlockReduction: return Format(format, value.min);
    default: return "Unknown\nStat";
    }
}

}

void UIInventoryStatField::Describe(Type<UIInventoryStatField>& type) {
    type.Field("statContentText", &UIInventoryStatField::m_statContentText);
}

void UIInventoryStatField::Initialize(CharacterStatID statID, std::string contentFormat) {
    // Each pass swaps two characters for one line break, so the text shrinks and the loop ends
    // once no pair is left.
    for (std::size_t at; (at = contentFormat.find("\\n")) != contentFormat.npos;) contentFormat.replace(at, 2, "\n");
    m_statID = statID;
    m_contentFormat = std::move(contentFormat);
}

void UIInventoryStatField::UpdateContent(const PlayerClass& playerClass) {
    m_statContentText->SetText(Summary(playerClass, m_statID, m_contentFormat));
}

void StatField::Describe(Type<StatField>& type) {
    type.Field("statNameText", &StatField::m_statNameText);
    type.Field("statValueText", &StatField::m_statValueText);
    type.Field("statTooltipText", &StatField::m_statTooltipText);
}

void StatField::Initialize(CharacterStatID statID, std::string_view displayName, std::string_view valueFormat,
                           std::string_view tooltipFormat) {
    m_statID = statID;
    m_valueFormat = valueFormat;
    m_tooltipFormat = tooltipFormat;
    m_statNameText->SetText(displayName);
}

void StatField::UpdateContent(const PlayerClass& playerClass) {
    // This statistic has no line content to refresh, so its texts stay as they were.
    if (m_statID == DamageMultiplier) return;
    const IntRange value = ShownValue(playerClass.Stats(), m_statID);
    const std::optional<int> percent = EffectPercent(playerClass, m_statID);
    m_statValueText->SetText(Format(m_valueFormat, value.min, value.max));
    // Without a percentage the tooltip is shown as it stands and never passes through fmt, so
    // braces in it would appear literally.
    m_statTooltipText->SetText(percent ? Format(m_tooltipFormat, *percent) : m_tooltipFormat);
}

void AttributeField::Describe(Type<AttributeField>& type) {
    type.Field("attributeValueText", &AttributeField::m_attributeValueText);
    type.Field("tooltipText", &AttributeField::m_tooltipText);
    type.Field("nameButton", &AttributeField::m_nameButton);
    type.Field("increaseButton", &AttributeField::m_increaseButton);
    type.Field("decreaseButton", &AttributeField::m_decreaseButton);
    type.Message("IncreaseAttribute", &AttributeField::IncreaseAttribute);
    type.Message("DecreaseAttribute", &AttributeField::DecreaseAttribute);
}

void AttributeField::Initialize(CharacterAttributeID attributeID, std::string_view displayName,
                                std::string_view tooltip) {
    m_attributeID = attributeID;
    m_nameButton->GetComponentInChildren<Text>()->SetText(displayName);
    m_nameButton->Clicked.Add(this, [this] { ShowingTooltip(*this); });
    m_tooltipText->SetText(tooltip);
    // For a display name of "Strength" the two objects become "More Strength" and "Less Strength".
    m_increaseButton->Owner().SetName(fmt::format("More {}", displayName));
    m_decreaseButton->Owner().SetName(fmt::format("Less {}", displayName));
}

// The value at this moment becomes the floor for taking points back. Raised from 10 to 12, an
// attribute can return to 10; calling this again at 12 makes 12 the floor. The class is stored
// first because AttributeValue reads through it.
void AttributeField::OnPlayerClassChanged(PlayerClass& playerClass) {
    m_playerClass = playerClass;
    m_startAttributeValue = AttributeValue();
}

void AttributeField::UpdateContent() {
    m_attributeValueText->SetNumber(AttributeValue());
    m_increaseButton->SetInteractable(CanIncrease());
    m_decreaseButton->SetInteractable(CanDecrease());
}

// The limit is tested again here, so the message does nothing when no points are left, whatever
// state the button is in.
void AttributeField::IncreaseAttribute() {
    if (CanIncrease()) Spend(1);
}

void AttributeField::DecreaseAttribute() {
    if (CanDecrease()) Spend(-1);
}

int AttributeField::AttributeValue() const {
    return m_playerClass->Attributes().Get(m_attributeID);
}

bool AttributeField::CanIncrease() const {
    return m_playerClass && m_playerClass->AttributePoints() > 0;
}

// The class is tested first, since AttributeValue reads through it.
bool AttributeField::CanDecrease() const {
    return m_playerClass && AttributeValue() > m_startAttributeValue;
}

// Moves points between the class's pool and the attribute, so their sum stays the same: 10 with 3
// points left becomes 11 with 2, and -1 reverses it. The callers check the limits; this does not.
// Listeners are told last, when both numbers are already written.
void AttributeField::Spend(int points) {
    m_playerClass->Attributes().Set(m_attributeID, AttributeValue() + points);
    m_playerClass->SetAttributePoints(m_playerClass->AttributePoints() - points);
    ValueChanged(*this);
}

}
