/*
 * Registers the component classes of the menus, grouped by where they are used: the front end,
 * character creation, pause and options, saved games, the account, and the components that apply
 * settings.
 */
#include "game/Game.h"

#include "game/ui/menus/FPSCounter.h"
#include "game/ui/menus/PlayPlaylistOnStart.h"
#include "game/ui/menus/SceneSlide.h"
#include "game/ui/menus/SettingAppliers.h"
#include "game/ui/menus/UIAccountMenu.h"
#include "game/ui/menus/UIIntroMenu.h"
#include "game/ui/menus/UIMainMenuHome.h"
#include "game/ui/menus/UIOptionsMenu.h"
#include "game/ui/menus/UIPauseMenuHome.h"
#include "game/ui/menus/UISaveGameMenu.h"
#include "game/ui/menus/UISaveNamePopup.h"
#include "game/ui/menus/UISaveSyncMenu.h"
#include "game/ui/screens/creation/CharacterPreviewCamera.h"
#include "game/ui/screens/creation/CharacterPreviewTouchPad.h"
#include "game/ui/screens/creation/UICharacterCreationScreen.h"

namespace Velmorian {

// A header may supply several of these classes, as SettingAppliers.h does for all of the last call
// but FPSCounter. A class without a Describe of its own, such as SceneSlide or halfresolution, is
// listed as well.
void RegisterMenus() {
    RegisterClasses<UIIntroMenu, SceneSlide, UIMainMenuHome, UINewGameMenu, UIExtrasMenu, UICreditsMenu,
                    PlayPlaylistOnStart>();
    RegisterClasses<UICharacterCreationScreen, PlayerGenderTab, CharacterPreviewTab, CharacterPreviewCamera,
                    CharacterPreviewTouchPad>();
    RegisterClasses<UIPauseMenuHome, UIGameOverMenu, UIOptionsMenu>();
    RegisterClasses<UILoadGameMenu, UISaveGameMenu, UISaveNamePopup, UISaveGameEntry>();
    RegisterClasses<UIAccountMenu, UISaveSyncMenu>();
    RegisterClasses<ViewDistanceController, FOVController, ImageEffectsController, FXProController,
                    FXProDialogueController, ResolutionScale, InitializeAudioOnStart, ApplicationTargetFPS,
                    halfresolution, halfscreen, MouseCursorhide, FPSCounter>();
}

}
