#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameBudget.h"

#include <optional>
#include <set>

namespace Engine {

class Actors;
class Scenery;

/// Which of the sun's shadow maps a face looks up: none; the scenery's at its nearest texel, as beyond the actors'
/// region; the scenery's, filtered; or the actors' too.
enum class Lookups { None, Distant, Scenery, SceneryAndActors };

/// Where the actors' shadows may fall in one picture: for each caster, its bounds swept down along the sunlight. Only
/// what meets one of these looks up the actors' map, which everywhere else would only say that the sun shines.
class ActorShade {
public:
    void Clear() { m_boxes.clear(); }
    void Cast(const Bounds& caster, Vec3 toSun);
    bool Meets(const Bounds& bounds) const;
    /// The lookups of what lies so in the actors' region with a casting sun.
    Lookups For(const Bounds& bounds) const { return Meets(bounds) ? Lookups::SceneryAndActors : Lookups::Scenery; }

private:
    std::vector<Bounds> m_boxes;
};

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
    /// Where actors cast a shadow. Only what meets it is drawn as near the camera, where faces may fade.
    static Bounds ActorRegion(const View& view);
    static bool SunCasts(const ViewBlock& block);
    /// The options of the lit surface program with these lookups, with faces that fade near the lens (see FADES_NEAR)
    /// or not. Those that fade and look up both maps may stand in for any other (see Device::Use), and for the terrain
    /// those that look up both: they only look up more than is needed.
    static Name SurfaceOptions(bool fades, Lookups lookups);
    static Name TerrainOptions(Lookups lookups);
    /// For faces of a few pixels, which look up their shadows at their corners (see SUN_PER_VERTEX).
    static Name SmallFaceOptions(Lookups lookups);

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
    /// Binds the scenery's map once more, to be looked up at the nearest texel (see Lookups::Distant).
    GlName m_nearestTexel;
    int m_seenRevision = -1;
    std::optional<Vec3> m_bakedSun;
};

}
