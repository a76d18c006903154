#pragma once

#include "game/combat/feedback/MaterialSwap.h"

namespace Velmorian {

/// Eats away every renderer on and below its object. They are collected when the dissolve begins, so a rebuilt avatar
/// and weapons taken up since go with the body.
class Dissolver : public Component {
public:
    static void Describe(Type<Dissolver>& type);

protected:
    void OnDestroy() override;

    /// Ends with nothing left to see; without a material the body stays whole meanwhile.
    Routine DissolveAsync();
    void RestoreMaterials() { m_swap.Restore(); }

private:
    Ref<Material> m_disolveMaterial;
    float m_disolveSpeed = 1.0f;  ///< The share of the body a second.

    Ref<Material> m_ownMaterial;
    MaterialSwap m_swap;
};

}
