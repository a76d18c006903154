/*
 * Collects a snapshot of the system, display, graphics driver and processor from SDL, uname,
 * OpenGL and two Linux system files. The helpers put a fixed text in place of one that cannot be
 * had, so that Query can go on without checking each source.
 */
#include "engine/platform/DeviceInfo.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/object/Runtime.h"

namespace Engine {
namespace {

constexpr const char* UNKNOWN = "Unknown";

std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    // The stream tests false when the file cannot be opened or is empty.
    return std::getline(file, line) ? line : UNKNOWN;
}

std::string GraphicsText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : UNKNOWN;
}

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL lists the locales by preference, so the first entry is the one wanted. The list is one
    // allocation, hence the single SDL_free.
    std::string language = locales && locales->language ? locales->language : UNKNOWN;
    SDL_free(locales);
    return language;
}

}

DeviceInfo DeviceInfo::Query() {
    utsname system{};
    uname(&system);
    float dpi = 0.0f;
    SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
    // The file gives kilohertz, so 3600000 ends up as 3600 MHz below. The placeholder text has no
    // digits and converts to 0.
    const int kilohertz = SDL_atoi(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());

    DeviceInfo device;
    device.platform = SDL_GetPlatform();
    // The unary plus turns the fixed-size arrays into pointers, so that they are formatted as
    // terminated strings.
    device.operatingSystem = fmt::format("{} {}", +system.sysname, +system.release);
    device.language = PreferredLanguage();
    device.type = Runtime::Options().touch ? "Handheld" : "Desktop";
    device.model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    device.dpi = int(dpi);
    device.graphicsName = GraphicsText(GL_RENDERER);
    device.graphicsVendor = GraphicsText(GL_VENDOR);
    device.graphicsApi = GraphicsText(GL_VERSION);
    device.shaderLevel = GraphicsText(GL_SHADING_LANGUAGE_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    device.processor = system.machine;
    device.processorCount = SDL_GetCPUCount();
    device.processorMegahertz = kilohertz / 1000;
    device.memoryMegabytes = SDL_GetSystemRAM();
    return device;
}

}
