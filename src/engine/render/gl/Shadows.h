#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameBudget.h"

#include <optional>
#include <set>

namespace Engine {

class Actors;
class Scenery;

/// How near the camera something drawn lies: within reach of the lens, where faces may fade; within the actors' region
/// of the shadows; or beyond it. Only what may fade is drawn as at the lens.
enum class Closeness { AtLens, Near, Far };

/// The sun's shadows, in two maps. The scenery's covers the whole scene and is drawn only when the scenery or the sun
/// changes; the actors' is small, sharp, follows the camera and is drawn for every picture. Terrain casts none.
///
/// Both project along the sunlight onto the level plane, so their texels are squares of the ground.
///
/// Scenery that comes within the scenery's map is baked into it as the budget allows. When scenery goes, or comes from
/// beyond the map, a new map is baked beside the one in use, over as many pictures as it takes, and then replaces it.
/// An origin shift moves the maps with the world.
///
/// A lookup is most of what a shadowed pixel costs, so what lies beyond the actors' region looks up the scenery's map
/// alone, and with a sun too faint for its shadows to show neither map is drawn or looked up.
class Shadows {
public:
    /// Where actors get a shadow.
    static Bounds ActorRegion(const View& view);
    static bool SunCasts(const ViewBlock& block);
    /// The options of the lit surface program for what lies so near: both maps are looked up within the actors' region
    /// and only the scenery's beyond, and faces fade (see FADES_NEAR) only in what is drawn as at the lens.
    /// Those for the lens, with the same sun, and those for the actors' region may stand in for any other (see
    /// Device::Use): they only look up more than is needed.
    static Name SurfaceOptions(Closeness closeness, bool sunCasts);
    static Name TerrainOptions(Closeness closeness, bool sunCasts);

    /// Brings both maps up to date, binds them, and fills in the block's two matrices.
    void Draw(Device& device, const View& view, const Scenery& scenery, Actors& actors, ViewBlock& block,
              FrameBudget& budget);

private:
    /// The scenery's shadow as baked in the frame of the world at an origin shift.
    struct SceneryMap {
        GpuTarget target;
        Vec3 shift;
        Bounds covered;  ///< Along the sunlight, in that frame.
        Mat4 toMap;
        int clearedRows = 0;
        std::set<int> baked;       ///< The scenery's blocks that are in it, or on their way.
        std::vector<int> waiting;  ///< Those still to draw.
        int nextChunk = 0;         ///< Of the first that waits.

        Mat4 ToMapNow() const;
    };

    static SceneryMap Plan(const Scenery& scenery, Vec3 toSun);
    void Follow(const Scenery& scenery, Vec3 toSun);
    /// True once nothing waits.
    static bool Bake(Device& device, const Scenery& scenery, SceneryMap& map, FrameBudget& budget);

    SceneryMap m_sceneryMap;
    std::optional<SceneryMap> m_nextSceneryMap;
    /// The target of the map replaced last, kept for the next, as making one costs a frame more than baking into it.
    GpuTarget m_spareTarget;
    GpuTarget m_actorMap;
    int m_seenRevision = -1;
    std::optional<Vec3> m_bakedSun;
};

}
