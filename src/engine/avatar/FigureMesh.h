#pragma once

#include "engine/avatar/AvatarParts.h"

namespace Engine {

/// The skinned triangles of a recipe that has a race, at rest and at neutral height.
MeshData BuildFigureMesh(const FigureRecipe& recipe);

/// For each of the race's bones, the matrix from the figure's space to the bone's at rest.
std::vector<Mat4> BindPosesOf(const AvatarRace& race);

/// Equal for recipes that give the same mesh.
std::string FingerprintOf(const FigureRecipe& recipe);

}
