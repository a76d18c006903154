#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/math/Math.h"

namespace Engine {

/// A small generator that gives the same numbers on every platform.
/// Whatever only decorates (particles, pitch, foliage) owns one, so that it never shifts the rules' draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// 0..1, both ends included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    std::uint64_t State() const { return m_state; }

private:
    std::uint64_t m_state;
};

/// The one generator of the rules, with the ranges of RandomStream. The order of its draws is part of the rules.
namespace Random {

/// Also forgets scripted draws.
void Seed(std::uint64_t seed);
/// Fixes the results of the next calls of Range and Value, for tests.
void Script(std::initializer_list<double> results);
/// How many scripted results have not been drawn yet.
int ScriptedDrawsLeft();

int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
std::uint64_t State();

}

}
