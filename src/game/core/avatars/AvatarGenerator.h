#pragma once

#include "game/Common.h"

namespace Engine {
class Avatar;
class FigureGenerator;
}

namespace Velmorian {

struct AvatarDesign;

/// Shows a figure as its child "avatar".
class AvatarGenerator : public Component {
public:
    /// After the first build, which takes a few frames. Wait for it before looking for bones or sockets.
    Event<> CharacterCreated;
    /// After every later build.
    Event<> CharacterUpdated;

    /// None until the figure has been asked for.
    Avatar* GetAvatar() const { return m_avatar; }

protected:
    /// Creates the figure if there is none, and builds it to the design.
    void Show(const AvatarDesign& design, const FigureGenerator& generator);

private:
    void CreateAvatar(const AvatarDesign& design, const FigureGenerator& generator);

    Ref<Avatar> m_avatar;
};

}
