#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Velmorian {

/// Frames the hero of the creation screen: the whole figure, or the face at whatever height it is.
class CharacterPreviewCamera final : public Component {
public:
    /// Objects that mark camera poses.
    struct PreviewSet {
        static void Describe(Type<PreviewSet>& type);

        Ref<GameObject> far;
        Ref<GameObject> close;      ///< the face of the tallest figure
        Ref<GameObject> veryClose;  ///< the face of the shortest
    };

    static void Describe(Type<CharacterPreviewCamera>& type);

    /// `heightPercent` is 0..1.
    void SetPreview(PlayerGender gender, bool fullBodyPreview, float heightPercent);

private:
    PreviewSet m_malePreview;
    PreviewSet m_femalePreview;
};

}
