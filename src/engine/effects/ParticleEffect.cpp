/*
 * Describes the settings of an emitter, and the emitter list of an effect, to the type system by
 * pairing each member with a name. The compiler does not check that a name fits its member, so a
 * renamed or added setting has to be matched here by hand.
 */
#include "engine/effects/ParticleEffect.h"

namespace Engine {

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Field("shape", &ParticleEmitter::shape);
    type.Field("facing", &ParticleEmitter::facing);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("perMetre", &ParticleEmitter::perMetre);
    type.Field("delay", &ParticleEmitter::delay);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("volume", &ParticleEmitter::volume);
    type.Field("radius", &ParticleEmitter::radius);
    type.Field("offset", &ParticleEmitter::offset);
    type.Field("attached", &ParticleEmitter::attached);
    // ParticleCloud skips the ground search while this mask has no bits set, and treats the
    // collision mask the same way.
    type.Field("groundMask", &ParticleEmitter::groundMask);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("outward", &ParticleEmitter::outward);
    type.Field("orbit", &ParticleEmitter::orbit);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("collisionMask", &ParticleEmitter::collisionMask);
    type.Field("life", &ParticleEmitter::life);
    type.Field("size", &ParticleEmitter::size);
    type.Field("stretch", &ParticleEmitter::stretch);
    type.Field("tilt", &ParticleEmitter::tilt);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("glow", &ParticleEmitter::glow);
    // The three key lists are sampled separately, so two sizes can go with five colours.
    type.Field("sizes", &ParticleEmitter::sizes);
    type.Field("alphas", &ParticleEmitter::alphas);
    type.Field("colors", &ParticleEmitter::colors);
}

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
    // ParticleCloud keeps the address of the emitter it is given, so this list must not be
    // refilled while particles from its elements are alive.
    type.Field("emitters", &ParticleEffect::emitters);
}

}
