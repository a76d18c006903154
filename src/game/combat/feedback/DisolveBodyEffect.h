#pragma once

#include "game/combat/feedback/Dissolver.h"

namespace Velmorian {

/// Dissolves an object and then gives it its look back, for whoever hides it in that moment.
class DisolveBodyEffect final : public Dissolver {
public:
    static void Describe(Type<DisolveBodyEffect>& type);

    /// From Play, through the delay, until the materials are back.
    bool IsDissolving() const { return m_isDissolving; }
    void Play();
    void Stop();

private:
    void OnDisable() override { Stop(); }
    Routine PlayAsync();

    float m_disolveDelay = 0.0f;
    bool m_isDissolving = false;
};

}
