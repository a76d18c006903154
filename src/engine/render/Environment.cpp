/*
 * Registers the fields of Skybox and Environment by name and tracks which environment holds.
 * OnEnable and OnDisable add an environment to RenderWorld's list and remove it, and Current reads
 * the end of that list. So Current needs no state of its own.
 */
#include "engine/render/Environment.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void Skybox::Describe(Type<Skybox>& type) {
    type.Field("zenith", &Skybox::zenith);
    type.Field("glare", &Skybox::glare);
    type.Field("clouds", &Skybox::clouds);
}

void Environment::Describe(Type<Environment>& type) {
    type.Field("skybox", &Environment::skybox);
    type.Field("skyLight", &Environment::skyLight);
    type.Field("groundLight", &Environment::groundLight);
    type.Field("fog", &Environment::fog);
    type.Field("fogColor", &Environment::fogColor);
    type.Field("fogStart", &Environment::fogStart);
    type.Field("fogEnd", &Environment::fogEnd);
    type.Field("mistTop", &Environment::mistTop);
}

// Looked up anew at each call, so a pointer kept from an earlier call may no longer be the one
// that holds.
Environment* Environment::Current() {
    return RenderWorld::Get().environments.Last();
}

void Environment::OnEnable() {
    RenderWorld::Get().environments.Add(this);
}

void Environment::OnDisable() {
    RenderWorld::Get().environments.Remove(this);
}

}
