/*
 * Gives scripts a view of the creatures' minds and of the hero's own fight, so that a test can
 * compare what both sides believe. Both functions build their answer afresh from the live objects
 * on each call and change nothing. A script that wants to follow a chase therefore has to ask
 * again after the frames it runs.
 */
#include "Driver.h"
#include "Functions.h"

#include "engine/ai/CreatureBrain.h"
#include "engine/object/Scenes.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// Indexed by the number of the brain's state, so the order must be that of the enumeration: state
// 2 reads "Chase". A state added there needs its name here too, or the lookup runs past the end.
constexpr const char* STATES[] = {"Idle", "Wander", "Chase", "Attack", "Return", "Dead"};

/// Every creature with a mind of its own, asleep or awake: where it is and stands, its home, its health and target.
Data ListCreatures() {
    Data::List creatures;
    for (const CreatureBrain* brain : Scenes::FindAll<CreatureBrain>()) {
        const GameObject& body = brain->Owner();
        Data::Fields fields = PointFields(body.Position());
        const Vec3 home = brain->Home();
        fields.insert(fields.end(), {{"id", body.InstanceId()},
                                     {"name", body.GetName()},
                                     {"state", STATES[static_cast<int>(brain->State())]},
                                     {"awake", brain->IsAwake()},
                                     {"home_x", double(home.x)},
                                     {"home_z", double(home.z)},
                                     {"chased", double(brain->ChaseDistance())}});
        // Health and target are added only where they exist; a script finds no such field on a
        // creature without a Character or without a target.
        if (const auto* character = body.GetComponent<Character>()) fields.emplace_back("health", character->Health());
        if (const GameObject* target = brain->CurrentTarget()) fields.emplace_back("target", target->GetName());
        creatures.push_back(Data::FromFields(std::move(fields)));
    }
    return Data::FromList(std::move(creatures));
}

/// Whom the hero's combat controller counts as his enemies, and whom he targets.
Data DescribeEngagement() {
    const PlayerCombatController& combat = Hero().GetCombatController();
    Data::Fields fields{{"enemies", combat.EnemyCount()}, {"fighting", combat.IsInCombat()}};
    // As with the creatures, the field is left out while he targets nobody.
    if (const Character* target = combat.CurrentTarget()) fields.emplace_back("target", target->Owner().GetName());
    return Data::FromFields(std::move(fields));
}

}

void BindCreatureFunctions(Driver& driver) {
    driver.Bind("creatures", [](const Data&) { return ListCreatures(); });
    driver.Bind("engagement", [](const Data&) { return DescribeEngagement(); });
}

}
