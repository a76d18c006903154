/*
 * Puts an object's local pose and its collider into records and takes them back. Save answers null
 * when the component's pass mask leaves out the running pass, so no record arises; Load does not
 * look at the mask and applies what it is given. The pose is left wholly to TransformSerializer,
 * while the collider's fields are copied here according to its concrete kind.
 */
#include "game/world/saving/PersistentComponents.h"

#include "engine/physics/Collider.h"
#include "game/core/utility/EnumExtensions.h"
#include "game/world/saving/ComponentRecords.h"
#include "game/world/saving/TransformSerializer.h"

namespace Velmorian {

void PersistentPosition::Describe(Type<PersistentPosition>& type) {
    type.Field("savePass", &PersistentPosition::m_savePass);
}

std::shared_ptr<ComponentStorage> PersistentPosition::Save(SavePass savePass) {
    // The mask may hold several passes at once: set to Active alone, it gives null in the Passive
    // pass and a record in the Active one.
    if (!EnumExtensions::Has(m_savePass, savePass)) return nullptr;
    return TransformSerializer::Save(Owner(), savePass);
}

void PersistentPosition::Load(const ComponentStorage& storage) {
    TransformSerializer::Load(Owner(), storage);
}

void PersistentCollider::Describe(Type<PersistentCollider>& type) {
    type.Field("savePass", &PersistentCollider::m_savePass);
}

std::shared_ptr<ComponentStorage> PersistentCollider::Save(SavePass savePass) {
    const Collider* collider = GetComponent<Collider>();
    if (!EnumExtensions::Has(m_savePass, savePass) || !collider) return nullptr;
    auto record = MakeStorage<ColliderSaveData>(savePass);
    record->enabled = collider->IsEnabled();
    record->isTrigger = collider->IsTrigger();
    record->center = collider->Center();
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        record->size = box->Size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
        record->radius = sphere->Radius();
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        record->direction = capsule->Axis();
        record->height = capsule->Height();
        record->radius = capsule->Radius();
    } else {
        // Load sets no centre on other kinds, so the one read above is dropped from the record.
        record->center = Vec3(0);
    }
    return record;
}

void PersistentCollider::Load(const ComponentStorage& storage) {
    // The cast to a pointer gives null for a record of another type, and the collider then stays
    // as it is.
    const auto* record = dynamic_cast<const ColliderSaveData*>(&storage);
    Collider* collider = GetComponent<Collider>();
    if (!record || !collider) return;
    collider->SetEnabled(record->enabled);
    collider->SetTrigger(record->isTrigger);
    // The branch goes by the collider that is on the object now. Save notes no kind in the record,
    // so the kind must be the same at saving and loading: a sphere would find no radius stored by
    // a box.
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
        box->SetCenter(record->center);
        box->SetSize(record->size);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
        sphere->SetCenter(record->center);
        sphere->SetRadius(record->radius);
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
        capsule->SetCenter(record->center);
        capsule->SetAxis(record->direction);
        capsule->SetHeight(record->height);
        capsule->SetRadius(record->radius);
    }
}

void PersistentContainer::OnCreate() {
    Log::Error(this, "The component PersistentContainer is no longer supported.");
}

}
