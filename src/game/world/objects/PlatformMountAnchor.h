#pragma once

#include "game/Common.h"

namespace Velmorian {

class PlayerController;

/// A box trigger in the water before a platform, facing it. It tells a swimmer when it is in place to climb out.
class PlatformMountAnchor final : public Component {
public:
    static void Describe(Type<PlatformMountAnchor>& type);

    /// The direction in which the climber faces.
    Vec3 GrabAngle() const { return Owner().Forward(); }
    /// The world point that the hands take hold of.
    Vec3 GrabEdge() const;

    /// The anchor ignores the player from the begin of a climb to its end.
    void OnMountBegin();
    void OnMountEnd();

private:
    /// The least and the most that the player's root may be below the anchor.
    using HeightRange = std::pair<float, float>;

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsInPlace(const PlayerController& player) const;

    Vec3 m_grabEdgeOffset;            ///< from the collider's centre
    float m_headingThreshold = 0.7f;  ///< the least dot product of the anchor's and the player's forward
    HeightRange m_desiredHeightOffsetForMale;
    HeightRange m_desiredHeightOffsetForFemale;

    bool m_isPlayerTouching = false;
    bool m_isPlayerReadyToMount = false;
};

}
