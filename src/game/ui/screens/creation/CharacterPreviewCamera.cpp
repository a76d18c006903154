/*
 * Moves its owner, the preview camera, to a pose blended between two marker objects, which are
 * picked by gender and view.
 */
#include "game/ui/screens/creation/CharacterPreviewCamera.h"

namespace Velmorian {

void CharacterPreviewCamera::PreviewSet::Describe(Type<PreviewSet>& type) {
    type.Field("far", &PreviewSet::far);
    type.Field("close", &PreviewSet::close);
    type.Field("veryClose", &PreviewSet::veryClose);
}

void CharacterPreviewCamera::Describe(Type<CharacterPreviewCamera>& type) {
    type.Field("malePreview", &CharacterPreviewCamera::m_malePreview);
    type.Field("femalePreview", &CharacterPreviewCamera::m_femalePreview);
}

void CharacterPreviewCamera::SetPreview(PlayerGender gender, bool fullBodyPreview, float heightPercent) {
    const PreviewSet& set = gender == PlayerGender::Female ? m_femalePreview : m_malePreview;
    // Low is the pose at height 0, high the pose at 1. The whole figure uses one marker for both,
    // so height changes nothing there; in the face view 0.25 gives a quarter of the way to close.
    const GameObject& low = fullBodyPreview ? *set.far : *set.veryClose;
    const GameObject& high = fullBodyPreview ? *set.far : *set.close;
    Owner().SetPositionAndRotation(Lerp(low.Position(), high.Position(), heightPercent),
                                   Lerp(low.Rotation(), high.Rotation(), heightPercent));
}

}
