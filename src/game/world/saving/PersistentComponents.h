#pragma once

#include "game/Common.h"
#include "game/core/persistence/ISavableComponent.h"

namespace Velmorian {

/// Keeps its object's local pose in the passes it is set for: Passive, Active, both, or none at all.
class PersistentPosition final : public Component, public ISavableComponent {
public:
    static void Describe(Type<PersistentPosition>& type);

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    SavePass m_savePass = SavePass(int(SavePass::Passive) | int(SavePass::Active));
};

/// Keeps the shape and the switches of the first collider on its object, in the passes it is set for. Boxes, spheres
/// and capsules keep their shape; other kinds only whether they are enabled and whether they are triggers.
class PersistentCollider final : public Component, public ISavableComponent {
public:
    static void Describe(Type<PersistentCollider>& type);

    std::shared_ptr<ComponentStorage> Save(SavePass savePass) override;
    void Load(const ComponentStorage& storage) override;

private:
    SavePass m_savePass = SavePass(int(SavePass::Passive) | int(SavePass::Active));
};

/// Kept only so that old scenes still load: it says that it does nothing, and does nothing.
class PersistentContainer final : public Component {
private:
    void OnCreate() override;
};

}
