/*
 * Runs one agent through its life. Creation fills working memory, hands each element its rig and
 * copies the tree's nodes, so that the agent has state of its own. An update then loads the motor,
 * lets the modules and the tree steer, and applies the motor; the late update follows with the
 * animator and the modules that still want that step. Elements and nodes do not call each other in
 * a fixed chain but meet through the rig and its working memory.
 */
#include "engine/ai/AIRig.h"

#include "engine/ai/AIAnimator.h"
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Navigation.h"
#include "engine/ai/Navigator.h"
#include "engine/ai/Sensor.h"
#include "engine/content/Reader.h"
#include "engine/object/Scenes.h"
#include "engine/object/Time.h"

namespace Engine {

namespace {

/// The ground around its start that an agent will probably need.
constexpr float HOME_RADIUS = 16.0f;

}

GameObject& AIElement::Body() const {
    return m_rig->Body();
}

WorkingMemory& AIElement::Memory() const {
    return m_rig->Memory();
}

void AIModule::OnAfterTick() {
    m_takesAfterTick = false;
}

void AIRig::Describe(Type<AIRig>& type) {
    type.Field("body", &AIRig::m_body);
    type.Field("tree", &AIRig::m_tree);
    type.Field("memory", &AIRig::m_memory);
    type.Field("memoryObjects", &AIRig::m_memoryObjects);
    type.Field("modules", &AIRig::m_modules);
    type.Field("sensors", &AIRig::m_sensors);
    type.Field("motor", &AIRig::m_motor);
    type.Field("animator", &AIRig::m_animator);
    type.Field("navigator", &AIRig::m_navigator);
}

AIRig::AIRig() : m_navigator(std::make_unique<Navigator>()) {}

AIRig::~AIRig() = default;

GameObject& AIRig::Body() const {
    // An authored body wins, then the parent, then the rig's own object.
    if (GameObject* body = m_body) return *body;
    return Owner().Parent() ? *Owner().Parent() : Owner();
}

Sensor* AIRig::FindSensor(Name name) const {
    for (const auto& sensor : m_sensors)
        if (sensor->GetName() == name) return sensor.get();
    return nullptr;
}

bool AIRig::IsOnNavigationMesh(Vec3 point) const {
    return Navigation::IsOnMesh(point, m_motor ? m_motor->MaxHeightOffset() : 1.0f, m_navigator->Tags());
}

void AIRig::OnCreate() {
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) {
        m_workingMemory.FollowShift(offset);
        m_navigator->FollowShift(offset);
    });
    // Memory is filled before any element is initialized, as OnInitialize may read it. The modules
    // come last, so the navigator, motor, animator and sensors are ready for them.
    LoadInitialMemory();
    Initialize(m_navigator.get());
    Initialize(m_motor.get());
    Initialize(m_animator.get());
    for (const auto& sensor : m_sensors) Initialize(sensor.get());
    for (const auto& module : m_modules) {
        Initialize(module.get());
        m_afterTickModules.push_back(module.get());
    }
    if (m_tree) m_root = m_tree->CopyRoot();
    if (m_tree) CheckInitialMemory();
}

void AIRig::CheckInitialMemory() const {
    // A misspelt key would only leave the default that the tree falls back on. A rig without a tree is driven by code
    // alone, which may keep what it likes there.
    const auto check = [&](Name key) {
        if (!WorkingMemory::IsDeclared(key))
            throw ContentError(
                fmt::format("{}: the AIRig's memory sets \"{}\", which no tree or code reads", Body().GetName(), key));
    };
    for (const auto& entry : m_memory) check(entry.first);
    for (const auto& entry : m_memoryObjects) check(entry.first);
}

void AIRig::LoadInitialMemory() {
    // Keys that already have a value are skipped, so what code wrote earlier stays. For a key in
    // both maps, the plain value wins because it is loaded first.
    for (const auto& [key, value] : m_memory)
        if (!m_workingMemory.Has(key)) m_workingMemory.Set(key, value);
    for (const auto& [key, object] : m_memoryObjects)
        if (!m_workingMemory.Has(key)) m_workingMemory.Set(key, object);
}

void AIRig::Initialize(AIElement* element) {
    if (!element) return;
    // Must be set before OnInitialize, since Body and Memory go through this pointer.
    element->m_rig = this;
    element->OnInitialize();
}

void AIRig::OnStart() {
    Navigation::Prepare(Body().Position(), HOME_RADIUS);
}

void AIRig::OnUpdate() {
    m_deltaTime = Time::Delta();
    if (m_motor) m_motor->Load();
    // With an interval of 0.1, a thought at 5.0 sets the next to 5.1, and updates before that only
    // load and apply the motor. An interval of 0 passes at once, whatever time was noted for the
    // next thought.
    if (m_thinkInterval <= 0.0f || Time::Now() >= m_nextThought) {
        for (const auto& module : m_modules) module->OnBeforeTick();
        if (m_root) m_root->Run(*this);
        m_nextThought = Time::Now() + m_thinkInterval;
    }
    // Checked again because a module or the tree may have disabled the rig during this very
    // update.
    if (m_motor && IsActiveAndEnabled()) m_motor->Apply();
}

void AIRig::OnLateUpdate() {
    if (m_animator) m_animator->UpdateAnimation();
    for (AIModule* module : m_afterTickModules) module->OnAfterTick();
    // Erased only after the loop, which would otherwise walk a list that changes under it.
    std::erase_if(m_afterTickModules, [](const AIModule* module) { return !module->m_takesAfterTick; });
}

void AIRig::OnDestroy() {
    // The tree goes first, so that running nodes can stop what they started before the modules
    // take their destroy step.
    if (m_root) m_root->Abort(*this);
    for (const auto& module : m_modules) module->OnDestroy();
}

}
