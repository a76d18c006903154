/*
 * Makes a group of characters when the player comes near and removes them when the player has gone
 * far enough, remembering what became of each. Every entry shares its index with a slot in
 * m_characters: the slot refers to the living character, and the entry keeps health, cooldown and
 * position for the time without one. The spawn trigger starts a routine that makes the bodies
 * frame by frame, and the despawn trigger writes them back into the entries and destroys them.
 * Save reads the body where there is one and the entry otherwise.
 */
#include "game/world/objects/DynamicCharacterSpawn.h"

#include "engine/ai/AIRig.h"
#include "engine/physics/Collider.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SquadController.h"
#include "game/ai/frame/SquadMember.h"
#include "game/combat/feedback/DisolveBodyOnCharacterDeath.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/messages/RedirectTriggerEvent.h"
#include "game/core/time/TimeManager.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/scenes/WorldOffset.h"

#include <algorithm>

namespace Velmorian {
namespace {

constexpr int SPAWNER_LAYER = 20;

bool IsPlayer(const Collider& collider) {
    return collider.Owner().HasTag("Player");
}

/// Health as a share of the maximum, which content may leave at 0.
float Fraction(int health, int maxHealth) {
    return maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
}

// Lets a record with fewer elements than the spawner has entries still load: with 2 saved values,
// index 2 gives the fallback.
template <class T>
T ElementOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}

void DynamicCharacterSpawn::SpawnEntry::Describe(Type<SpawnEntry>& type) {
    type.Field("template", &SpawnEntry::characterTemplate);
    type.Field("name", &SpawnEntry::name);
    type.Field("respawnMode", &SpawnEntry::respawnMode);
    type.Field("respawnTime", &SpawnEntry::respawnTime);
    type.Field("spawnMode", &SpawnEntry::spawnMode);
    type.Field("spawnPoint", &SpawnEntry::spawnPoint);
    type.Field("spawnRadius", &SpawnEntry::spawnRadius);
    type.Field("idleMode", &SpawnEntry::idleMode);
    type.Field("patrolPath", &SpawnEntry::patrolPath);
    type.Field("wanderRadius", &SpawnEntry::wanderRadius);
    type.Field("canRegenerateHealth", &SpawnEntry::canRegenerateHealth);
    type.Field("savePosition", &SpawnEntry::savePosition);
}

void DynamicCharacterSpawn::Describe(Type<DynamicCharacterSpawn>& type) {
    type.Field("combatRadius", &DynamicCharacterSpawn::m_combatRadius);
    type.Field("spawnRadius", &DynamicCharacterSpawn::m_spawnRadius);
    type.Field("despawnRadius", &DynamicCharacterSpawn::m_despawnRadius);
    type.Field("entries", &DynamicCharacterSpawn::m_entries);
    type.Field("squad", &DynamicCharacterSpawn::m_squad);
}

// Any index may be asked for; one that is negative or past the end gives null, as an empty slot
// does.
Character* DynamicCharacterSpawn::CharacterOf(int entry) const {
    return entry >= 0 && entry < static_cast<int>(m_characters.size()) ? m_characters[entry].Get() : nullptr;
}

void DynamicCharacterSpawn::OnCreate() {
    // Surplus entries only draw the warning and are handled like the rest.
    if (m_entries.size() > MAX_ENTRIES)
        Log::Warning(this, "A spawner holds {} entries, more than the {} it is meant for", m_entries.size(),
                     MAX_ENTRIES);
    // The loops below use one index for both lists, so their lengths must stay equal.
    m_characters.assign(m_entries.size(), {});
    m_isSpawned = false;
    for (SpawnEntry& entry : m_entries) {
        const Character* character =
            entry.characterTemplate ? entry.characterTemplate->GetComponent<Character>() : nullptr;
        if (!character) {
            Log::Error(this, "A spawn entry has no character to make");
            continue;
        }
        // Taken from the template, so that healing and shares can be worked out while no body
        // exists.
        entry.healthRegenRate = character->Stats().HealthRegenRate();
        entry.maxHealth = character->Stats().MaxHealth();
        entry.health = entry.maxHealth;
        entry.cooldown = 0.0f;
        entry.normalizedHealth = 1.0f;
    }
}

void DynamicCharacterSpawn::OnStart() {
    AddTrigger("spawn_trigger", m_spawnRadius, &DynamicCharacterSpawn::OnSpawnTriggerEnter, nullptr);
    // Never smaller than the spawn sphere: radii of 30 and 20 give 30 here. With 20, the player
    // could lose the characters while still inside the spawn sphere, and nothing would bring them
    // back before a new entry.
    AddTrigger("despawn_trigger", std::max(m_spawnRadius, m_despawnRadius), nullptr,
               &DynamicCharacterSpawn::OnDespawnTriggerExit);
    AddTrigger("combat_trigger", m_combatRadius, &DynamicCharacterSpawn::OnCombatTriggerEnter,
               &DynamicCharacterSpawn::OnCombatTriggerExit);
}

// Each sphere gets a child object and a relay of its own, so its events reach only the handlers
// given for that radius. A null handler leaves that side unconnected.
void DynamicCharacterSpawn::AddTrigger(const char* name, float radius, void (DynamicCharacterSpawn::*enter)(Collider&),
                                       void (DynamicCharacterSpawn::*exit)(Collider&)) {
    GameObject& child = GameObject::Create(name, &Owner());
    child.SetLocalPose({});
    child.SetLayer(SPAWNER_LAYER);
    // The relay comes first, so that a player already standing inside is reported to it.
    RedirectTriggerEvent& relay = child.AddComponent<RedirectTriggerEvent>();
    if (enter) relay.Enter.Add(this, enter);
    if (exit) relay.Exit.Add(this, exit);
    child.AddComponent<SphereCollider>([radius](SphereCollider& sphere) {
        sphere.SetRadius(radius);
        sphere.SetTrigger(true);
    });
}

void DynamicCharacterSpawn::OnUpdate() {
    const float deltaTime = TimeManager::DeltaTime();
    for (SpawnEntry& entry : m_entries) {
        // Runs whether or not the characters are out, and stops at or just below zero, which is
        // why SpawnCharacters compares with <= 0.
        if (entry.cooldown > 0.0f) entry.cooldown -= deltaTime;
        // The rate goes onto the fraction as it stands: a rate of 1 heals a despawned character within a second.
        if (!m_isSpawned && entry.canRegenerateHealth && entry.health > 0)
            entry.normalizedHealth =
                std::clamp(entry.normalizedHealth + deltaTime * static_cast<float>(entry.healthRegenRate), 0.0f, 1.0f);
    }
}

void DynamicCharacterSpawn::OnSpawnTriggerEnter(Collider& other) {
    // The flag stays set until the despawn, so crossing the inner sphere again without leaving the
    // outer one makes nothing, even when the whole group is dead.
    if (IsPlayer(other) && !m_isSpawned) SpawnCharacters();
}

void DynamicCharacterSpawn::OnDespawnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !m_isSpawned) return;
    DespawnCharacters();
    if (auto* combat = other.GetComponentInParent<PlayerCombatController>()) combat->ClearEnemies();
}

void DynamicCharacterSpawn::SpawnCharacters() {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        SpawnEntry& entry = m_entries[i];
        // A character that Load has already made keeps its slot and its health.
        if (m_characters[i]) continue;
        // Zero marks the dead; a living entry gets its points from its share, rounded down. A
        // share of 0.75 of 150 gives 112, and 0.001 of 150 gives 0, which is raised to 1.
        if (entry.health != 0) {
            // A living entry never comes back dead because its share truncates to nothing.
            entry.health = std::max(1, static_cast<int>(entry.normalizedHealth * static_cast<float>(entry.maxHealth)));
        } else if (entry.respawnMode == RespawnMode::EveryTime ||
                   (entry.respawnMode == RespawnMode::AtInterval && entry.cooldown <= 0.0f)) {
            // A dead entry outside these cases stays at 0, and SpawnAsync passes over it. This is
            // the only place that revives one, so a cooldown ending while the player stays near
            // brings nobody back until the next spawn.
            entry.health = entry.maxHealth;
            entry.normalizedHealth = 1.0f;
        }
    }
    StartRoutine(SpawnAsync());
    m_isSpawned = true;
}

// Makes one body a frame to spread the cost; skipped entries take no frame. Slot and health are
// checked at each step, since either may have changed since the routine began.
Routine DynamicCharacterSpawn::SpawnAsync() {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_characters[i] || m_entries[i].health <= 0) continue;
        SpawnCharacter(static_cast<int>(i));
        co_await NextFrame();
    }
}

void DynamicCharacterSpawn::DespawnCharacters() {
    // Stopped first, or the routine would go on making bodies after this loop, when m_isSpawned is
    // false and the despawn trigger ignores the exit.
    StopAllRoutines();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        SpawnEntry& entry = m_entries[i];
        Character* character = m_characters[i];
        if (!character) {
            // An empty slot is a death only when nothing is left of the entry: one that the spawning routine has not
            // reached yet keeps its health, where wounds are kept.
            if (entry.health <= 0 || !KeepsWounds()) {
                entry.health = 0;
                entry.normalizedHealth = 0.0f;
                // Without this, a revived character would appear at the place saved for the one
                // before it instead of its spawn point.
                entry.isPositionSaved = false;
            }
            continue;
        }
        // Removed first, so that from here on only this loop writes the entry.
        character->HealthDepleted.Remove(this, &DynamicCharacterSpawn::HandleCharacterDead);
        entry.health = character->Health();
        // The share is what OnUpdate heals: 30 of 120 is kept as 0.25, and once that has grown to
        // 0.5 the character returns with 60.
        entry.normalizedHealth = Fraction(entry.health, entry.maxHealth);
        entry.isPositionSaved = entry.savePosition;
        if (entry.savePosition) {
            // Kept as a true position, because the world's offset may differ by the time
            // PlaceCharacter converts it back.
            entry.position = ToTruePosition(character->Owner().Position());
            entry.rotation = character->Owner().Rotation();
        }
        Destroy(character->Owner());
        // The emptied slot is what lets the next spawn fill it again.
        m_characters[i] = {};
    }
    m_isSpawned = false;
}

// Both the spawning routine and Load come here, and both check first that the slot is empty: a
// body already in it would be overwritten and no longer tracked. Returns null, with the slot
// untouched, when the entry has no template or the template no Character.
Character* DynamicCharacterSpawn::SpawnCharacter(int index) {
    SpawnEntry& entry = m_entries[index];
    if (!entry.characterTemplate) return nullptr;
    GameObject& body = Instantiate(*entry.characterTemplate, &Owner().Root());
    if (!entry.name.empty()) body.SetName(entry.name);
    if (auto* dissolve = body.GetComponent<DisolveBodyOnCharacterDeath>())
        dissolve->SetDestroyMode(DisolveBodyOnCharacterDeath::DestroyMode::Destroy);
    // Before BriefAgent, which records the pose found here as the agent's start.
    PlaceCharacter(entry, body);

    Character* character = body.GetComponent<Character>();
    if (!character) {
        Log::Error(this, "The template {} carries no character", entry.characterTemplate->GetName());
        Destroy(body);
        return nullptr;
    }
    // Set before the handler is added, so this change cannot be reported to the spawner as a
    // death. Where wounds are not kept, the body stays at the health it was made with.
    if (KeepsWounds()) character->SetHealth(entry.health);
    character->HealthDepleted.Add(this, &DynamicCharacterSpawn::HandleCharacterDead);
    // Filled before the squad and OnCharacterSpawned are told, so that CharacterOf already finds
    // the character for them.
    m_characters[index] = character;
    BriefAgent(entry, body);
    if (auto* member = body.GetComponent<SquadMember>(); member && m_squad) m_squad->Join(*member);
    OnCharacterSpawned(*character);
    return character;
}

void DynamicCharacterSpawn::PlaceCharacter(const SpawnEntry& entry, GameObject& body) const {
    // Without a spawn point the spawner itself is the reference. A saved position goes before
    // either spawn mode.
    const GameObject& reference = entry.spawnPoint ? *entry.spawnPoint : Owner();
    if (entry.isPositionSaved) {
        body.SetPositionAndRotation(ToShiftedPosition(entry.position), entry.rotation);
    } else if (entry.spawnMode == SpawnMode::Fixed) {
        body.SetPositionAndRotation(reference.Position(), reference.Rotation());
    } else {
        // Only the direction is taken from the scatter; the distance is drawn separately. With a
        // radius of 10 and a drawn value of 0.3 the body stands 3 units away, level with the
        // reference and facing away from it. Distances are spread evenly, so bodies gather more
        // densely near the middle.
        Vec3 scatter = Random::InsideUnitSphere();
        scatter.y = 0.0f;
        const Vec3 direction = Normalized(scatter);
        body.SetPositionAndRotation(reference.Position() + direction * (entry.spawnRadius * Random::Value()),
                                    FromToRotation(reference.Forward(), direction) * reference.Rotation());
    }
}

// Hands the entry's idle behaviour to the AI through its working memory; a body without an AIRig
// is left as it is. The anchor for wandering is the spawner, not the body's own place, while the
// start pose is the body's, which for a restored character is the saved one.
void DynamicCharacterSpawn::BriefAgent(const SpawnEntry& entry, GameObject& body) const {
    AIRig* agent = body.GetComponentInChildren<AIRig>();
    if (!agent) return;
    WorkingMemory& memory = agent->Memory();
    memory.Set("canPatrol", entry.idleMode == IdleMode::Patrol);
    memory.Set("canWander", entry.idleMode == IdleMode::Wander);
    memory.Set("patrolPath", Name(entry.patrolPath));
    memory.Set("wanderRadius", entry.wanderRadius);
    memory.Set(AIKey::WANDER_ANCHOR, &Owner());
    memory.Set(AIKey::MAX_FOLLOW_DISTANCE, m_combatRadius);
    memory.Set(AIKey::START_POSITION, body.Position());
    memory.Set(AIKey::START_ROTATION, body.Rotation());
}

// Gives up the body at the moment of death: with its slot empty, the spawner no longer saves or
// destroys it. The cooldown also starts now and not at the despawn, so with a respawn time of 60
// and a player who leaves 20 seconds later, 40 are left.
void DynamicCharacterSpawn::HandleCharacterDead(Character& character) {
    character.HealthDepleted.Remove(this, &DynamicCharacterSpawn::HandleCharacterDead);
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        if (m_characters[i] != &character) continue;
        m_characters[i] = {};
        m_entries[i].health = 0;
        m_entries[i].normalizedHealth = 0.0f;
        m_entries[i].cooldown = m_entries[i].respawnTime;
    }
}

// Inactive hitboxes are searched too; otherwise those switched off once could not be found to
// switch on again.
void DynamicCharacterSpawn::SetHitboxesActive(const Collider& other, bool active) {
    if (!IsPlayer(other) || !m_isSpawned) return;
    for (const Character* character : m_characters)
        if (character)
            for (CharacterHitbox* hitbox :
                 character->Owner().GetComponentsInChildren<CharacterHitbox>(Inactive::Include))
                hitbox->SetActive(active);
}

std::shared_ptr<ComponentStorage> DynamicCharacterSpawn::Save(SavePass savePass) {
    auto record = MakeStorage<DynamicCharacterSpawnSaveData>(savePass);
    // Every list gets exactly one element per entry, an empty one where no position is known, so
    // that Load can read them all with one index.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const SpawnEntry& entry = m_entries[i];
        const Character* character = m_characters[i];
        // A living character is asked directly, because its entry is brought up to date only at
        // the despawn.
        if (character) {
            const GameObject& body = character->Owner();
            record->health.push_back(character->Health());
            record->normalizedHealth.push_back(Fraction(character->Health(), entry.maxHealth));
            record->position.push_back(Vector3Custom::From(ToTruePosition(body.Position())));
            record->rotation.push_back(Vector3Custom::FromRotation(body.Rotation()));
        } else {
            record->health.push_back(entry.health);
            record->normalizedHealth.push_back(entry.normalizedHealth);
            // Already a true position, so unlike the body's it is not converted again.
            record->position.push_back(entry.isPositionSaved ? std::optional(Vector3Custom::From(entry.position))
                                                             : std::nullopt);
            record->rotation.push_back(
                entry.isPositionSaved ? std::optional(Vector3Custom::FromRotation(entry.rotation)) : std::nullopt);
        }
        record->isSpawned.push_back(character != nullptr);
        // A living character's place counts as saved even where the entry does not ask for it, so
        // after loading it stands where it stood.
        record->isPositionSaved.push_back(character != nullptr || entry.isPositionSaved);
        record->cooldown.push_back(entry.cooldown);
    }
    return record;
}

void DynamicCharacterSpawn::Load(const ComponentStorage& storage) {
    const auto* record = dynamic_cast<const DynamicCharacterSpawnSaveData*>(&storage);
    if (!record) return;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        SpawnEntry& entry = m_entries[i];
        // Negative health is read as dead, and an entry the record does not know starts at full
        // health.
        entry.health = std::max(0, ElementOr(record->health, i, entry.maxHealth));
        entry.cooldown = ElementOr(record->cooldown, i, 0.0f);
        // The fallback is computed from the health just read, so this has to follow it. A missing
        // share with 40 of 160 gives 0.25.
        entry.normalizedHealth =
            std::clamp(ElementOr(record->normalizedHealth, i, Fraction(entry.health, entry.maxHealth)), 0.0f, 1.0f);
        if (const auto position = ElementOr(record->position, i, {})) entry.position = position->ToVector();
        if (const auto rotation = ElementOr(record->rotation, i, {})) entry.rotation = rotation->ToRotation();
        entry.isPositionSaved = ElementOr(record->isPositionSaved, i, false);
        // Those that were out are made at once, without waiting for the trigger. This comes last
        // in the loop because SpawnCharacter takes health and position from the entry.
        if (ElementOr(record->isSpawned, i, false) && !m_characters[i] && entry.health > 0)
            SpawnCharacter(static_cast<int>(i));
    }
}

}
