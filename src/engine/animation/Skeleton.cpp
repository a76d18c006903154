/*
 * Holds the rest joints and limbs of a figure and looks them up by name, where the first match
 * wins. OnLoaded links each joint to its parent, builds its path from the root and rejects data
 * that the posing code could not walk.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Skeleton::Describe(Type<Skeleton>& type) {
    type.Field("joints", &Skeleton::m_joints);
    type.Field("limbs", &Skeleton::m_limbs);
}

void Skeleton::Joint::Describe(Type<Joint>& type) {
    type.Field("name", &Joint::name);
    type.Field("parent", &Joint::parent);
    type.Field("position", &Joint::position);
    type.Field("rotation", &Joint::rotation);
    type.Field("socket", &Joint::socket);
}

void Skeleton::Limb::Describe(Type<Limb>& type) {
    type.Field("name", &Limb::name);
    type.Field("tip", &Limb::tip);
    type.Field("bend", &Limb::bend);
    type.Field("reach", &Limb::reach);
    type.Field("shrug", &Limb::shrug);
    type.Field("twist", &Limb::twist);
}

int Skeleton::IndexOf(Name joint) const {
    const auto found = std::ranges::find(m_joints, joint, &Joint::name);
    if (found == m_joints.end()) throw std::runtime_error("the skeleton has no joint \"" + joint.String() + '"');
    return static_cast<int>(found - m_joints.begin());
}

const Skeleton::Limb& Skeleton::GetLimb(Name limb) const {
    const auto found = std::ranges::find(m_limbs, limb, &Limb::name);
    if (found == m_limbs.end()) throw std::runtime_error("the skeleton has no limb \"" + limb.String() + '"');
    return *found;
}

void Skeleton::OnLoaded() {
    for (Joint& joint : m_joints) {
        if (!joint.parent.IsEmpty()) {
            joint.parentIndex = IndexOf(joint.parent);
            const std::string& parentPath = m_joints[joint.parentIndex].path;
            // Paths are filled in list order, so an empty one means that the parent has not been
            // visited yet. Children extend their parent's finished path, as in "a", "a/b",
            // "a/b/c".
            if (parentPath.empty()) throw std::runtime_error(joint.name.String() + " comes before its parent");
            joint.path = parentPath + '/';
        }
        joint.path += joint.name.Text();
    }
    // Three slashes mean three joints above: the two bones of the limb and the base that
    // SkeletonPoser turns with them. "a/b/c/d" just passes.
    for (const Limb& limb : m_limbs)
        if (std::ranges::count(m_joints[IndexOf(limb.tip)].path, '/') < 3)
            throw std::runtime_error("the tip of " + limb.name.String() + " needs three joints above it");
}

}
