/*
 * Averages the frame rate over an interval and writes it, coloured by speed, into the text beside
 * it. It counts unscaled time, so slowed game time does not distort the figure.
 */
#include "game/ui/menus/FPSCounter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {
namespace {

Color ColorOf(float framesPerSecond) {
    if (framesPerSecond < 10.0f) return {1, 0, 0};
    return framesPerSecond < 30.0f ? Color{1, 1, 0} : Color{0, 1, 0};
}

}

void FPSCounter::Describe(Type<FPSCounter>& type) {
    type.Field("alignment", &FPSCounter::m_alignment);
    type.Field("alignmentPadding", &FPSCounter::m_alignmentPadding);
    type.Field("updateInterval", &FPSCounter::m_updateInterval);
    type.Field("showOnStart", &FPSCounter::m_showOnStart);
}

void FPSCounter::OnStart() {
    m_text = GetComponent<Text>();
    m_text->SetEnabled(m_showOnStart);
    m_timeLeft = m_updateInterval;
    UpdateAlignment();
}

void FPSCounter::UpdateAlignment() {
    // Indexed by FPSAlignment, so the two must keep the same order.
    static constexpr Vec2 ANCHORS[] = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {1, 0}, {0.5f, 0}};
    const Vec2 anchor = ANCHORS[int(m_alignment)];
    RectTransform& rect = *GetComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // The padding points inwards from the corner: 15 at the top right becomes (-15, -15).
    rect.SetAnchoredPosition(m_alignmentPadding * Vec2(anchor.x > 0 ? -1 : 1, anchor.y > 0 ? -1 : 1));
}

void FPSCounter::OnUpdate() {
    const float frameTime = TimeManager::UnscaledDeltaTime();
    // A frame without duration would divide by zero below.
    if (frameTime <= 0.0f) return;
    m_timeLeft -= frameTime;
    m_accumulatedFPS += 1.0f / frameTime;
    ++m_frames;
    if (m_timeLeft > 0.0f) return;

    // This is the mean of the frames' rates: frames of 0.01 and 0.04 seconds give (100 + 25) / 2 =
    // 62.5. Both totals restart at zero for the next interval.
    const float average = std::exchange(m_accumulatedFPS, 0.0f) / float(std::exchange(m_frames, 0));
    m_text->SetText(fmt::format("{:.2f} FPS", average));
    m_text->SetColor(ColorOf(average));
    m_timeLeft = m_updateInterval;
}

}
