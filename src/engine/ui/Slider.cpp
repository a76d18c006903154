/*
 * Keeps a number within two bounds and mirrors it in the anchors of the fill and the handle. A
 * press or drag turns the pointer into a share of the range's width; that share, the bound setters
 * and calls from code all end in SetValue(), the one place that clamps, stores, shows and reports.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("value", &Slider::m_value);
    type.Field("minValue", &Slider::m_minValue);
    type.Field("maxValue", &Slider::m_maxValue);
    type.Field("wholeNumbers", &Slider::m_wholeNumbers);
    type.Field("fill", &Slider::m_fill);
    type.Field("handle", &Slider::m_handle);
    type.Field("onValueChanged", &Slider::ValueChanged);
    type.Message("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // NaN differs even from itself, so if it were stored, setting it again would count as a
    // change.
    value = std::isnan(value) ? m_minValue : Clamp(value, m_minValue, m_maxValue);
    if (m_wholeNumbers) value = std::round(value);
    const bool changed = std::exchange(m_value, value) != value;
    // Needed even for an unchanged value, because a moved bound shifts its share: 5 stands at 0.5
    // in 0..10, but at 0.25 in 0..20.
    ShowValue();
    if (changed) ValueChanged(value);
}

void Slider::SetMinValue(float min) {
    m_minValue = min;
    SetValue(m_value);
}

void Slider::SetMaxValue(float max) {
    m_maxValue = max;
    SetValue(m_value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!AcceptsInput()) return;
    const RectTransform& range = m_handle ? *m_handle->Owner().Parent()->GetComponent<RectTransform>() : GetRect();
    const RectTransform::Placement placement = range.Place();
    SetNormalizedValue(InverseLerp(placement.rect.min.x, placement.rect.max.x, placement.ToLocal(pointer.position).x));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (m_fill) m_fill->SetAnchors({0.0f, m_fill->AnchorMin().y}, {share, m_fill->AnchorMax().y});
    if (m_handle) m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
}

}
