#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The templates that a streamed world's tiles spawn and that take long to make, such as the dragon with its clips.
/// Naming them here has them made with the world, behind its loading screen, and not on the frame that a tile arrives.
class StreamingTemplates final : public Component {
public:
    static void Describe(Type<StreamingTemplates>& type) { type.Field("templates", &StreamingTemplates::m_templates); }

private:
    std::vector<Ref<GameObject>> m_templates;
};

}
