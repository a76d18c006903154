/*
 * Binds functions with which a script looks at agents and navigation, and actions that stage
 * objects or wound, afflict and destroy characters. Scripts refer to a character by the instance
 * id that `agents` lists, and CharacterWithId looks it up again on each call, so no pointer is
 * kept between calls. Wounds and afflictions are dealt in the hero's name. What a function finds
 * goes back to the script as Data, for which the ToData overloads convert points and remembered
 * values.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/ai/AIRig.h"
#include "engine/ai/Navigation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/audio/Audio.h"
#include "engine/object/Scenes.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "game/combat/status/DamageOverTimeStatus.h"
#include "game/combat/status/FreezeStatus.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

#include <chrono>

namespace Velmorian {
namespace {

Data ToData(Vec3 point) {
    return Data::FromFields(PointFields(point));
}

/// An object becomes its name, and a list of what a sensor perceives the names of those.
Data ToData(const MemoryValue& value) {
    // The kinds are tried in turn, and whatever matches none of them is read as an object at the
    // end.
    if (value.Is<AspectList>()) {
        Data::List names;
        // An aspect without a form is left out, so the list can be shorter than what was
        // perceived.
        for (const DetectedAspect& aspect : value.AsAspects())
            if (aspect.form) names.emplace_back(aspect.form->GetName());
        return Data::FromList(std::move(names));
    }
    if (value.Is<bool>()) return value.AsBool();
    if (value.IsNumber()) return double(value.AsFloat());
    if (value.Is<Name>()) return value.AsText().Text();
    if (value.Is<Vec3>()) return ToData(value.AsVector());
    // A memory that holds no object gives nil.
    return value.AsObject() ? Data(value.AsObject()->GetName()) : Data();
}

/// The corners of the hero's way to the ground at (x, z), or nothing where there is no navigation mesh.
Data FindPath(float x, float z) {
    const Vec3 from = Hero().Owner().Position();
    const LayerMask ground = LayerMask::Of(0, LayerByName("Ground"));
    // Of several floors above one another, the one nearest to the hero's is meant.
    Vec3 goal(x, INFINITE, z);
    // The ray starts 200 above the hero, so higher ground is not found. The goal's infinite height
    // loses to the first hit, and a later hit wins only when it is nearer in height: with the hero
    // at 2 and floors at 0, 5 and 1.5, the goal ends at 1.5.
    for (const RaycastHit& hit : Physics::RaycastAll({{x, from.y + 200.0f, z}, DOWN}, INFINITE, ground))
        if (std::abs(hit.point.y - from.y) < std::abs(goal.y - from.y)) goal = hit.point;
    // Still infinite means that the ray met no ground at (x, z).
    if (goal.y == INFINITE) return {};

    const NavigationPath path = Navigation::FindPath(from, goal);
    if (!path.IsValid()) return {};
    Data::List corners;
    for (const Vec3& corner : path.Corners()) corners.push_back(ToData(corner));
    // The corners form the list itself and `incomplete` is a field beside them, so a script can
    // walk the corners and still ask whether the path is incomplete.
    return Data(Data::Table{"", std::move(corners), {{"incomplete", path.isIncomplete}}});
}

// During a transition the state being entered counts, not the one being left. A body with no
// Animator gives an empty name.
Name StateOf(const GameObject& body) {
    const Animator* animator = body.GetComponentInChildren<Animator>();
    if (!animator) return {};
    return (animator->IsInTransition() ? animator->NextState() : animator->CurrentState()).fullPath;
}

/// Every active agent's id, name, position, heading (degrees right of +Z) and animator state, and what it remembers
/// under the keys.
Data ListAgents(const Data::List& keys) {
    Data::List agents;
    for (const AIRig* agent : Scenes::FindAll<AIRig>()) {
        const GameObject& body = agent->Body();
        Data::Fields fields = PointFields(body.Position());
        fields.insert(fields.end(), {{"id", body.InstanceId()},
                                     {"name", body.GetName()},
                                     {"yaw", EulerAngles(body.Rotation()).y},
                                     {"state", StateOf(body).Text()}});
        // The key is also the name of the field, next to the fields already added above.
        for (const Data& key : keys) fields.emplace_back(key.Text(), ToData(agent->Memory().Get(key.Text())));
        agents.push_back(Data::FromFields(std::move(fields)));
    }
    return Data::FromList(std::move(agents));
}

// Compares the id with that of the object which holds the Character, so the id of a body works
// only when the component sits on the body itself. It throws where nothing matches, which lets the
// callers use the result unchecked.
Character& CharacterWithId(const Data& id) {
    for (Character* character : Scenes::FindAll<Character>())
        if (character->Owner().InstanceId() == id.Int()) return *character;
    throw std::runtime_error("there is no such character");
}

/// As if by a skill of the hero's.
void Afflict(Character& victim, const std::string& condition, float seconds) {
    GameObject& body = victim.Owner();
    Character* hero = Hero().GetComponent<Character>();
    // Each status component is added the first time and used again afterwards, so a repeated
    // affliction acts on the same component. A name that matches none of the conditions reaches
    // the throw at the end and fails the script instead of passing unnoticed.
    if (condition == "burn")
        return body.GetOrAddComponent<BurnStatus>().OnApplyEffect(victim, hero, 3, seconds, nullptr);
    if (condition == "poison")
        return body.GetOrAddComponent<PoisonStatus>().OnApplyEffect(victim, hero, 3, seconds, nullptr);
    if (condition == "freeze")
        return body.GetOrAddComponent<FreezeStatus>().OnApplyEffect(Assets::Load<Material>("materials/ice"), seconds);
    if (condition == "stun") return body.GetOrAddComponent<StunStatus>().OnApplyEffect(hero, nullptr, seconds);
    if (condition == "slow") return body.GetOrAddComponent<SlowDownStatus>().OnApplyEffect(hero, seconds, 60);
    if (condition == "knock down")
        return body.GetOrAddComponent<KnockDownStatus>().OnApplyEffect(hero, seconds, Hero().Owner().Position());
    throw std::runtime_error("there is no condition \"" + condition + "\"");
}

/// The milliseconds that one frame's moves take for so many movers who mill about on the ground around the hero.
double TimeMovers(int count) {
    // Ten seconds of movement at the step below. The frames exist only in this loop: the engine
    // does not tick between them, so nothing but the moves is measured.
    constexpr int FRAMES = 600;
    constexpr float STEP = 1.0f / 60.0f;
    std::vector<CharacterMover*> movers;
    for (int i = 0; i < count; ++i) {
        GameObject& walker = GameObject::Create("Walker");
        walker.SetLayer(LayerByName("Enemy"));
        // Rows of seven, 1.5 apart, beginning beside the hero and 3 above his height. Walker 9 has
        // column 2 and row 1 and so stands at an offset of (4.5, 3, 1.5).
        const int column = i % 7, row = i / 7;
        walker.SetPosition(Hero().Owner().Position() + Vec3(1.5f * float(column + 1), 3.0f, 1.5f * float(row)));
        movers.push_back(&walker.AddComponent<CharacterMover>());
    }

    // The clock starts after the walkers are made and is read before they are destroyed, so
    // neither adds to the result.
    const auto start = std::chrono::steady_clock::now();
    // Each walker goes at 4 units a second and turns a degree per frame, 47 degrees ahead of the
    // walker before it, so their ways differ and keep changing.
    for (int frame = 0; frame < FRAMES; ++frame)
        for (int i = 0; i < count; ++i)
            movers[i]->MoveWithGravity(Euler(0.0f, float(47 * i + frame), 0.0f) * FORWARD * 4.0f * STEP, STEP);
    // This is elapsed time, not the thread's working time as in the driver's `work_ms`, so other
    // load on the machine shows in it.
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    for (CharacterMover* mover : movers) Destroy(mover->Owner());
    return taken.count() / FRAMES;
}

/// Adds the object that the Lua source returns, as a content file would, to the scene.
void Stage(const std::string& source) {
    // The path comes from the source's hash, so the same source gets the same path again. It is
    // then added only once, while every call still puts another instance into the scene.
    const std::string path = fmt::format("staged/{}", std::hash<std::string>()(source));
    if (!Assets::LoadObject(path)) Assets::AddSource(path, source);
    Instantiate(*Ref(Assets::Load<GameObject>(path)));
}

}

void BindAIFunctions(Driver& driver) {
    driver.Bind("find_path",
                [](const Data& arguments) { return FindPath(arguments[0].Float(), arguments[1].Float()); });
    // Every argument is a memory key; without arguments the agents come with their built-in fields
    // alone.
    driver.Bind("agents", [](const Data& arguments) { return ListAgents(arguments.Items()); });
    driver.Bind("time_movers", [](const Data& arguments) { return TimeMovers(arguments[0].Int()); });
    driver.Bind("playlist", [](const Data&) { return Audio::CurrentPlaylist().Text(); });
    driver.BindAction("stage", [](const Data& arguments) { Stage(arguments[0].Text()); });

    // These take the id of an agent.
    driver.BindAction("wound", [](const Data& arguments) {
        CharacterWithId(arguments[0]).TakeDamage(Hero().GetComponent<Character>(), arguments[1].Int());
    });
    driver.BindAction("afflict", [](const Data& arguments) {
        Afflict(CharacterWithId(arguments[0]), arguments[1].Text(), arguments[2].Float());
    });
    driver.BindAction("destroy", [](const Data& arguments) { Destroy(CharacterWithId(arguments[0]).Owner()); });
}

}
