#pragma once

#include "game/Common.h"
#include "game/core/persistence/ISavableComponent.h"

#include <vector>

namespace Velmorian {

class Character;
class SquadController;

/// Peoples a place with enemies only while the player is near. Entering the spawn sphere creates the characters of its
/// entries, one a frame; leaving the despawn sphere removes them and remembers their health, and where wanted their
/// place. Whether a dead one comes back at the next approach is its entry's respawn mode. Its object needs a
/// GameObjectSerializer, so that deaths, cooldowns and wounds outlast scene changes and saves.
///
/// Places are kept in the world's true frame (WorldOffset.h), so that a stored one holds under any origin offset.
class DynamicCharacterSpawn : public Component, public ISavableComponent {
public:
    enum class RespawnMode { Never, AtInterval, EveryTime };
    enum class SpawnMode { Random, Fixed };
    enum class IdleMode { Static, Patrol, Wander };

    static constexpr int MAX_ENTRIES = 32;

    struct SpawnEntry {
        static void Describe(Type<SpawnEntry>& type);

        Ref<GameObject> characterTemplate;  ///< carries a Character
        std::string name;                   ///< the name of the spawned object; empty keeps the template's
        RespawnMode respawnMode = RespawnMode::Never;
        float respawnTime = 0.0f;  ///< seconds of unpaused play after a death, for AtInterval
        SpawnMode spawnMode = SpawnMode::Random;
        Ref<GameObject> spawnPoint;  ///< none: the spawner itself
        float spawnRadius = 0.0f;    ///< metres of scatter around the spawn point, for Random
        IdleMode idleMode = IdleMode::Static;
        std::string patrolPath;
        float wanderRadius = 0.0f;
        bool canRegenerateHealth = false;  ///< heals while nobody is spawned
        bool savePosition = false;         ///< a living character that was despawned comes back where it was

        // What the spawner remembers. Health 0 means dead.
        int healthRegenRate = 0;
        int maxHealth = 0;
        int health = 0;
        float cooldown = 0.0f;
        float normalizedHealth = 1.0f;
        Vec3 position{0};  ///< true world position
        Quat rotation{1, 0, 0, 0};
        bool isPositionSaved = false;
    };

    static void Describe(Type<DynamicCharacterSpawn>& type);

    bool IsSpawned() const { return m_isSpawned; }
    const std::vector<SpawnEntry>& Entries() const { return m_entries; }
    /// The live character of an entry, or none.
    Character* CharacterOf(int entry) const;

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

    void SpawnCharacters();
    void DespawnCharacters();

protected:
    /// Right after a character of an entry has been made and placed.
    virtual void OnCharacterSpawned(Character& /*character*/) {}
    /// Whether a character comes back with the health its entry kept, and an entry that the spawning had not reached
    /// when the player left keeps its health. Otherwise a character comes with its template's health (the kept health
    /// only decides whether it comes at all), and every entry without a character at the despawn counts as dead.
    virtual bool KeepsWounds() const { return true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void AddTrigger(const char* name, float radius, void (DynamicCharacterSpawn::*enter)(Collider&),
                    void (DynamicCharacterSpawn::*exit)(Collider&));
    void OnSpawnTriggerEnter(Collider& other);
    void OnDespawnTriggerExit(Collider& other);
    void OnCombatTriggerEnter(Collider& other) { SetHitboxesActive(other, true); }
    void OnCombatTriggerExit(Collider& other) { SetHitboxesActive(other, false); }
    void SetHitboxesActive(const Collider& other, bool active);

    Routine SpawnAsync();
    Character* SpawnCharacter(int index);
    void PlaceCharacter(const SpawnEntry& entry, GameObject& body) const;
    void BriefAgent(const SpawnEntry& entry, GameObject& body) const;
    void HandleCharacterDead(Character& character);

    float m_combatRadius = 20.0f;
    float m_spawnRadius = 30.0f;
    float m_despawnRadius = 40.0f;
    std::vector<SpawnEntry> m_entries;
    /// Spawned characters join it; none leaves them on their own.
    Ref<SquadController> m_squad;

    std::vector<Ref<Character>> m_characters;
    bool m_isSpawned = false;
};

}
