#pragma once

#include "engine/avatar/AvatarParts.h"

namespace Engine {

/// What a figure is made of, copied out of the recipe's assets, so that it can be built on another thread.
struct FigureSource {
    struct Part {
        std::vector<Shape> shapes;
        Color tint;
    };

    std::vector<Part> parts;  ///< In the order in which they are added.
    std::vector<Morph> morphs;
    BodyShape shape;
    std::size_t boneCount = 0;
    std::vector<AvatarRace::Blend> blends;
};

/// Of a recipe that has a race; on the main thread.
FigureSource SourceOf(const FigureRecipe& recipe);

/// The skinned triangles of a figure, at rest and at neutral height. The source's build touches nothing else, so it may
/// run on any thread.
MeshData BuildFigureMesh(const FigureSource& source);
MeshData BuildFigureMesh(const FigureRecipe& recipe);

/// For each of the race's bones, the matrix from the figure's space to the bone's at rest.
std::vector<Mat4> BindPosesOf(const AvatarRace& race);

/// Equal for recipes that give the same mesh.
std::string FingerprintOf(const FigureRecipe& recipe);

}
