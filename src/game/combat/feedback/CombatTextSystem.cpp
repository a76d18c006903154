/*
 * Shows floating combat numbers that rise, drift and fade, and reuses their objects.
 * CreateCombatText forwards to the scene's instance, where Show first pushes neighbouring numbers
 * up and then fills a free entry of m_numbers. From then on OnLateUpdate ages each active entry
 * and has Place work out its position, size and colour afresh from the stored start. An entry
 * whose object is inactive is free, so the active state doubles as the pool's bookkeeping.
 */
#include "game/combat/feedback/CombatTextSystem.h"

#include "engine/object/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/time/TimeManager.h"

#include <algorithm>

namespace Velmorian {

namespace {

/// Numbers that follow each other take these sides in turn.
constexpr float DRIFTS[] = {0.3f, -0.35f, 0.1f, -0.15f};
/// A number needs this many metres beside it, and this many seconds to rise out of the way of the next.
constexpr float ELBOW_ROOM = 1.3f;
constexpr float CLEARING_TIME = 0.4f;
constexpr float LINE_HEIGHT = 0.36f;
constexpr float CRITICAL_SIZE = 1.5f;
/// A number has its authored size at this distance from the camera, and shrinks less than the world beyond it.
constexpr float READING_DISTANCE = 6.0f;

}

void CombatTextSystem::Describe(Type<CombatTextSystem>& type) {
    type.Field("textPrefab", &CombatTextSystem::m_textPrefab);
    type.Field("damageColor", &CombatTextSystem::m_damageColor);
    type.Field("criticalColor", &CombatTextSystem::m_criticalColor);
    type.Field("healingColor", &CombatTextSystem::m_healingColor);
    type.Field("playerDamageColor", &CombatTextSystem::m_playerDamageColor);
    type.Field("height", &CombatTextSystem::m_height);
    type.Field("lifetime", &CombatTextSystem::m_lifetime);
}

void CombatTextSystem::OnCreate() {
    ClaimInstance();
    // Starts are world positions kept outside the scene's objects, so they have to be moved along
    // when the origin shifts.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) {
        for (Number& number : m_numbers) number.start += offset;
    });
}

void CombatTextSystem::CreateCombatText(const Text& text) {
    if (Exists()) Instance()->Show(text);
}

void CombatTextSystem::OnLateUpdate() {
    for (Number& number : m_numbers) {
        if (!number.object->IsActiveSelf()) continue;
        number.age += TimeManager::DeltaTime();
        // Also protects the division in Place, which is reached only while age is below the
        // lifetime. Without a camera on screen a number still ages, but stays where it was.
        if (number.age >= m_lifetime)
            number.object->SetActive(false);
        else if (const Camera* camera = Camera::OnScreen())
            Place(number, camera->Owner());
    }
}

void CombatTextSystem::Show(const Text& text) {
    // Raised ahead of the prefab check, so listeners hear of the hit even where no number can be
    // drawn.
    Shown(text);
    if (!m_textPrefab) return;
    const Vec3 start = text.position + UP * m_height;
    const float size = text.isCritical ? CRITICAL_SIZE : 1.0f;
    // Must run before the new object is activated, or the new number would count as its own
    // neighbour and be pushed up.
    MakeRoom(start, size);

    Number& number = TakeNumber();
    number.start = start;
    number.lift = 0.0f;
    number.drift = DRIFTS[m_shownCount++ % std::size(DRIFTS)];
    number.size = size;
    number.color = ColorOf(text);
    number.age = 0.0f;
    number.object->SetActive(true);
    number.object->GetComponent<TextMesh>()->SetText(
        fmt::format("{}{}{}", text.isHealing ? "+" : "", text.amount, text.isCritical ? "!" : ""));
}

void CombatTextSystem::MakeRoom(Vec3 start, float size) {
    const Camera* camera = Camera::OnScreen();
    if (!camera) return;
    // Only the sideways gap as the camera sees it counts; depth and height are ignored.
    const auto isAbove = [&](const Number& number) {
        return number.object->IsActiveSelf() &&
               std::abs(Dot(number.start - start, camera->Owner().Right())) < ELBOW_ROOM;
    };
    float lift = 0.0f;
    for (const Number& number : m_numbers) {
        if (!isAbove(number) || number.age >= CLEARING_TIME) continue;
        // Takes the largest need among the young numbers. Two of size 1 need 0.36; a critical one
        // beside a normal one needs 0.5 * 2.5 * 0.36 = 0.45. What a number has already been lifted
        // is taken off.
        lift = std::max(lift, 0.5f * (size + number.size) * LINE_HEIGHT - number.lift);
    }
    // All neighbours, older ones included, rise by the same amount and so keep their spacing:
    // lifts of 0 and 0.36 become 0.36 and 0.72.
    for (Number& number : m_numbers)
        if (isAbove(number)) number.lift += lift;
}

CombatTextSystem::Number& CombatTextSystem::TakeNumber() {
    const auto free =
        std::ranges::find_if(m_numbers, [](const Number& number) { return !number.object->IsActiveSelf(); });
    // The list grows to the largest count shown at once. Growing may move the entries, so the
    // returned reference holds only until the next call.
    return free != m_numbers.end() ? *free : m_numbers.emplace_back(Number{Instantiate(*m_textPrefab, &Owner())});
}

// The order ranks the flags: a critical hit on the player gets the player's colour, and shows as
// critical only by its size and "!".
Color CombatTextSystem::ColorOf(const Text& text) const {
    if (text.isHealing) return m_healingColor;
    if (text.isPlayerDamage) return m_playerDamageColor;
    return text.isCritical ? m_criticalColor : m_damageColor;
}

void CombatTextSystem::Place(const Number& number, const GameObject& camera) const {
    const float progress = number.age / m_lifetime;
    // Fast at first, then slowing: halfway through its life a number has covered 0.875 of its way.
    const float travel = 1.0f - std::pow(1.0f - progress, 3.0f);
    // Shrinks from 1.6 to normal size within the first seventh of the lifetime, and relies on Lerp
    // to stop there.
    const float pop = Lerp(1.6f, 1.0f, progress * 7.0f);
    // At 12 metres this gives 1.68, and its root, 1.30, scales the text. The number then looks
    // about 0.65 times its authored size, where the world looks half as large.
    const float scale = std::pow(Distance(number.start, camera.Position()) / READING_DISTANCE, 0.75f);

    const float textScale = std::sqrt(scale);
    const Vec3 flight = UP * travel + camera.Right() * (number.drift * Lerp(0.6f, 1.0f, travel));
    number.object->SetPosition(number.start + flight * (0.6f * scale) + UP * (number.lift * textScale));
    number.object->SetLocalScale(Vec3(number.size * pop * textScale));
    // Opaque up to 65 percent of the lifetime, then fading to nothing at the end; at 82.5 percent
    // alpha is 0.5.
    number.object->GetComponent<TextMesh>()->SetColor(number.color.WithAlpha(InverseLerp(1.0f, 0.65f, progress)));
}

}
