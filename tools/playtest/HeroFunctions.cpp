/*
 * Gives scripts the functions that describe the hero, the horse and the camera, and those that
 * move, hurt, arm or protect the hero. The descriptions are built afresh from the live scene at
 * each call, and those of the hero and the horse are nil when there is none. Commands that need a
 * hero go through Hero(), whose exception fails the script. Teleporting, spawning and
 * ground_height share one search for the ground, so they agree on where something stands. The
 * keep_alive switch also hooks the end of the frame, and so acts between script calls.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

PlayerController& Hero() {
    // Checked at each call, so a script that asks before the hero exists gets a readable error
    // instead of a null dereference.
    if (!PlayerController::Exists()) throw std::runtime_error("there is no hero");
    return *PlayerController::GetInstance();
}

namespace {

// The height from which GroundAt looks down; scenery above it is not found.
constexpr float ABOVE_EVERYTHING = 500.0f;

// What may block the camera or be stood on. Colliders on other layers, whatever they belong to,
// are ignored by these tests.
LayerMask Scenery() {
    return LayerMask::Of(LayerByName("Default"), LayerByName("Ground"));
}

// Puts x, y, z and the yaw ahead of the caller's own fields, so that hero, horse and view share
// one layout.
Data WithPose(const GameObject& object, const Data::Fields& more) {
    Data::Fields fields = PointFields(object.Position());
    fields.emplace_back("yaw", YawOf(object.Forward()));
    fields.insert(fields.end(), more.begin(), more.end());
    return Data::FromFields(std::move(fields));
}

/// The state that a layer plays, or is fading into.
std::string_view PlayingState(const Animator& animator, int layer) {
    // During a fade the next state counts, so a script sees a change as soon as the fade begins
    // and not when it ends.
    return (animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer)).fullPath.Text();
}

/// The id of the character that the hero's fight is turned on, as agents() gives it; nil without one.
Data TargetOf(const PlayerController& hero) {
    const Character* target = hero.GetCombatController().CurrentTarget();
    return target ? Data(target->Owner().InstanceId()) : Data();
}

Data DescribeHero() {
    // Tested before Hero() is called, so that asking about a missing hero gives nil and does not
    // fail the script.
    if (!PlayerController::Exists()) return {};
    const PlayerController& hero = Hero();
    const PlayerCharacter& character = hero.GetCharacter();
    const PlayerClass& playerClass = *hero.CurrentClass();
    const PlayerMotionController& motion = *hero.MotionController();
    // The arms are animated on layer 2 for the warrior and on layer 1 for the other classes.
    const int armsLayer = playerClass.Type() == PlayerClassType::Warrior ? 2 : 1;
    // The first weapon model stands for the weapon. Without a model, or without a parent to it,
    // weapon_socket is an empty string.
    const GameObject* weapon = playerClass.weaponModels.empty() ? nullptr : playerClass.weaponModels.front().Get();
    // The shield counts as up once the animator's Block value has passed one half, so partway
    // through its blend and not at the key press.
    return WithPose(hero.Owner(), {
                                      {"class", EnumName(playerClass.Type())},
                                      {"state", EnumName(motion.State())},
                                      {"level", character.Level()},
                                      {"experience", character.Experience()},
                                      {"health", character.Health()},
                                      {"max_health", character.Stats().MaxHealth()},
                                      {"energy", character.Energy()},
                                      {"gold", hero.GetInventory().Gold()},
                                      {"in_combat", hero.IsInCombat()},
                                      {"target", TargetOf(hero)},
                                      {"controllable", hero.IsControllable()},
                                      {"dead", hero.IsDead()},
                                      {"grounded", motion.IsGrounded()},
                                      {"underwater", motion.IsUnderWater()},
                                      {"wet", hero.GetWaterVolume() != nullptr},
                                      {"air", hero.GetComponent<PlayerBreathController>()->GetAirSupply()},
                                      {"can_save", hero.CanGameBeSaved()},
                                      {"weapon", playerClass.weapon->name},
                                      {"weapon_socket", weapon && weapon->Parent() ? weapon->Parent()->GetName() : ""},
                                      {"shield_up", motion.GetAnimator()->GetFloat("Block") > 0.5f},
                                      {"body", PlayingState(*motion.GetAnimator(), 0)},
                                      {"arms", PlayingState(*motion.GetAnimator(), armsLayer)},
                                  });
}

Data DescribeHorse() {
    const HorseController* horse = HorseManager::LoadedHorse();
    if (!horse || !horse->IsActive()) return {};
    Data rider;
    // Stays nil unless the horse carries the hero. Otherwise it is the distance from the hero to
    // the link that should hold them: 0 is a perfect seat, and a growing number shows the two
    // drifting apart.
    if (horse->IsCarryingPlayer()) rider = Distance(Hero().Owner().Position(), horse->RiderLink().Position());
    return WithPose(horse->RootTransform(), {{"state", EnumName(horse->State())},
                                             {"side", EnumName(horse->MountingDirection())},
                                             {"body", PlayingState(horse->GetAnimator(), 0)},
                                             {"rider_offset", rider}});
}

/// Trees are seen through where the lens is near them, so the camera may stand in one.
bool IsSolid(const Collider& collider) {
    // A collider without a renderer or a mesh counts as solid, so invisible walls block the view
    // too. Just a mesh that fades near the camera is let through.
    const auto* renderer = collider.GetComponent<MeshRenderer>();
    return !renderer || !renderer->GetMesh() || !renderer->GetMesh()->FadesNear();
}

Data DescribeView() {
    // A little under the room that the near plane needs.
    constexpr float LENS_RADIUS = 0.12f;
    const SimpleRpgCamera& camera = Hero().FollowCamera();
    const Vec3 lens = camera.Owner().Position();
    const Vec3 from = camera.target->Position();
    const auto solidHit = [](const RaycastHit& hit) { return IsSolid(*hit.collider); };
    // Two tests are needed: the sphere finds what touches the lens from any side, the ray what
    // stands between the target and the lens. The ray ends at the lens, so a wall behind the
    // camera does not count. All hits are examined because the nearest may be a tree with a solid
    // wall behind it.
    const bool isClear =
        std::ranges::none_of(Physics::OverlapSphere(lens, LENS_RADIUS, Scenery()),
                             [](const Collider* collider) { return IsSolid(*collider); }) &&
        std::ranges::none_of(Physics::RaycastAll({from, Normalized(lens - from)}, Distance(from, lens), Scenery()),
                             solidHit);
    // The distance is the camera's own field, while head_distance is measured from the target to
    // the lens, so the two can differ.
    return WithPose(camera.Owner(), {{"pitch", camera.InputRotation().y},
                                     {"distance", camera.distance},
                                     {"head_distance", Distance(from, lens)},
                                     {"sensitivity", camera.sensitivity},
                                     {"clear", isClear}});
}

/// The terrain or floor there, else the highest thing to stand on: a roof or a tree top is rarely what is meant.
Vec3 GroundAt(float x, float z) {
    const Ray down{{x, ABOVE_EVERYTHING, z}, DOWN};
    auto hit = Physics::Raycast(down, INFINITE, LayerMask::Of(LayerByName("Ground")));
    // Reached when nothing on the Ground layer lies below, as on a floor that is in the Default
    // layer.
    if (!hit) hit = Physics::Raycast(down, INFINITE, Scenery());
    if (!hit) throw std::runtime_error(fmt::format("there is no ground at {}, {}", x, z));
    // A pier or a paving may lie on top of it.
    const Ray fromAbove{hit->point + UP * 8.0f, DOWN};
    // The cover is taken just when scenery lies about one unit above the ground. With ground at 2,
    // the ray starts at 10 and the sphere spans 2.7 to 3.3: a roof at 6 is hit by the ray but
    // leaves the sphere empty, so the answer stays 2.
    if (const auto cover = Physics::Raycast(fromAbove, INFINITE, Scenery());
        cover && !Physics::OverlapSphere(hit->point + UP, 0.3f, Scenery()).empty())
        return cover->point;
    return hit->point;
}

void Teleport(Driver& driver, const Data& arguments) {
    constexpr float CLEARANCE = 0.05f;
    const float x = arguments[0].Float();
    const float z = arguments[1].Float();
    // A height given as the third argument is used as it is, even in mid-air. Without one the hero
    // starts slightly above the ground, so as not to begin sunk into it.
    const Vec3 place = arguments[2].IsNil() ? GroundAt(x, z) + UP * CLEARANCE : Vec3(x, arguments[2].Float(), z);
    // On horseback the horse goes too.
    Hero().Owner().Root().SetPosition(place);
    // Two frames pass at the new place before the script goes on, so what it reads next has been
    // updated there.
    driver.RunFrames(2);
}

/// spawn(template, x, z): on the ground, facing the hero.
void Spawn(const Data& arguments) {
    const GameObject* original = Assets::Load<GameObject>(arguments[0].Text());
    if (!original) throw std::runtime_error("there is no template \"" + arguments[0].Text() + "\"");
    const Vec3 place = GroundAt(arguments[1].Float(), arguments[2].Float());
    const GameObject* hero = PlayerController::GetGameObject();
    // The direction is flattened so that a hero standing higher or lower does not tilt the new
    // object. Without a hero it keeps the identity rotation.
    Instantiate(*original, place, hero ? LookRotation(Flat(hero->Position() - place)) : Quat());
}

/// wield(name): takes that weapon from the first page of the bags; "fists" puts the present one away.
void Wield(const std::string& name) {
    Inventory& inventory = Hero().GetInventory();
    PlayerClass& playerClass = *Hero().CurrentClass();
    // Fists are not looked for in the bags: wielding them means emptying the weapon slot.
    if (name == ItemDatabase::FistsItem()->name) return inventory.UnequipItem(playerClass, PlayerEquipSlotType::Weapon);
    for (int slot = 0; slot < inventory.MaxSlotsPerPage(); ++slot) {
        const EquipableItem* item = ItemDatabase::GetEquipable(inventory.GetSlotID(ItemType::Equipable, 0, slot));
        // When EquipItem refuses, the search goes on, as a later slot may hold another item of
        // that name. The error below therefore covers both a missing weapon and a refused one.
        if (item && item->name == name && inventory.EquipItem(playerClass.Type(), PlayerEquipSlotType::Weapon, 0, slot))
            return;
    }
    throw std::runtime_error("the hero cannot wield " + name);
}

void BindKeepAlive(Driver& driver) {
    // Shared by the script function and the frame hook, which both outlive this call.
    const auto keptAlive = std::make_shared<bool>(false);
    driver.BindAction("keep_alive", [keptAlive](const Data& arguments) { *keptAlive = arguments[0].Bool(); });
    driver.GetRuntime().On(Phase::EndOfFrame, [keptAlive] {
        // A dead hero is not revived. With 100 health, losing 60 in a frame is made good at its
        // end, but losing 100 within one frame still kills.
        if (!*keptAlive || !PlayerController::Exists() || Hero().IsDead()) return;
        Hero().GetCharacter().SetHealth(Hero().GetCharacter().Stats().MaxHealth());
    });
}

}

void BindHeroFunctions(Driver& driver) {
    driver.Bind("hero", [](const Data&) { return DescribeHero(); });
    driver.Bind("horse", [](const Data&) { return DescribeHorse(); });
    driver.Bind("view", [](const Data&) { return DescribeView(); });
    // The return type is spelled out because the height is a plain float that must become Data.
    driver.Bind("ground_height",
                [](const Data& arguments) -> Data { return GroundAt(arguments[0].Float(), arguments[1].Float()).y; });
    driver.BindAction("teleport", [&driver](const Data& arguments) { Teleport(driver, arguments); });
    driver.BindAction("spawn", Spawn);
    driver.BindAction("hurt_hero",
                      [](const Data& arguments) { Hero().GetCharacter().TakeDamage(nullptr, arguments[0].Int()); });
    driver.BindAction("wield", [](const Data& arguments) { Wield(arguments[0].Text()); });
    BindKeepAlive(driver);
}

}
