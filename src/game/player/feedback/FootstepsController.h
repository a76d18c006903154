#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

/// What tells one ground from another.
enum class FootstepsFilterType { Tag, Layer, None };

/// The steps on one kind of ground.
struct FootstepsVariation {
    static void Describe(Type<FootstepsVariation>& type);

    Name soundGroup;
    Name leftFootVariation;
    Name rightFootVariation;
    Name tagFilter;
    LayerMask layerFilter;
};

/// On a character's root: answers "OnFootOnGround" (0 left, 1 right) with a step that suits the ground or the water.
class FootstepsController final : public Component {
public:
    static void Describe(Type<FootstepsController>& type);

    void OnFootOnGround(int foot);
    /// None when nothing is authored for this place.
    const FootstepsVariation* CurrentVariation() const;

private:
    void OnCharacterEnterWater() { m_isInWater = true; }
    void OnCharacterExitWater() { m_isInWater = false; }
    const GameObject* FindGround() const;

    bool m_allowFootsteps = false;
    int m_defaultFootstepsVariation = 0;
    FootstepsFilterType m_filterType = FootstepsFilterType::Tag;
    LayerMask m_surfaceMask = LayerMask::Of(0);
    bool m_registerTriggers = true;
    std::vector<FootstepsVariation> m_groundFootsteps;
    FootstepsVariation m_waterFootsteps;
    bool m_isInWater = false;
};

}
