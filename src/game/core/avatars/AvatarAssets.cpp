/*
 * Names the fields of the figure assets and of the structs inside them for the type system. Each
 * name is a string beside a member pointer, so renaming a member leaves the string as it was, and
 * a new member stays undescribed until it gets a line here.
 */
#include "game/core/avatars/AvatarAssets.h"

#include "engine/animation/AnimatorController.h"

namespace Velmorian {

void AvatarOverlay::Describe(Type<AvatarOverlay>& type) {
    type.Field("name", &AvatarOverlay::name);
    type.Field("overlayAsset", &AvatarOverlay::overlayAsset);
    type.Field("overlayType", &AvatarOverlay::overlayType);
    type.Field("color", &AvatarOverlay::color);
}

void AvatarSlot::Describe(Type<AvatarSlot>& type) {
    type.Field("slotAsset", &AvatarSlot::slotAsset);
    type.Field("inheritOverlaysFrom", &AvatarSlot::inheritOverlaysFrom);
    type.Field("overlays", &AvatarSlot::overlays);
    type.Field("dependencies", &AvatarSlot::dependencies);
}

void AvatarHair::Describe(Type<AvatarHair>& type) {
    type.Field("name", &AvatarHair::name);
    type.Field("hairSlot", &AvatarHair::hairSlot);
    type.Field("stubbleSlot", &AvatarHair::stubbleSlot);
    type.Field("hairOverlay", &AvatarHair::hairOverlay);
    type.Field("stubbleOverlay", &AvatarHair::stubbleOverlay);
}

void AvatarDNA::Describe(Type<AvatarDNA>& type) {
    type.Field("humanoidDNA", &AvatarDNA::humanoidDNA);
}

void AvatarTemplate::Describe(Type<AvatarTemplate>& type) {
    type.Field("race", &AvatarTemplate::race);
    type.Field("dna", &AvatarTemplate::dna);
    type.Field("skin", &AvatarTemplate::skin);
    type.Field("head", &AvatarTemplate::head);
    type.Field("eyes", &AvatarTemplate::eyes);
    type.Field("eyebrows", &AvatarTemplate::eyebrows);
    type.Field("innerMouth", &AvatarTemplate::innerMouth);
    type.Field("faceMarking", &AvatarTemplate::faceMarking);
    type.Field("torso", &AvatarTemplate::torso);
    type.Field("hands", &AvatarTemplate::hands);
    type.Field("legs", &AvatarTemplate::legs);
    type.Field("feet", &AvatarTemplate::feet);
    type.Field("underwear", &AvatarTemplate::underwear);
}

// All the fields come from AvatarDesign. DescribeDesign is a template over the deriving class, so
// another kind of design can name the same fields without repeating the list.
void AvatarRecipe::Describe(Type<AvatarRecipe>& type) {
    DescribeDesign(type);
}

}
