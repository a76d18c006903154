/*
 * Registers the physics classes, installs the world, steps it in the Contacts phase and passes
 * shifts of the scene's origin on to its triggers.
 */
#include "engine/Services.h"

#include "engine/object/Scenes.h"
#include "engine/object/Type.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void InstallPhysics(Runtime& runtime) {
    RegisterClasses<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterMover,
                    RigidBody, Joint, CollisionMatrix>();
    PhysicsWorld& world = runtime.Install<PhysicsWorld>();
    // Both callbacks hold the world by reference, so it must live as long as they can be called.
    runtime.On(Phase::Contacts, [&world] { world.Step(); });
    Scenes::OriginShifted().Add(nullptr, [&world](Vec3 offset) { world.triggers.FollowShift(offset); });
}

}
