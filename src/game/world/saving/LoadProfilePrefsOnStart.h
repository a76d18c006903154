#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Only tells old content that settings are now applied by the components of SettingAppliers.h.
class LoadProfilePrefsOnStart final : public Component {
    void OnCreate() override { Log::Error(this, "The component LoadProfilePrefsOnStart is no longer supported."); }
};

}
