/*
 * Runs the creation screen on one page per class, each with its parameters and a figure built from
 * them; only the shown page's figure is active. Start-up builds every page before it shows one,
 * since showing touches the avatars of all pages. After that, slider changes flow into the shown
 * page's parameters and rebuild its avatar, while a switch of class or gender flows the other way,
 * from the parameters into the sliders. A flag keeps the second direction from setting off the
 * first. Finishing stores the parameters of all classes, then loads the first game scene.
 */
#include "game/ui/screens/creation/UICharacterCreationScreen.h"

#include "engine/animation/AnimatorController.h"
#include "engine/avatar/Avatar.h"
#include "engine/base/Text.h"
#include "engine/ui/Slider.h"
#include "game/core/avatars/AvatarGeneratorContext.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/screens/PlayerClassTab.h"
#include "game/ui/screens/creation/CharacterPreviewCamera.h"
#include "game/ui/screens/creation/CharacterPreviewTouchPad.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {
namespace {

// Beards are for male figures only, and a body or face type needs at least two options: a set with
// a single face type drops that row. Other choices are offered whatever their count.
bool IsOffered(LookChoice choice, const CharacterCustomizationSet& set, PlayerGender gender) {
    if (choice == LookChoice::BeardType || choice == LookChoice::BeardColor) return gender == PlayerGender::Male;
    if (choice == LookChoice::BodyType || choice == LookChoice::FaceType) return set.Count(choice) > 1;
    return true;
}

/// What shows only in the whole figure. The face's view hides their rows, so that it offers only what it shows.
bool ShapesTheBody(BodyShape::Trait trait) {
    using enum BodyShape::Trait;
    // Every trait but these four counts as body, so a new trait of the face has to be added here,
    // or its row disappears in the face's view.
    return trait != NoseSize && trait != NoseInclination && trait != JawSize && trait != MouthSize;
}

// Finds a class's entry by its enum value. A list with too few entries gives null, and the callers
// then fall back to an empty object or a default outfit.
template <class T>
const T* At(const std::vector<T>& list, PlayerClassType playerClass) {
    const auto index = std::size_t(playerClass);
    return index < list.size() ? &list[index] : nullptr;
}

}

void UICharacterCreationScreen::GenderSetup::Describe(Type<GenderSetup>& type) {
    type.Field("avatarTemplate", &GenderSetup::avatarTemplate);
    type.Field("customization", &GenderSetup::customization);
    type.Field("outfits", &GenderSetup::outfits);
}

void UICharacterCreationScreen::Describe(Type<UICharacterCreationScreen>& type) {
    using Screen = UICharacterCreationScreen;
    type.Field("firstGameScene", &Screen::m_firstGameScene);
    type.Field("mainMenuScene", &Screen::m_mainMenuScene);
    type.Field("firstClass", &Screen::m_firstClass);
    type.Field("male", &Screen::m_male);
    type.Field("female", &Screen::m_female);
    type.Field("avatarBodies", &Screen::m_avatarBodies);
    type.Field("animatorController", &Screen::m_animatorController);
    type.Field("avatarPosition", &Screen::m_avatarPosition);
    type.Field("previewCamera", &Screen::m_previewCamera);
    type.Field("touchPad", &Screen::m_touchPad);
    type.Field("nextPlayerClassButton", &Screen::m_nextPlayerClassButton);
    type.Field("previousPlayerClassButton", &Screen::m_previousPlayerClassButton);
    type.Field("finishButton", &Screen::m_finishButton);
    type.Field("tabs", &Screen::m_tabs);
    type.Field("genderTabs", &Screen::m_genderTabs);
    type.Field("previewTabs", &Screen::m_previewTabs);
    type.Field("lookSliders", &Screen::m_lookSliders);
    type.Field("shapeSliders", &Screen::m_shapeSliders);
    type.Message("OnGenderChanged", &Screen::OnGenderChanged);
    type.Message("ShowNextPlayerClass", &Screen::ShowNextPlayerClass);
    type.Message("ShowPreviousPlayerClass", &Screen::ShowPreviousPlayerClass);
    type.Message("SetCharacterPreviewMode", &Screen::SetCharacterPreviewMode);
    type.Message("OnCharacterCreationFinished", &Screen::OnCharacterCreationFinished);
    type.Message("OnCharacterCreationQuit", &Screen::OnCharacterCreationQuit);
}

void UICharacterCreationScreen::OnStart() {
    for (const PlayerClassType playerClass : PLAYER_CLASS_TYPES) ResetPage(playerClass, PlayerGender::Male);
    ShowPlayerClass(m_firstClass);

    for (const auto& [choice, slider] : m_lookSliders) slider->ValueChanged.Add(this, [this] { OnBodyChanged(); });
    for (const auto& [trait, slider] : m_shapeSliders) slider->ValueChanged.Add(this, [this] { OnDNAChanged(); });
    for (PlayerClassTab* tab : m_tabs) {
        tab->Clicked.Add(this, [this](PlayerClassTab& clicked) { ShowPlayerClass(clicked.Content()); });
        tab->SetInteractable(true);
    }
    for (PlayerGenderTab* tab : m_genderTabs)
        tab->Clicked.Add(this, [this](PlayerGenderTab& clicked) { OnGenderChanged(clicked.Content()); });
    for (CharacterPreviewTab* tab : m_previewTabs)
        tab->Clicked.Add(this, [this](CharacterPreviewTab& clicked) { SetCharacterPreviewMode(clicked.Content()); });
}

void UICharacterCreationScreen::OnUpdate() {
    // As Delta holds its value under a resting finger, the figure goes on turning at that speed.
    // Unscaled time keeps it independent of the game's time scale.
    const Quat turn = AngleAxis(-m_touchPad->Delta().x * TimeManager::UnscaledDeltaTime(), UP);
    // Each frame multiplies onto the last result, so without normalizing, rounding errors would
    // build up in the rotation.
    m_avatarPosition->SetLocalRotation(glm::normalize(turn * m_avatarPosition->LocalRotation()));
}

// Starts a page over with the gender's template shape and default choices; whatever was chosen on
// it before is lost.
void UICharacterCreationScreen::ResetPage(PlayerClassType playerClass, PlayerGender gender) {
    const GenderSetup& setup = SetupOf(gender);
    Page& page = m_pages[int(playerClass)];
    page.playerClass = playerClass;
    page.parameters = {.gender = gender, .shape = setup.avatarTemplate->dna->humanoidDNA};

    // At start-up there is no avatar yet. On a change of gender the old figure has to go before a
    // new one takes its place under the same parent.
    if (page.avatar) Destroy(page.avatar->Owner());
    const Ref<GameObject>* body = At(m_avatarBodies, playerClass);
    GameObject& figure =
        body && *body ? Instantiate(**body, m_avatarPosition) : GameObject::Create("", m_avatarPosition);
    figure.SetName("avatar_" + ToLower(EnumName(playerClass)));
    page.avatar = figure.AddComponent<Avatar>();
    // The generator and the animator controller are set before UpdateAvatar, which ends by
    // building the figure.
    page.avatar->Initialize(AvatarGeneratorContext::GetInstance().Generator());
    page.avatar->SetAnimatorController(*m_animatorController);
    UpdateAvatar(page);
}

void UICharacterCreationScreen::UpdateAvatar(const Page& page) const {
    const GenderSetup& setup = SetupOf(page.parameters.gender);
    const PreviewOutfit* outfit = At(setup.outfits, page.playerClass);
    // The recipe is replaced as a whole, and the shape is copied into an object of its own, so
    // later slider moves change the page's parameters without reaching into the shape given to the
    // avatar.
    page.avatar->Recipe() = {
        .race = setup.avatarTemplate->race,
        .shape = std::make_shared<BodyShape>(page.parameters.shape),
        .slots = setup.customization.GenerateCharacterRecipe(page.parameters, *setup.avatarTemplate,
                                                             outfit ? *outfit : PreviewOutfit()),
    };
    page.avatar->Build();
}

void UICharacterCreationScreen::TurnPage(int step) {
    // Stops at the ends instead of wrapping round: with three pages, a step of +1 from index 2
    // gives 3, which is clamped back to 2.
    ShowPlayerClass(PlayerClassType(Clamp(int(m_playerClass) + step, 0, int(m_pages.size()) - 1)));
}

void UICharacterCreationScreen::ShowPlayerClass(PlayerClassType playerClass) {
    // Has to come first, since ShownPage and the updates below all go by it.
    m_playerClass = playerClass;
    for (const Page& page : m_pages) page.avatar->Owner().SetActive(&page == &ShownPage());
    // The sliders go before the preview, because UpdatePreview reads the height from its slider
    // and would otherwise frame the new figure by the height of the last one.
    UpdateSliders();
    UpdatePreview();
    UpdateTabs();
    // The first class has no way back, and on the last one the finish button is active instead of
    // the next button.
    m_previousPlayerClassButton->SetActive(playerClass != PLAYER_CLASS_TYPES.front());
    m_nextPlayerClassButton->SetActive(playerClass != PLAYER_CLASS_TYPES.back());
    m_finishButton->SetActive(playerClass == PLAYER_CLASS_TYPES.back());
}

void UICharacterCreationScreen::UpdateSliders() {
    const CharacterCreationParameters& parameters = ShownPage().parameters;
    const CharacterCustomizationSet& set = SetupOf(parameters.gender).customization;
    // If a handler ran in the middle of this, it would read every slider of its group back into
    // the page, including those that still hold the previous page's values.
    m_allowExternalUpdates = false;
    for (const auto& [choice, slider] : m_lookSliders) {
        slider->SetMinValue(0.0f);
        // A look slider runs over indices: 5 options give 0 to 4, and no options give 0 to 0
        // instead of a maximum of -1. The range is set before the value, so that the value is not
        // held to the limits of the last set.
        slider->SetMaxValue(float(std::max(set.Count(choice) - 1, 0)));
        slider->SetValue(float(parameters[choice]));
    }
    for (const auto& [trait, slider] : m_shapeSliders) slider->SetValue(parameters.shape[trait]);
    m_allowExternalUpdates = true;
    ShowRows();
}

void UICharacterCreationScreen::ShowRows() {
    const CharacterCreationParameters& parameters = ShownPage().parameters;
    const CharacterCustomizationSet& set = SetupOf(parameters.gender).customization;
    for (const auto& [choice, slider] : m_lookSliders) {
        // The body type follows the view as well as the set, since the face's view does not show
        // it.
        const bool shown =
            IsOffered(choice, set, parameters.gender) && (m_fullBodyPreview || choice != LookChoice::BodyType);
        slider->Owner().Parent()->SetActive(shown);
    }
    for (const auto& [trait, slider] : m_shapeSliders)
        slider->Owner().Parent()->SetActive(m_fullBodyPreview || !ShapesTheBody(trait));
}

void UICharacterCreationScreen::UpdatePreview() {
    // The height slider must be among the shape sliders, as at throws for a missing key. Its
    // normalized value is the 0..1 that the camera blends by.
    m_previewCamera->SetPreview(ShownPage().parameters.gender, m_fullBodyPreview,
                                m_shapeSliders.at(BodyShape::Trait::Height)->NormalizedValue());
}

void UICharacterCreationScreen::UpdateTabs() {
    for (PlayerClassTab* tab : m_tabs) tab->OnContentChanged(m_playerClass);
    for (PlayerGenderTab* tab : m_genderTabs) tab->OnContentChanged(ShownPage().parameters.gender);
    for (CharacterPreviewTab* tab : m_previewTabs) tab->OnContentChanged(m_fullBodyPreview);
}

void UICharacterCreationScreen::SetCharacterPreviewMode(bool fullBody) {
    // The three calls below read this flag. The figure itself stays as it is, so no avatar is
    // rebuilt.
    m_fullBodyPreview = fullBody;
    UpdatePreview();
    UpdateTabs();
    ShowRows();
}

void UICharacterCreationScreen::OnBodyChanged() {
    if (!m_allowExternalUpdates) return;
    // The handler is not told which slider moved, so it reads them all. Hidden ones are read too
    // and give back the value they last held.
    for (const auto& [choice, slider] : m_lookSliders) ShownPage().parameters[choice] = ToInt(slider->GetValue());
    UpdateAvatar(ShownPage());
}

void UICharacterCreationScreen::OnDNAChanged() {
    if (!m_allowExternalUpdates) return;
    for (const auto& [trait, slider] : m_shapeSliders) ShownPage().parameters.shape[trait] = slider->GetValue();
    UpdateAvatar(ShownPage());
}

void UICharacterCreationScreen::OnGenderChanged(PlayerGender gender) {
    // ResetPage would wipe the page's choices, so a click on the tab of the current gender must
    // end here.
    if (ShownPage().parameters.gender == gender) return;
    ResetPage(m_playerClass, gender);
    UpdateSliders();
    UpdatePreview();
    UpdateTabs();
}

void UICharacterCreationScreen::OnCharacterCreationFinished() {
    // A second press during the scene change neither stores the looks again nor starts another
    // load.
    if (SceneManager::IsChangingScene()) return;
    // Classes that the player never opened are stored too, with the male defaults from OnStart.
    for (const PlayerClassType playerClass : PLAYER_CLASS_TYPES) {
        const CharacterCreationParameters& parameters = m_pages[int(playerClass)].parameters;
        // The choices are indices into the set of the page's own gender, so that same set has to
        // convert them.
        const CustomizationSaveData record = SetupOf(parameters.gender).customization.ToSaveData(parameters);
        SaveSystem::Session()->SetCustomization(playerClass, std::make_shared<CustomizationSaveData>(record));
    }
    SceneManager::LoadSceneAsync(m_firstGameScene);
}

void UICharacterCreationScreen::OnCharacterCreationQuit() {
    if (!SceneManager::IsChangingScene()) SceneManager::LoadSceneAsync(m_mainMenuScene);
}

}
