#pragma once

#include <optional>
#include <span>

#include "engine/ai/NavigationPath.h"
#include "engine/base/Name.h"

namespace Engine {

class PatrolRoute;

/// Questions about the active navigation meshes. A mesh answers when it carries all the tags asked for.
/// For an agent, AIRig::IsOnNavigationMesh passes its own tags and height offset.
namespace Navigation {

bool HasAnyMesh();
bool IsOnMesh(Vec3 point, float maxHeightOffset, std::span<const Name> tags = {});
/// The nearest walkable point within that distance along each axis.
std::optional<Vec3> NearestPoint(Vec3 point, float reach, std::span<const Name> tags = {});
/// Invalid when no mesh lies near both ends, or they are more than 350 m apart.
NavigationPath FindPath(Vec3 from, Vec3 to, std::span<const Name> tags = {});
/// Spreads the work that the first question near the point would have to do over the next frames.
void Prepare(Vec3 point, float radius);

/// The active route on an object of that name, or none.
PatrolRoute* FindPatrolRoute(Name name);

}

}
