#pragma once

#include "game/Common.h"

namespace Engine {
class Image;
}

namespace Velmorian {

class Buff;

/// One buff on the HUD, with a layer that shows how much of it is left. It is active only while it has a buff.
class BuffIcon final : public Component {
public:
    static void Describe(Type<BuffIcon>& type);

    void Initialize(std::shared_ptr<const Buff> buff);
    void Cleanup();

private:
    void OnUpdate() override;

    Ref<Image> m_icon;
    Ref<Image> m_cooldownLayer;

    std::shared_ptr<const Buff> m_buff;
};

}
