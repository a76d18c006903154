#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Lets a dead character lie for a while, dissolves it, and then hides or removes it.
class DisolveBodyOnCharacterDeath final : public Component {
public:
    enum class DestroyMode { Destroy, Disable };

    static void Describe(Type<DisolveBodyOnCharacterDeath>& type);

    DestroyMode GetDestroyMode() const { return m_destroyMode; }
    void SetDestroyMode(DestroyMode mode) { m_destroyMode = mode; }

private:
    DestroyMode m_destroyMode = DestroyMode::Disable;
};

}
