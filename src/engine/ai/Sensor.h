#pragma once

#include "engine/ai/AIElement.h"
#include "engine/ai/WorkingMemory.h"
#include "engine/object/Type.h"

namespace Engine {

/// A sense of an agent. It works only when a tree asks, so it costs nothing in between.
class Sensor : public AIElement {
public:
    static void Describe(Type<Sensor>& type) { type.Field("name", &Sensor::m_name); }

    Name GetName() const { return m_name; }
    /// Appends what it perceives, oldest entity first, and never the agent itself.
    virtual void Sense(AspectList& detected) const = 0;

private:
    Name m_name;
};

/// Sees the entities within a cone that nothing hides. The game may name kinds of it of its own.
class VisualSensor : public Sensor {
public:
    static void Describe(Type<VisualSensor>& type);

    /// The layers that block the view.
    LayerMask SightMask() const { return m_sightMask; }
    void Sense(AspectList& detected) const override;

private:
    float m_range = 15.0f;
    /// The cone's full width, in degrees.
    float m_fieldOfView = 360.0f;
    /// This near, it also notices what is outside the cone.
    float m_nearRange = 0.0f;
    float m_eyeHeight = 1.6f;
    /// The layers of the characters that it looks out for.
    LayerMask m_layers = LayerMask::Everything();
    LayerMask m_sightMask;
};

}
