#pragma once

namespace Engine {

/// Has large blocks, such as the vertices of a scene's merged scenery or a texture's pixels, come from the system and
/// go back to it as soon as they are freed. Otherwise the C library raises its threshold for that after the first such
/// block is freed, keeps the next ones in a heap that it cannot give back, and what a scene gave the GPU stays with the
/// process long after the scene has gone. Harmless to call again.
void ReturnLargeBlocksWhenFreed();

}
