#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A horizontal slider. It moves the anchors of its fill and handle; the handle's parent is the range that it travels.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// "onValueChanged": at once on every real change, also from code and while hidden.
    WiredEvent<float> ValueChanged;

    float GetValue() const { return m_value; }
    /// Clamped to the bounds, and rounded in whole-number mode.
    void SetValue(float value);
    /// 0..1; 0 when the bounds coincide.
    float NormalizedValue() const { return InverseLerp(m_minValue, m_maxValue, m_value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(m_minValue, m_maxValue, share)); }

    // Each of these setters clamps the value again.
    float MinValue() const { return m_minValue; }
    void SetMinValue(float min);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float max);

    void OnPointerDown(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float m_value = 0.0f;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
};

}
