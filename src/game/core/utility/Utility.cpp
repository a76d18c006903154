/*
 * Implements stateless helpers that mostly stand alone. The two waits differ only in the clock
 * they hand to WaitOnClock, and both ways to crash end in the same request to quit.
 */
#include "game/core/utility/Utility.h"

#include "engine/object/Runtime.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Bytes.h"
#include "engine/storage/DateTime.h"

#include <charconv>

namespace Velmorian {
namespace {

// Looks at the clock once a frame, so the wait ends on the first frame at or past the end time. A
// wait of 1 second from 10.0, with frames at 10.98 and 11.01, ends at 11.01.
Routine WaitOnClock(float (*now)(), float seconds) {
    const float end = now() + seconds;
    while (now() < end) co_await NextFrame();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In blank text nothing is found, and the min turns npos into the full length, so all of it is
    // removed. On the empty rest the next search gives npos, and npos + 1 wraps to 0, which yields
    // an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

}

AttackDirection Utility::FindAttackDirection(const GameObject& attacker, const GameObject& defender) {
    // This is the cosine of the angle between the defender's facing and the direction to the
    // attacker: 0.5 is 60 degrees and -0.5 is 120. An attacker straight to the side gives 0, which
    // is Flank.
    const float ahead = Dot(Normalized(attacker.Position() - defender.Position()), defender.Forward());
    return ahead >= 0.5f ? AttackDirection::Front : ahead <= -0.5f ? AttackDirection::Back : AttackDirection::Flank;
}

std::string Utility::PrintSystemInfo() {
    const DeviceInfo device = DeviceInfo::Query();
    return fmt::format("Platform: {}\nOperating System: {}\nLanguage: {}\n", device.platform, device.operatingSystem,
                       device.language) +
           fmt::format("Screen: {}x{}; DPI: {}; Target: {}FPS\n\n", Screen::Width(), Screen::Height(), device.dpi,
                       Screen::FrameCap()) +
           fmt::format("Device Type: {}\nDevice Model: {}\n\n", device.type, device.model) +
           fmt::format("Graphics Device Name: {}\nGraphics Device Vendor: {}\n", device.graphicsName,
                       device.graphicsVendor) +
           fmt::format("Graphics API: {}\nGraphich Memory: {}\n", device.graphicsApi, device.graphicsMegabytes) +
           fmt::format("Shader Level: {}\nMax Texture Size: {}\n\n", device.shaderLevel, device.maxTextureSize) +
           fmt::format("Processor Type: {}\nProcessor Count: {}\n", device.processor, device.processorCount) +
           fmt::format("Processor Frequency: {}\n\nSystem Memory: {}\n\n", device.processorMegahertz,
                       device.memoryMegabytes);
}

std::string Utility::GetUniqueID() {
    return NewUniqueId();
}

void Utility::LogBadEnumText(std::string_view value, const std::type_info& type) {
    Log::Error("Cannot cast string '{0}' to {1}.", value, Detail::TypeEntry(type).name);
}

Routine Utility::WaitForSeconds(float seconds) {
    return WaitOnClock(Time::Now, seconds);
}

Routine Utility::WaitForSecondsUnscaled(float seconds) {
    return WaitOnClock(Time::UnscaledNow, seconds);
}

std::vector<std::uint8_t> Utility::StringToByteArray(std::string_view text) {
    return EncodeUtf16(text);
}

std::string Utility::ByteArrayToString(std::span<const std::uint8_t> bytes) {
    return DecodeUtf16(bytes);
}

int Utility::ParseInt(std::string_view text, int defValue) {
    text = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so one plus is removed. Without the second
    // test "+-5" would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets the error, and in "12a" the parse stops before the end of
    // the text. Both give the default.
    return error == std::errc() && end == text.data() + text.size() ? value : defValue;
}

void Utility::CrashProgram() {
    Runtime::Quit(EXIT_FAILURE);
}

void Utility::CrashProgram(std::string_view message, const Object* context) {
    Log::Error(context, "{}", message);
    CrashProgram();
}

}
