#pragma once

#include "engine/ui/ImmediateGui.h"
#include "game/Common.h"
#include "game/combat/status/IStatusEffectHandler.h"
#include "game/core/items/IIntractableItem.h"

namespace Engine {
class Animator;
class Collider;
class Material;
class Renderer;
}

namespace Velmorian {

class Character;
class PlayerCombatController;
class UIInterface;

/// The list of sandbox scenes, drawn with the immediate-mode GUI.
class TestSelectScreen final : public Component, public IGuiClient {
public:
    struct Test {
        std::string name;
        std::string scene;

        static void Describe(Type<Test>& type) {
            type.Field("name", &Test::name);
            type.Field("scene", &Test::scene);
        }
    };

    static void Describe(Type<TestSelectScreen>& type);
    /// "09-Name" up to the ninth, "10-Name" from the tenth on.
    static std::string Label(int number, std::string_view name);

    void OnGui(Gui& gui) override;

private:
    std::vector<Test> m_tests;
    Vec2 m_scrollPos;
};

/// Escape goes back to the list of sandbox scenes.
class QuitTestOnEscape final : public Component {
public:
    static void Describe(Type<QuitTestOnEscape>&) {}

private:
    void OnUpdate() override;
};

/// Space loads the named scene.
class SceneLoaderTest final : public Component {
public:
    static void Describe(Type<SceneLoaderTest>& type) { type.Field("sceneName", &SceneLoaderTest::m_sceneName); }

private:
    void OnUpdate() override;
    std::string m_sceneName;
};

/// A practice enemy that falls, waits and stands up again where it stood.
class TrainingDummy final : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<TrainingDummy>& type);

    void OnPlayerInSight();
    void OnPlayerOutOfSight();
    void OnIsPlayerTarget();
    void OnIsNotPlayerTarget();
    void DamagePlayer();
    void CommitSuicide();

    bool OnStunBegin(Character* attacker) override;
    void OnStunEnd() override;
    bool OnSlowDownBegin(Character* attacker, int percentage) override;
    void OnSlowDownEnd() override;
    bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) override;
    void OnKnockDownEnd() override;

private:
    void OnStart() override;
    void OnDead();
    Routine ResurrectAfterDelay();
    void SetMaterial(const Ref<Material>& material);

    Ref<Animator> m_animator;
    Ref<Character> m_character;
    Ref<Renderer> m_renderer;
    Ref<Material> m_normalMaterial;
    Ref<Material> m_combatMaterial;
    float m_resurectDelay = 3.0f;

    Vec3 m_startPosition;
    Quat m_startRotation;
    bool m_inSight = false;
    Ref<PlayerCombatController> m_playerCombat;
    Ref<Character> m_playerCharacter;
};

/// Tells the dummy when the hero comes into and leaves its trigger.
class TrainingDummySight final : public Component {
public:
    static void Describe(Type<TrainingDummySight>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    WiredEvent<> m_onSightEnter;
    WiredEvent<> m_onSightExit;
};

class TargetDummy final : public Component {
public:
    static void Describe(Type<TargetDummy>& type) { type.Field("attacker", &TargetDummy::m_attacker); }
    Character* GetAttacker() const { return m_attacker; }

private:
    Ref<Character> m_attacker;
};

/// Experience for the hero who walks through it; it then hides for 15 seconds.
class AssignExperienceToPlayer final : public Component {
public:
    static void Describe(Type<AssignExperienceToPlayer>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine HideForAWhile();

    bool m_fixedXPAmount = false;
    int m_xpAmount = 100;
};

/// The interaction pattern of the sandbox scripts: the hero in the trigger, out of combat, may use it once it is the
/// hero's one target, and the HUD shows its prompt meanwhile.
class SandboxInteraction : public Component, public IIntractableItem {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Unregisters and hides the prompt.
    void Release();
    virtual std::string_view Prompt() const = 0;
    virtual bool IsUsable() const { return true; }
    /// The HUD that shows the prompt.
    virtual UIInterface* Hud() const;
};

/// Spawns a copy of each of its templates, and shows itself again once all of them have died.
class AIRespawnTest final : public SandboxInteraction {
public:
    static void Describe(Type<AIRespawnTest>& type);
    void Interact() override;

private:
    std::string_view Prompt() const override { return m_title; }
    void HandleDeath(Character& character);

    std::string m_title = "Spawn";
    std::vector<Ref<GameObject>> m_templates;
    int m_aliveCount = 0;
};

/// Wakes a group of fighters, once.
class AISelectionTest final : public SandboxInteraction {
public:
    static void Describe(Type<AISelectionTest>& type);
    void Interact() override;

private:
    std::string_view Prompt() const override { return m_title; }

    std::string m_title = "Begin";
    Ref<GameObject> m_aiRoot;
};

/// A plant to harvest with the interact button, once.
class HealingPlant final : public SandboxInteraction {
public:
    static void Describe(Type<HealingPlant>& type);
    void Interact() override;

private:
    std::string_view Prompt() const override { return "Harvest"; }
    bool IsUsable() const override { return !m_taken; }

    WiredEvent<> m_onHarvest;
    bool m_taken = false;
};

/// Shows its object while the hero stands in its trigger.
class ActivateGameObject final : public Component {
public:
    static void Describe(Type<ActivateGameObject>& type) {
        type.Field("prefabObject", &ActivateGameObject::m_prefabObject);
    }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Ref<GameObject> m_prefabObject;
};

class DisableRenderer final : public Component {
public:
    static void Describe(Type<DisableRenderer>&) {}

private:
    void OnStart() override;
};

class TriggerCollisionTest final : public Component {
public:
    static void Describe(Type<TriggerCollisionTest>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

class RepeatButtonTest final : public Component {
public:
    static void Describe(Type<RepeatButtonTest>& type) { type.Message("Print", &RepeatButtonTest::Print); }
    void Print(const std::string& message) { Log::Info("{}", message); }
};

/// Logs the frame counter at each step of a frame.
class UpdateOrderTest final : public Component {
public:
    static void Describe(Type<UpdateOrderTest>& type) { type.Message("Click", &UpdateOrderTest::Click); }
    void Click();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Routine AtEndOfFrames();
};

/// Components that old scenes still name; each says that it does nothing now.
class PersistentEnemyDeath final : public Component {
public:
    static void Describe(Type<PersistentEnemyDeath>&) {}

private:
    void OnCreate() override;
};

class PortalStone final : public Component {
public:
    static void Describe(Type<PortalStone>& type) { type.Field("destination", &PortalStone::m_destination); }

private:
    void OnStart() override;
    std::string m_destination;
};

class ResetTestOnEscape final : public Component {
public:
    static void Describe(Type<ResetTestOnEscape>&) {}

private:
    void OnStart() override;
};

}
