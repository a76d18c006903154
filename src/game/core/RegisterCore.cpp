/*
 * Passes the core classes to RegisterClasses, group by group. They are template arguments, so the
 * lists are fixed at compile time: a wrong name stops the build, while a class that is left out
 * raises no error here. To add a class, give it both an include and an entry in one of the groups.
 * Some names, such as Observer and ChestAnimEventHelper, have no include of their own name and
 * come in through another header.
 */
#include "game/Game.h"

#include "game/core/authoring/Markers.h"
#include "game/core/avatars/AvatarAssets.h"
#include "game/core/avatars/AvatarGeneratorContext.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/EditorAvatarGenerator.h"
#include "game/core/avatars/FemaleEyelash_EventScript.h"
#include "game/core/avatars/JawOverrideFix.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/FactionSettings.h"
#include "game/core/characters/GenericCharacter.h"
#include "game/core/characters/HealthAndEnergyRegen.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerFadeHelper.h"
#include "game/core/items/Chest.h"
#include "game/core/items/DeprecatedLoot.h"
#include "game/core/items/Drops.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/items/LootBag.h"
#include "game/core/items/Pickups.h"
#include "game/core/items/StartKit.h"
#include "game/core/menus/FlashingText.h"
#include "game/core/menus/menuStart.h"
#include "game/core/messages/NotificationCenter.h"
#include "game/core/messages/RedirectParticleCollisionMessage.h"
#include "game/core/messages/RedirectTriggerEvent.h"
#include "game/core/resources/ProjectPrefs.h"
#include "game/core/resources/ResourceCollection.h"
#include "game/core/time/TaskManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/trade/CurrencyService.h"
#include "game/core/trade/GemShop.h"
#include "game/core/trade/ItemShop.h"
#include "game/core/trade/Merchant.h"

namespace Velmorian {

// Among the figure types, AvatarOverlay and AvatarHair have a Describe but no entry below: they
// are structs held by value inside the listed assets, not assets themselves.
void RegisterCore() {
    // Characters and classes
    RegisterClasses<FactionSettings, GenericCharacter, HealthAndEnergyRegen, PlayerCharacter,
                    PlayerHealthAndEnergyRegen, PlayerClassManager, PlayerFadeHelper>();
    // Figures
    RegisterClasses<AvatarSlot, AvatarDNA, AvatarTemplate, AvatarRecipe, AvatarPrefabSettings, AvatarGeneratorContext,
                    RuntimeAvatarGenerator, EditorAvatarGenerator, JawOverrideFix, FemaleEyelash_EventScript>();
    // Items
    RegisterClasses<ItemDatabaseAsset, ItemDatabase, Inventory, ItemContainer, Chest, ChestAnimEventHelper, LootBag>();
    // None of these ten has an include of exactly its own name above, so search for the class and
    // not for a file.
    RegisterClasses<DropGold, DropLoot, DropRandomLoot, DropXP, PickupGold, PickupLoot, PickupPlant, LootGold, LootItem,
                    LootQuestItem>();
    RegisterClasses<AssignStartInventoryToPlayer, AssignStartGoldToPlayer, AssignStartLevelToPlayer,
                    AssignStartSkillsToPlayer>();
    // Trade
    RegisterClasses<ItemShop, Merchant, GemShop, CurrencyService>();
    // Services and small helpers
    RegisterClasses<TimeManager, TaskManager, NotificationCenter, Observer, ResourceCollection, ProjectPrefs>();
    // Both markers come from Markers.h, and each names its fields in its own Describe.
    RegisterClasses<RedirectTriggerEvent, RedirectParticleCollisionMessage, FlashingText, menuStart, CharacterMarker,
                    TriggerMarker>();
}

}
