/*
 * Builds a player class's figure on the first GenerateAvatar call and refreshes it on later ones.
 * The first call instantiates the prefab, sets race and body shape, and afterwards copies the
 * model's references into the class. Every call assembles a new slot list from template,
 * customization and worn items, then builds. The class's avatarComponent is the state that tells a
 * first call from a later one.
 */
#include "game/core/avatars/PlayerAvatarUtils.h"

#include "engine/avatar/Avatar.h"
#include "game/core/avatars/AvatarAssembly.h"
#include "game/core/avatars/AvatarGeneratorContext.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/PlayerCustomization.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/player/motion/PlayerMotionController.h"

namespace Velmorian {
namespace {

// Race and body shape are set here and nowhere else in these steps, so a later GenerateAvatar call
// leaves them as they are.
void CreateDynamicAvatar(PlayerClass& playerClass) {
    GameObject& figure = Instantiate(playerClass.Prefab());
    figure.SetName(std::string(EnumName(playerClass.Type())));
    Avatar& avatar = figure.AddComponent<Avatar>();
    avatar.Initialize(AvatarGeneratorContext::GetInstance().Generator());
    if (AnimatorController* controller = playerClass.DefaultAnimatorController())
        avatar.SetAnimatorController(*controller);
    avatar.Recipe().race = playerClass.Template().race;
    avatar.Recipe().shape = std::make_shared<BodyShape>(playerClass.customization->humanoidDNA);
    // From now on GenerateAvatar takes this class for one that has its figure.
    playerClass.avatarComponent = avatar;
}

std::vector<SlotData> GenerateCharacterRecipe(const PlayerClass& playerClass) {
    // A null part means either that nothing is worn or that the part could not be loaded; the
    // assembly gets no hint which.
    const auto part = [&](const EquipableItem* item) {
        return PlayerAvatarUtils::LoadAvatarSlotData(playerClass, item);
    };
    const AvatarOutfit outfit{
        .torso = part(playerClass.torso),
        .hands = part(playerClass.gloves),
        .legs = part(playerClass.trousers),
        .feet = part(playerClass.boots),
        .helmet = part(playerClass.helmet),
        .shoulders = part(playerClass.shoulders),
        .accessories = {},
    };
    return AvatarAssembly::Assemble(playerClass.Template(), *playerClass.customization, outfit,
                                    AvatarAssembly::FaceOrder::BeardFirst);
}

void AdoptModel(PlayerClass& playerClass, const GameObject& figure) {
    // Set before the settings check, so the class gets its controller even when the settings are
    // missing; the fields below then keep their earlier values.
    playerClass.controller = figure.GetComponent<PlayerMotionController>();
    playerClass.avatarProperties = figure.GetComponent<AvatarPrefabSettings>();
    const AvatarPrefabSettings* settings = playerClass.avatarProperties;
    if (!settings) {
        Log::Error("The race model template of the player class {} lacks the avatar settings component.",
                   EnumName(playerClass.Type()));
        return;
    }
    playerClass.model = settings->model;
    playerClass.defaultAimAxis = settings->defaultAimAxis;
    playerClass.defaultAimTransform = settings->defaultAimTransform;
    playerClass.defaultAimTarget = settings->defaultAimTarget;
    playerClass.weaponSockets = settings->weaponSockets;
    playerClass.aimTransforms = settings->aimTransforms;
}

}

void PlayerAvatarUtils::GenerateAvatar(PlayerClass& playerClass) {
    // Read this before CreateDynamicAvatar, which fills avatarComponent. Tested afterwards, it
    // would be false and AdoptModel would never run.
    const bool isFirstBuild = !playerClass.avatarComponent;
    if (isFirstBuild) CreateDynamicAvatar(playerClass);
    Avatar& avatar = *playerClass.avatarComponent;
    // Replaces the whole list, so an item that was taken off leaves no slot behind.
    avatar.Recipe().slots = GenerateCharacterRecipe(playerClass);
    avatar.Build();
    if (isFirstBuild) AdoptModel(playerClass, avatar.Owner());
}

const AvatarSlot* PlayerAvatarUtils::LoadAvatarSlotData(const PlayerClass& playerClass, const EquipableItem* item) {
    if (!item) return nullptr;
    const bool isFemale = playerClass.Gender() == PlayerGender::Female;
    // Every gender other than Female takes the male path.
    const std::string& path = isFemale ? item->femaleAvatarSlotPath : item->maleAvatarSlotPath;
    // An empty path is a warning about the item's data, while a path that fails to load is an
    // error; both end in null.
    if (path.empty()) {
        Log::Warning("You did not assign an avatar slot-data path for the item {}", item->name);
        return nullptr;
    }
    const AvatarSlot* slot = Assets::Load<AvatarSlot>(path);
    if (!slot) Log::Error("Failed to load avatar slot-data for item {}", item->name);
    return slot;
}

}
