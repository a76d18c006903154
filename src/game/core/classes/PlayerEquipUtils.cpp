/*
 * Keeps a class's equipped item, its socketed models and its projectile in agreement whenever a
 * slot changes. EquipItem and UnquipItem both go through ChangeSlot, which gives the weapon,
 * quick-swap weapon, shield and quiver slots their own helpers, leaves the rest to the class, and
 * then recalculates the statistics. The helpers share a pattern: remove what the old item left in
 * the scene, store the new item, load its prefab and attach a fresh model to a socket. The results
 * live in the PlayerClass, while the player root supplies the combat stance, the fade helper, the
 * attacker and a fallback hitbox.
 */
#include "game/core/classes/PlayerEquipUtils.h"

#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/IAttackStatus.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerFadeHelper.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/messages/NotificationCenter.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

using Slot = PlayerEquipSlotType;

void AnnounceWeaponChanged(PlayerClass& playerClass) {
    PlayerController::Required().SendMessage("OnClassWeaponChanged", playerClass);
}

// SetWeapon returns before this for the fists and for a weapon whose prefab did not load.
// QuickSwapWeapons sends it after every swap, since both lists of models have then changed hands.
void AnnounceModelsChanged(PlayerClass& playerClass) {
    NotificationCenter::Dispatch("OnPlayerWeaponModelsChanged", playerClass);
}

/// Without an item, the projectile is only destroyed.
void ReplaceProjectile(Ref<CombatProjectile>& projectile, const EquipableItem* item) {
    CombatUtils::DestroyProjectile(projectile);
    projectile = item ? CombatUtils::InstantiateProjectile(PlayerEquipUtils::LoadItemProjectilePrefab(*item)) : nullptr;
}

/// A model in its socket that hits in the player's name.
GameObject& CreateModel(const PlayerClass& playerClass, const GameObject& prefab, const WeaponSocket& socket) {
    GameObject& model = Instantiate(prefab);
    PlayerEquipUtils::PlaceModel(playerClass, model, socket);
    // Not every prefab has an attack status. Where there is one, its hits are credited to the
    // player's character and not to the model itself.
    if (IAttackStatus* status = model.GetComponent<IAttackStatus>())
        status->SetAttacker(&PlayerController::Required().GetCharacter());
    return model;
}

// The fade helper is optional. With it, the model's renderers fade with the camera; without it,
// the model is created just the same.
GameObject& CreateVisibleModel(const PlayerClass& playerClass, const GameObject& prefab, const WeaponSocket& socket) {
    GameObject& model = CreateModel(playerClass, prefab, socket);
    if (const auto* fade = PlayerController::Required().GetComponent<PlayerFadeHelper>()) fade->RegisterItem(model);
    return model;
}

void DestroyModel(Ref<GameObject>& model) {
    const auto* fade = PlayerController::Required().GetComponent<PlayerFadeHelper>();
    // The fade list has to lose the renderers while the model still exists, because UnregisterItem
    // finds them by searching the model.
    if (model && fade) fade->UnregisterItem(*model);
    // The exchange empties the caller's reference in the same step, so the class is not left
    // pointing at a destroyed model.
    Destroy(std::exchange(model, nullptr));
}

// Clearing the list alone would skip both the unregistering and the destruction, so each model
// goes through DestroyModel first.
void DestroyWeaponModels(PlayerClass::Models& models) {
    for (Ref<GameObject>& model : models) DestroyModel(model);
    models.clear();
}

// Yields one model for a weapon, two for a dual-wielded melee weapon and an empty list for
// anything else. Both models come from the same prefab and differ only in their socket. The first
// entry is the primary one, which TieBowString relies on.
PlayerClass::Models CreateWeaponModels(const PlayerClass& playerClass, const EquipableItem& item,
                                       const GameObject& prefab, bool inCombatStance) {
    PlayerClass::Models models;
    const auto create = [&](bool secondary) {
        const WeaponSocket& socket = PlayerEquipUtils::GetWeaponSlot(item, secondary, inCombatStance);
        models.emplace_back(CreateVisibleModel(playerClass, prefab, socket));
    };
    if (item.IsWeapon()) create(false);
    if (item.IsMeleeWeapon() && item.dualWield) create(true);
    return models;
}

// Points the bow's IK at the socket of the secondary hand, shifted by that socket's offsets. It
// does nothing unless the current weapon is a bow with a model, so callers need not check. The
// goal belongs to the model, so it has to be set again whenever a new bow model reaches the weapon
// slot.
void TieBowString(const PlayerClass& playerClass) {
    const EquipableItem* weapon = playerClass.weapon;
    if (!weapon || weapon->type != EquipableType::Bow || playerClass.weaponModels.empty()) return;
    const WeaponSocket& hand = weapon->secondaryHandSocket;
    if (BowIK* bow = playerClass.weaponModels.front()->GetComponent<BowIK>())
        bow->SetIKGoal(playerClass.FindWeaponSocket(hand.name), hand.positionOffset, Euler(hand.rotationOffset));
}

/// None leaves the slot empty, which must not last.
void SetWeapon(PlayerClass& playerClass, const EquipableItem* item) {
    ReplaceProjectile(playerClass.weaponProjectile, item);
    playerClass.weapon = item;
    DestroyWeaponModels(playerClass.weaponModels);
    const GameObject* prefab = item ? PlayerEquipUtils::LoadItemModel(*item) : nullptr;
    // The item is already stored and the old models are gone, so a weapon without a prefab stays
    // equipped but invisible.
    if (!prefab) return;

    // The fists get one model for each hand whatever the stance, and no holster is used. They are
    // made with CreateModel, which leaves them out of the fade list.
    if (item->IsFists()) {
        for (const WeaponSocket* hand : {&item->primaryHandSocket, &item->secondaryHandSocket})
            playerClass.weaponModels.emplace_back(CreateModel(playerClass, *prefab, *hand));
        return;
    }
    playerClass.weaponModels =
        CreateWeaponModels(playerClass, *item, *prefab, PlayerController::Required().IsInCombatStance());
    TieBowString(playerClass);
    AnnounceModelsChanged(playerClass);
}

/// None stands for the fists.
void EquipWeapon(PlayerClass& playerClass, const EquipableItem* item) {
    // A null item and the fists item both end as the database's fists, so the weapon slot is
    // filled again before the change is announced.
    SetWeapon(playerClass, item && !item->IsFists() ? item : ItemDatabase::FistsItem());
    AnnounceWeaponChanged(playerClass);
}

void EquipQuickSwapWeapon(PlayerClass& playerClass, const EquipableItem* item) {
    ReplaceProjectile(playerClass.quickSwapWeaponProjectile, item);
    playerClass.quickSwapWeapon = item;
    DestroyWeaponModels(playerClass.quickSwapWeaponModels);
    // The stance is passed as false, so a quick-swap weapon starts in its holster even during
    // combat. Its bow string is not tied here; QuickSwapWeapons does that once the bow is the
    // current weapon.
    if (const GameObject* prefab = item ? PlayerEquipUtils::LoadItemModel(*item) : nullptr)
        playerClass.quickSwapWeaponModels = CreateWeaponModels(playerClass, *item, *prefab, false);
}

/// The class's own, whether or not it is current, or else the one that the classes share.
CharacterHitbox* FindHitbox(const PlayerClass& playerClass) {
    CharacterHitbox* own = playerClass.model ? playerClass.model->GetComponentInChildren<CharacterHitbox>() : nullptr;
    return own ? own : PlayerController::Required().GetComponentInChildren<CharacterHitbox>();
}

void EquipShield(PlayerClass& playerClass, const EquipableItem* item) {
    CharacterHitbox* hitbox = FindHitbox(playerClass);
    const BlockStatus* block = hitbox ? hitbox->GetBlockStatus() : nullptr;
    // The hitbox must let go of the old shield's block status before DestroyModel removes the
    // object that owns it. A status owned by some other object, such as another class's shield on
    // a shared hitbox, is left in place.
    if (block && &block->Owner() == playerClass.shieldModel) hitbox->SetBlockStatus(nullptr);
    playerClass.shield = item;
    DestroyModel(playerClass.shieldModel);

    const GameObject* prefab = item ? PlayerEquipUtils::LoadItemModel(*item) : nullptr;
    if (!prefab) return;
    const WeaponSocket& socket =
        PlayerEquipUtils::GetShieldSlot(playerClass, *item, PlayerController::Required().IsInCombatStance());
    playerClass.shieldModel = CreateVisibleModel(playerClass, *prefab, socket);
    // The new shield blocks only if the hitbox is free after the step above. A status that was
    // kept there still has precedence.
    if (hitbox && !hitbox->GetBlockStatus())
        hitbox->SetBlockStatus(playerClass.shieldModel->GetComponent<BlockStatus>());
}

void EquipQuiver(PlayerClass& playerClass, const EquipableItem* item) {
    ReplaceProjectile(playerClass.quiverProjectile, item);
    playerClass.quiver = item;
    DestroyModel(playerClass.quiverModel);
    if (const GameObject* prefab = item ? PlayerEquipUtils::LoadItemModel(*item) : nullptr)
        playerClass.quiverModel = CreateVisibleModel(playerClass, *prefab, item->primaryHolsterSocket);
}

/// Fills a slot, or empties it for none.
void ChangeSlot(PlayerClass& playerClass, Slot slot, const EquipableItem* item) {
    switch (slot) {
    case Slot::Weapon: EquipWeapon(playerClass, item); break;
    case Slot::QuickSwapWeapon: EquipQuickSwapWeapon(playerClass, item); break;
    case Slot::Shield: EquipShield(playerClass, item); break;
    case Slot::Quiver: EquipQuiver(playerClass, item); break;
    default:
        playerClass.ClearEquippedItem(slot);
        if (item) playerClass.SetEquippedItem(*item, slot);
    }
    playerClass.CalculateStats(PlayerController::Required().GetCharacter());
}

// Writes the field of each class directly and recalculates no statistics. Null takes the mount
// away from all of them.
void SetMountOfAllClasses(const UsableItem* mount) {
    PlayerController::Required().ClassManager().ForEachClass(
        [=](PlayerClass& playerClass) { playerClass.mount = mount; });
}

}

bool PlayerEquipUtils::IsItemCompatibleWithSlot(const EquipableItem& item, Slot slot) {
    switch (item.type) {
    case EquipableType::Torso: return slot == Slot::Torso;
    case EquipableType::Helmet: return slot == Slot::Helmet;
    case EquipableType::Trousers: return slot == Slot::Trousers;
    case EquipableType::Boots: return slot == Slot::Boots;
    case EquipableType::Gloves: return slot == Slot::Gloves;
    case EquipableType::Shield: return slot == Slot::Shield;
    case EquipableType::Quiver: return slot == Slot::Quiver;
    case EquipableType::Shoulders: return slot == Slot::Shoulders;
    case EquipableType::Neckless: return slot == Slot::Neckless;
    case EquipableType::Ring: return slot == Slot::Ring;
    // A weapon fits both weapon slots. An item that is neither a weapon nor one of the types above
    // fits nowhere.
    default: return item.IsWeapon() && (slot == Slot::Weapon || slot == Slot::QuickSwapWeapon);
    }
}

bool PlayerEquipUtils::IsItemCompatibleWithSlot(const UsableItem& item, Slot slot) {
    if (item.type == UsableType::Mount) return slot == Slot::Mount;
    // An equippable item fits either quick slot, but a mount has already been answered above and
    // so never fits one.
    return item.CanBeEquipped() && (slot == Slot::PrimaryUsable || slot == Slot::SecondaryUsable);
}

void PlayerEquipUtils::EquipItem(PlayerClass& playerClass, Slot slot, const EquipableItem& item) {
    ChangeSlot(playerClass, slot, &item);
}

// The mount is shared, so it is taken from all classes first. ChangeSlot then clears the slot on
// this class and recalculates the statistics of this class alone.
void PlayerEquipUtils::UnquipItem(PlayerClass& playerClass, Slot slot) {
    if (slot == Slot::Mount) SetMountOfAllClasses(nullptr);
    ChangeSlot(playerClass, slot, nullptr);
}

// Exchanges item, models and projectile together, so that each weapon keeps what was created for
// it. Fists on either side are removed first and so are not carried across. With fists in hand and
// a bow in the quick-swap slot, the weapon slot is emptied, the swap brings in the bow, and the
// quick-swap slot ends empty. Swapping again sends the bow back and leaves no weapon, so the fists
// are equipped.
void PlayerEquipUtils::QuickSwapWeapons(PlayerClass& playerClass) {
    if (playerClass.weapon && playerClass.weapon->IsFists()) SetWeapon(playerClass, nullptr);
    if (playerClass.quickSwapWeapon && playerClass.quickSwapWeapon->IsFists())
        EquipQuickSwapWeapon(playerClass, nullptr);

    std::swap(playerClass.weapon, playerClass.quickSwapWeapon);
    std::swap(playerClass.weaponModels, playerClass.quickSwapWeaponModels);
    std::swap(playerClass.weaponProjectile, playerClass.quickSwapWeaponProjectile);
    if (!playerClass.weapon) EquipWeapon(playerClass, nullptr);

    // A bow that comes from the quick-swap slot has not had its string tied yet. For other weapons
    // this does nothing.
    TieBowString(playerClass);
    AnnounceModelsChanged(playerClass);
    AnnounceWeaponChanged(playerClass);
    playerClass.CalculateStats(PlayerController::Required().GetCharacter());
}

// Only a mount item going to the mount slot is handled here, and that always succeeds. Every other
// pairing is decided by the class, whose answer is returned.
bool PlayerEquipUtils::EquipUsable(PlayerClass& playerClass, const UsableItem& item, Slot slot) {
    if (slot != Slot::Mount || item.type != UsableType::Mount) return playerClass.SetEquippedUsableItem(item, slot);
    SetMountOfAllClasses(&item);
    HorseManager::CacheEquippedHorse(item.mountPrefabPath);
    return true;
}

void PlayerEquipUtils::UnequipUsable(PlayerClass& playerClass, Slot slot) {
    playerClass.ClearEquippedUsableItem(slot);
}

const WeaponSocket& PlayerEquipUtils::GetWeaponSlot(const EquipableItem& weapon, bool secondary, bool inCombatStance) {
    if (inCombatStance && !weapon.isPassive) return secondary ? weapon.secondaryHandSocket : weapon.primaryHandSocket;
    return secondary ? weapon.secondaryHolsterSocket : weapon.primaryHolsterSocket;
}

// Reads the class's current weapon, so the answer can change with the weapon as well as with the
// stance. In combat, a single melee weapon brings the shield to the hand; a dual-wielded weapon, a
// bow or no weapon leaves it in the holster.
const WeaponSocket& PlayerEquipUtils::GetShieldSlot(const PlayerClass& playerClass, const EquipableItem& shield,
                                                    bool inCombatStance) {
    const EquipableItem* weapon = playerClass.weapon;
    const bool inHand = inCombatStance && weapon && weapon->IsMeleeWeapon() && !weapon->dualWield;
    return inHand ? shield.primaryHandSocket : shield.primaryHolsterSocket;
}

void PlayerEquipUtils::PlaceModel(const PlayerClass& playerClass, GameObject& model, const WeaponSocket& socket) {
    socket.Attach(model, playerClass.FindWeaponSocket(socket.name));
}

// Null means either that no path was set, which is a warning, or that loading failed, which is an
// error. Callers treat both as an item without a model.
GameObject* PlayerEquipUtils::LoadItemModel(const EquipableItem& item) {
    if (item.weaponModelPath.empty()) {
        Log::Warning("You did not assign a model path for the item {}", item.name);
        return nullptr;
    }
    GameObject* prefab = Assets::Load<GameObject>(item.weaponModelPath);
    if (!prefab) Log::Error("Failed to load model for item {}", item.name);
    return prefab;
}

GameObject* PlayerEquipUtils::LoadItemProjectilePrefab(const EquipableItem& item) {
    if (item.projectilePrefabPath.empty()) {
        // Melee weapons, fists and bows may lack a projectile without a warning. The type matters
        // only when the path is empty: a bow that has a path still gets its projectile loaded.
        const bool needsNone = item.IsMeleeWeapon() || item.IsFists() || item.type == EquipableType::Bow;
        if (!needsNone) Log::Warning("You did not assign an projectile prefab path for item {}", item.name);
        return nullptr;
    }
    GameObject* prefab = Assets::Load<GameObject>(item.projectilePrefabPath);
    if (!prefab) Log::Error("Failed to load projectile prefab for item {}", item.name);
    return prefab;
}

}
