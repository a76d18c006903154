#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"

namespace Engine {

/// Paints a lit, outlined picture of a mesh over a premultiplied image, looking along +Z at the mesh
/// turned by `rotation` and fitted to the image. Needs no graphics device.
void PaintPortrait(const MeshData& mesh, const Quat& rotation, Bitmap& image);

}
