#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

/// Replaces the dead character on its object, after a delay, by a fresh one at a random spawn point.
class ResurectOnCharacterDeath final : public Component {
public:
    static void Describe(Type<ResurectOnCharacterDeath>& type);

private:
    void OnCreate() override;
    Routine ReplaceAsync();

    std::vector<Ref<GameObject>> m_spawnPoints;
    Ref<GameObject> m_characterPrefab;
    float m_delay = 5.0f;
};

}
