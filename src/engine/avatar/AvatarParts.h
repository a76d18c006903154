#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Shape.h"

namespace Engine {

class Avatar;
class Material;
struct SlotData;

/// The nine values that shape a figure, each 0..1 with 0.5 neutral. In content: { waist = 0.3, jawSize = 0.8 }.
struct BodyShape {
    enum class Trait {
        BreastSize,
        UpperWeight,
        LowerWeight,
        Waist,
        NoseSize,
        NoseInclination,
        JawSize,
        MouthSize,
        Height
    };
    static constexpr int COUNT = 9;

    static BodyShape FromContent(const Reader& reader);

    float& operator[](Trait trait) { return values[static_cast<int>(trait)]; }
    float operator[](Trait trait) const { return values[static_cast<int>(trait)]; }

    std::array<float, COUNT> values{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
};

/// Pushes whatever lies within an ellipsoid of the figure at rest, fully at its centre and not at all at its rim.
/// Skin and armour bend alike, so one model fits every body.
struct Morph {
    static void Describe(Type<Morph>& type);

    /// Where the morph takes the point for that body.
    Vec3 Displacement(Vec3 point, const BodyShape& shape) const;

    std::optional<BodyShape::Trait> trait;  ///< Runs the morph from -1 at 0 to +1 at 1; without one it is always +1.
    Vec3 center;
    Vec3 reach{0.1f};
    Vec3 grow;  ///< Along each axis, as a share of the distance from the centre.
    Vec3 move;
    bool mirror = false;  ///< Also on the other side of x = 0.
};

/// A skeleton and the way that a body on it is shaped.
class AvatarRace final : public Asset {
public:
    /// A share between two bones, for the rings at a joint.
    struct Blend {
        static void Describe(Type<Blend>& type);

        int from = 0;
        int to = 0;
        float share = 0.5f;
    };

    static void Describe(Type<AvatarRace>& type);

    Ref<GameObject> skeleton;        ///< The top bone in its rest pose; made for a model that brings none.
    std::vector<std::string> bones;  ///< The shapes' bone numbers count through these, and on through the blends.
    std::vector<Blend> blends;
    std::string rootBone;
    std::vector<Morph> morphs;
    float heightRange = 0.05f;  ///< How far the height trait scales the figure either way.
};

/// A part of a figure: a head, a coat, a head of hair.
class SlotAsset final : public Asset {
public:
    static void Describe(Type<SlotAsset>& type);

    /// Raised in each build that uses the slot, with the material that it is drawn in.
    Event<Avatar&, const SlotData&, Material&> Placed;

    std::vector<Shape> shapes;   ///< In their own colours.
    std::vector<Shape> painted;  ///< Multiplied by the paint of the slot's overlays.
};

/// What is laid over a slot. All its colours are multiplied by the tint that it is used with.
class OverlayAsset final : public Asset {
public:
    static void Describe(Type<OverlayAsset>& type);

    std::optional<Color> paint;  ///< Covers the paint of earlier overlays.
    std::vector<Shape> shapes;   ///< Added once, however many slots share the overlay's list.
    std::vector<Morph> morphs;
};

struct OverlayData {
    Ref<OverlayAsset> asset;
    Color color;
};

using OverlayList = std::vector<OverlayData>;

struct SlotData {
    Ref<SlotAsset> asset;
    std::shared_ptr<OverlayList> overlays;  ///< May be shared with other slots, and appended to until the build.
};

/// All that a figure is built from.
struct FigureRecipe {
    Ref<AvatarRace> race;
    std::shared_ptr<BodyShape> shape;  ///< Read at each build; none is neutral.
    std::vector<SlotData> slots;
};

}
