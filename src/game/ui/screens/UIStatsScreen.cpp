/*
 * Shows one class's attributes and statistics and lets points be spent on them. Changes go
 * straight into the live PlayerClass objects, so keeping them needs no further step, and undoing
 * them relies on the snapshots that SaveState takes on each opening. The field widgets are built
 * once from two XML assets and then pointed at whichever class is shown. A changed attribute comes
 * back as an event, which recalculates the class and redraws all fields.
 */
#include "game/ui/screens/UIStatsScreen.h"

#include <algorithm>

#include "engine/content/TextAsset.h"
#include "engine/storage/Xml.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/utility/Utility.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/Bars.h"
#include "game/ui/hud/UIInterface.h"
#include "game/ui/screens/PlayerClassTab.h"
#include "game/ui/screens/StatFields.h"

namespace Velmorian {

void UIStatsScreen::Describe(Type<UIStatsScreen>& type) {
    type.Base<GameScreen>();
    type.Field("attributeData", &UIStatsScreen::m_attributeData);
    type.Field("statData", &UIStatsScreen::m_statData);
    type.Field("classIcon", &UIStatsScreen::m_classIcon);
    type.Field("level", &UIStatsScreen::m_level);
    type.Field("experiencePreviousText", &UIStatsScreen::m_experiencePreviousText);
    type.Field("experienceNextText", &UIStatsScreen::m_experienceNextText);
    type.Field("experienceBar", &UIStatsScreen::m_experienceBar);
    type.Field("attributePoints", &UIStatsScreen::m_attributePoints);
    type.Field("attributeFieldTemplate", &UIStatsScreen::m_attributeFieldTemplate);
    type.Field("statFieldTemplate", &UIStatsScreen::m_statFieldTemplate);
    type.Field("statsScrollRect", &UIStatsScreen::m_statsScrollRect);
    type.Field("tabs", &UIStatsScreen::m_tabs);
    type.Field("confirmationWindow", &UIStatsScreen::m_confirmationWindow);
    type.Message("ShowConfirmation", &UIStatsScreen::ShowConfirmation);
    type.Message("ConfirmState", &UIStatsScreen::ConfirmState);
    type.Message("RevertState", &UIStatsScreen::RevertState);
    type.Message("ShowNextPlayerClassStats", &UIStatsScreen::ShowNextPlayerClassStats);
    type.Message("ShowPreviousPlayerClassStats", &UIStatsScreen::ShowPreviousPlayerClassStats);
}

// Compares only the points left, for every class and not just the one shown. With 5 saved and 3
// left in any class, the question is asked.
void UIStatsScreen::ShowConfirmation() {
    const auto isUnchanged = [](const Snapshot& saved) {
        return saved.playerClass->AttributePoints() == saved.attributePoints;
    };
    if (std::ranges::all_of(m_saved, isUnchanged))
        Close();
    else
        m_confirmationWindow->SetActive(true);
}

// Also the last step of RevertState, since the values are already in place by then and only the
// windows remain to be closed.
void UIStatsScreen::ConfirmState() {
    m_confirmationWindow->SetActive(false);
    Close();
}

void UIStatsScreen::RevertState() {
    for (const Snapshot& saved : m_saved) {
        saved.playerClass->SetAttributePoints(saved.attributePoints);
        saved.playerClass->SetAttributes(saved.attributes);
        // Statistics are recalculated after the attributes are back, or they would still reflect
        // the spent points.
        saved.playerClass->CalculateStats(Player().GetCharacter());
    }
    ConfirmState();
}

void UIStatsScreen::ShowNextPlayerClassStats() {
    ShowPlayerClassStats(GetNextPlayerClass(m_playerClass->Type()));
}

void UIStatsScreen::ShowPreviousPlayerClassStats() {
    ShowPlayerClassStats(GetPreviousPlayerClass(m_playerClass->Type()));
}

void UIStatsScreen::OnStart() {
    CreateAttributeFields();
    CreateStatFields();
    for (PlayerClassTab* tab : m_tabs)
        tab->Clicked.Add(this, [this](PlayerClassTab& clicked) { ShowPlayerClassStats(clicked.Content()); });
}

void UIStatsScreen::OnEnter() {
    GameScreen::OnEnter();
    // Each opening starts at the class being played, whatever tab was shown last.
    ShowPlayerClassStats(Player().CurrentClass()->Type());
    ShowGlobalPlayerStats();
    if (UIInterface::Exists()) UIInterface::Instance()->HideLevelUpPrompt();
    // Taken anew on each opening, so reverting goes back to the state at this opening and no
    // further.
    SaveState();
}

void UIStatsScreen::CreateAttributeFields() {
    for (const XmlElement& line : ReadLines(*m_attributeData, "Attribute")) {
        const auto id = Utility::ToEnum<CharacterAttributeID>(line.Attribute("type"));
        // A line whose type matches no attribute gets no widget.
        if (!id) continue;
        // Refers to the component and not to the vector's element, so it stays valid when the
        // vector grows.
        AttributeField& field =
            *m_attributeFields.emplace_back(AddLine(*m_attributeFieldTemplate).GetComponent<AttributeField>());
        field.Initialize(*id, line.Attribute("name"), line.Attribute("tooltip"));
        field.ValueChanged.Add(this, &UIStatsScreen::HandleAttributeValueChanged);
    }
}

// Built like the attribute fields, and lines of unknown type are skipped too, but no change event
// is hooked up.
void UIStatsScreen::CreateStatFields() {
    for (const XmlElement& line : ReadLines(*m_statData, "Stat"))
        if (const auto id = Utility::ToEnum<CharacterStatID>(line.Attribute("type")))
            m_statFields.emplace_back(AddLine(*m_statFieldTemplate).GetComponent<StatField>())
                ->Initialize(*id, line.Attribute("name"), line.Attribute("value"), line.Attribute("tooltip"));
}

void UIStatsScreen::ShowPlayerClassStats(PlayerClassType type) {
    // Set first, because UpdateFields and the handler of attribute changes both work on this
    // class.
    m_playerClass = Player().ClassManager().GetPlayerClass(type);
    m_classIcon->SetSprite(m_playerClass->Icon());
    // Attribute fields are told of the class here, before UpdateFields, which refreshes them
    // without passing it. Stat fields receive it on each update instead.
    for (AttributeField* field : m_attributeFields) field->OnPlayerClassChanged(*m_playerClass);
    for (PlayerClassTab* tab : m_tabs) tab->OnContentChanged(type);
    UpdateFields();
    m_statsScrollRect->SetVerticalPosition(1.0f);
}

// Level and experience belong to the character and not to a class, so switching tabs does not call
// this.
void UIStatsScreen::ShowGlobalPlayerStats() {
    const PlayerCharacter& character = Player().GetCharacter();
    m_level->SetText(fmt::format("Level {0}", character.Level()));
    m_experiencePreviousText->SetNumber(character.PreviousLevelExperience());
    m_experienceNextText->SetNumber(character.NextLevelExperience());
    m_experienceBar->SetFillAmount(XPBar::Share(character));
}

void UIStatsScreen::UpdateFields() {
    m_attributePoints->SetNumber(m_playerClass->AttributePoints());
    for (AttributeField* field : m_attributeFields) field->UpdateContent();
    for (StatField* field : m_statFields) field->UpdateContent(*m_playerClass);
}

void UIStatsScreen::HandleAttributeValueChanged() {
    // Must come before the redraw, or the stat fields would show the figures from before the
    // change. Only the shown class is recalculated, since its attributes are the ones the fields
    // edit.
    m_playerClass->CalculateStats(Player().GetCharacter());
    UpdateFields();
}

void UIStatsScreen::SaveState() {
    // Without this, a second opening would add its snapshots to the old ones, and ShowConfirmation
    // would compare against outdated points.
    m_saved.clear();
    Player().ClassManager().ForEachClass([this](PlayerClass& playerClass) {
        // The class is held by reference, while its points and attributes are copied, so later
        // spending does not alter the snapshot.
        m_saved.push_back({playerClass, playerClass.AttributePoints(), playerClass.Attributes()});
    });
}

}
