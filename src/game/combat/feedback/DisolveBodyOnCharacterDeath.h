#pragma once

#include "game/combat/feedback/Dissolver.h"

namespace Velmorian {

/// Lets a dead character lie for a while, dissolves it, and then hides or removes it.
class DisolveBodyOnCharacterDeath final : public Dissolver {
public:
    enum class DestroyMode { Destroy, Disable };

    static void Describe(Type<DisolveBodyOnCharacterDeath>& type);

    void SetDestroyMode(DestroyMode mode) { m_destroyMode = mode; }

private:
    void OnCreate() override;
    Routine RemoveBodyAsync();

    float m_destroyDelay = 5.0f;
    DestroyMode m_destroyMode = DestroyMode::Disable;
};

}
