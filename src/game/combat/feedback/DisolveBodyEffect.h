#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class Material;
class Renderer;
}

namespace Velmorian {

/// Dissolves an object and then gives it its look back, for whoever hides it in that moment.
class DisolveBodyEffect final : public Component {
public:
    static void Describe(Type<DisolveBodyEffect>& type);

    /// From Play, through the delay, until the materials are back.
    bool IsDissolving() const { return m_isDissolving; }
    void Play();
    void Stop();

private:
    void OnCreate() override;
    Routine DissolveAsync();

    bool m_isDissolving = false;
};

}
