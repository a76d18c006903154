#pragma once

#include "engine/avatar/AvatarParts.h"
#include "game/Common.h"

#include <optional>

// The game's description of a human figure.

namespace Engine {
class AnimatorController;
}

namespace Velmorian {

/// A layer of paint or detail, with its tint.
struct AvatarOverlay {
    enum class OverlayType {
        Texture,  ///< Shown in its own colours.
        Color,    ///< Tinted with `color`.
    };

    static void Describe(Type<AvatarOverlay>& type);

    std::string name;
    Ref<OverlayAsset> overlayAsset;  ///< Without one the overlay adds nothing.
    OverlayType overlayType = OverlayType::Texture;
    Color color;

    /// The path by which a save can name the asset; empty when it has none.
    std::string ResourcePath() const { return overlayAsset ? overlayAsset->Path() : ""; }
    bool IsResource() const { return !ResourcePath().empty(); }
};

/// A part of a figure, with what is laid over it.
class AvatarSlot final : public Asset {
public:
    static void Describe(Type<AvatarSlot>& type);

    Ref<SlotAsset> slotAsset;             ///< Without one the slot only adds its overlays to its source's.
    Ref<AvatarSlot> inheritOverlaysFrom;  ///< The source, whose list of overlays this slot shares and extends.
    std::vector<AvatarOverlay> overlays;
    std::vector<Ref<AvatarSlot>> dependencies;  ///< Always added along with it.

    const std::string& ResourcePath() const { return Path(); }
    bool IsResource() const { return !Path().empty(); }
};

/// A head of hair or a beard. An overlay that is given replaces those of its slot.
struct AvatarHair {
    static void Describe(Type<AvatarHair>& type);

    std::string name;
    Ref<AvatarSlot> hairSlot;
    Ref<AvatarSlot> stubbleSlot;  ///< What still shows under a helmet.
    std::optional<AvatarOverlay> hairOverlay;
    std::optional<AvatarOverlay> stubbleOverlay;
};

class AvatarDNA final : public Asset {
public:
    static void Describe(Type<AvatarDNA>& type);

    BodyShape humanoidDNA;
};

/// The bare body of one race and gender.
class AvatarTemplate final : public Asset {
public:
    static void Describe(Type<AvatarTemplate>& type);

    Ref<AvatarRace> race;
    Ref<AvatarDNA> dna;
    Ref<AvatarSlot> skin;  ///< Only holds the overlays that the body's parts share.
    Ref<AvatarSlot> head;
    Ref<AvatarSlot> eyes;
    Ref<AvatarSlot> eyebrows;
    Ref<AvatarSlot> innerMouth;
    Ref<AvatarSlot> faceMarking;
    Ref<AvatarSlot> torso;
    Ref<AvatarSlot> hands;
    Ref<AvatarSlot> legs;
    Ref<AvatarSlot> feet;
    Ref<AvatarSlot> underwear;
};

/// What sets one person apart from the template. An overlay that is given replaces the template's.
struct AvatarLooks {
    std::optional<AvatarOverlay> bodyType;
    std::optional<AvatarOverlay> faceType;
    std::optional<AvatarOverlay> eyebrows;
    std::optional<AvatarOverlay> faceMarkings;
    AvatarHair hair;
    AvatarHair beard;
    BodyShape humanoidDNA;
};

/// What a figure wears. The first four take the place of the template's bare parts.
struct AvatarOutfit {
    Ref<const AvatarSlot> torso;
    Ref<const AvatarSlot> hands;
    Ref<const AvatarSlot> legs;
    Ref<const AvatarSlot> feet;
    Ref<const AvatarSlot> helmet;
    Ref<const AvatarSlot> shoulders;
    std::vector<Ref<const AvatarSlot>> accessories;
};

/// All of one figure.
struct AvatarDesign : AvatarLooks, AvatarOutfit {
    Ref<GameObject> modelTemplate;  ///< Without one the figure stands on an empty object.
    Ref<AnimatorController> animatorController;
    Ref<AvatarTemplate> avatarTemplate;

protected:
    template <class T>
    static void DescribeDesign(Type<T>& type) {
        type.Field("modelTemplate", &T::modelTemplate);
        type.Field("animatorController", &T::animatorController);
        type.Field("avatarTemplate", &T::avatarTemplate);
        type.Field("torso", &T::torso);
        type.Field("hands", &T::hands);
        type.Field("legs", &T::legs);
        type.Field("feet", &T::feet);
        type.Field("helmet", &T::helmet);
        type.Field("shoulders", &T::shoulders);
        type.Field("accessories", &T::accessories);
        type.Field("bodyType", &T::bodyType);
        type.Field("faceType", &T::faceType);
        type.Field("eyebrows", &T::eyebrows);
        type.Field("faceMarkings", &T::faceMarkings);
        type.Field("hair", &T::hair);
        type.Field("beard", &T::beard);
        type.Field("humanoidDNA", &T::humanoidDNA);
    }
};

/// A finished non-player figure.
class AvatarRecipe final : public Asset, public AvatarDesign {
public:
    static void Describe(Type<AvatarRecipe>& type);
};

}
