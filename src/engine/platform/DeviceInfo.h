#pragma once

#include <string>

namespace Engine {

/// What the machine says about itself, for bug reports. A text that it keeps to itself is "Unknown", a number 0.
struct DeviceInfo {
    /// The graphics are only known while a context is current.
    static DeviceInfo Query();

    std::string platform;
    std::string operatingSystem;
    std::string language;
    std::string type;  ///< "Handheld" or "Desktop".
    std::string model;
    int dpi = 0;

    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsApi;
    std::string shaderLevel;
    int graphicsMegabytes = 0;  ///< OpenGL ES has no way to ask.
    int maxTextureSize = 0;

    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
};

}
