#pragma once

#include <string>
#include <vector>

#include "engine/content/Assets.h"

namespace Engine {

/// The joints of a figure at rest, on which its clips are baked.
class Skeleton final : public Asset {
public:
    static void Describe(Type<Skeleton>& type);

    struct Joint {
        static void Describe(Type<Joint>& type);

        Name name;
        Name parent;
        /// Relative to the parent. Only sockets are turned.
        Vec3 position;
        Quat rotation;
        /// Carries an item; clips do not move it.
        bool socket = false;

        int parentIndex = -1;
        std::string path;
    };

    /// A tip bone with the two above it, which together can reach for a goal.
    struct Limb {
        static void Describe(Type<Limb>& type);

        Name name;
        Name tip;
        /// Where the elbow or knee points at rest.
        Vec3 bend;
        /// The middle of the directions that the limb can point in; it must never point the opposite way.
        Vec3 reach;
        /// How much the bone above the limb, such as a collar bone, follows it up and forward.
        float shrug = 0.0f;
        /// The share of the tip's twist that the middle bone takes over.
        float twist = 0.0f;
    };

    /// Parents come before their children.
    const std::vector<Joint>& Joints() const { return m_joints; }
    /// Both throw when there is none of that name.
    int IndexOf(Name joint) const;
    const Limb& GetLimb(Name limb) const;

private:
    void OnLoaded() override;

    std::vector<Joint> m_joints;
    std::vector<Limb> m_limbs;
};

}
