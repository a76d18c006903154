#pragma once

#include "engine/base/Name.h"
#include "engine/math/Math.h"

namespace Engine {

/// A component with properties that clips can drive, by a track with the property "ClassName.property".
class IAnimatable {
public:
    /// The value has as many components as the track's keys; the rest are 0. False when there is no such property.
    virtual bool Animate(Name property, const Vec4& value) = 0;

protected:
    ~IAnimatable() = default;
};

}
