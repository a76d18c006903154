#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"

// Components for a camera's object. Each shows while it is enabled, and costs nothing while it is not.
namespace Engine {

/// Smooths edges by multisampling.
class Antialiasing final : public Component {};

/// Darkens the corners and fringes their colours a little.
class Vignette final : public Component {
public:
    static void Describe(Type<Vignette>& type);

    float strength = 0.4f;
};

/// Darkens creases, and the ground around whatever stands on it.
class AmbientOcclusion final : public Component {
public:
    static void Describe(Type<AmbientOcclusion>& type);

    float strength = 0.5f;
    float radius = 0.7f;  ///< Metres.
};

/// Lets bright things glow. Of several on one camera, the first that is enabled shows.
class Bloom : public Component {
public:
    static void Describe(Type<Bloom>& type);

    /// How far the glow spreads across and upward, in parts of the picture's height.
    virtual Vec2 Spread() const { return Vec2(0.016f); }
    /// The glow is worked out in a picture this many times smaller.
    virtual int Coarseness() const { return 4; }

    float strength = 0.32f;
    float threshold = 0.85f;
};

/// A glow that is drawn out sideways, as by a lens.
class BloomAndFlares final : public Bloom {
public:
    Vec2 Spread() const override { return {0.034f, 0.01f}; }
};

class BloomOptimized final : public Bloom {
public:
    int Coarseness() const override { return 8; }
};

/// An effect that has to be off while the camera is under water.
class INonWaterImageEffect : public Component {};

/// A drifting mist that lies in the low ground, up to the Environment's `mistTop`.
class DynamicFog final : public INonWaterImageEffect {
public:
    static void Describe(Type<DynamicFog>& type);

    float density = 0.012f;  ///< Per metre.
};

/// Grades the picture: more contrast and colour, warm lights and cool shadows.
class PostEffectsStack final : public INonWaterImageEffect {
public:
    static void Describe(Type<PostEffectsStack>& type);

    /// The stack shows only once this has been called.
    void Initialize() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }

    float contrast = 0.2f;
    float saturation = 1.02f;

private:
    bool m_initialized = false;
};

/// Replaces the sky and the fog by the water's murk. Author it disabled: an Ocean switches it as the camera dives.
/// While it is on, the INonWaterImageEffects beside it, found the first time it comes on, are off; when it goes off,
/// they all come on, whether or not they were on before.
class UnderwaterEffect final : public Component {
public:
    static void Describe(Type<UnderwaterEffect>& type);

    Color color = Color::FromBytes(30, 104, 128);
    float visibility = 26.0f;  ///< Metres.

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<INonWaterImageEffect>> m_airEffects;
    bool m_collected = false;
};

/// The first enabled effect of a class beside the component, or none.
template <class Effect>
const Effect* EnabledEffect(const Component& camera) {
    const Effect* found = nullptr;
    camera.Owner().ForEachComponent([&](const Component& component) {
        if (!found && component.IsEnabled()) found = dynamic_cast<const Effect*>(&component);
    });
    return found;
}

}
