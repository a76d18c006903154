#pragma once

namespace Engine {

/// In radians, as in the C library, whose single-precision inverses and tangent come out a little differently on each
/// processor. Those of double precision agree, and so do their results rounded to float: whatever the rules turn by
/// goes through these, so that a seed plays the same on every machine.
float Atan2(float y, float x);
float Acos(float cosine);
float Tan(float radians);

}
