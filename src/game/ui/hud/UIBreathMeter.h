#pragma once

#include "engine/ui/Image.h"
#include "game/Common.h"

namespace Velmorian {

/// The air that a diver has left; the player's breath control drives it.
class UIBreathMeter final : public Component {
public:
    static void Describe(Type<UIBreathMeter>& type) { type.Field("breathBar", &UIBreathMeter::m_breathBar); }

    /// 0 empty, 1 full.
    void SetFillAmount(float fillAmount) { m_breathBar->SetFillAmount(fillAmount); }
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    Ref<Image> m_breathBar;
};

}
