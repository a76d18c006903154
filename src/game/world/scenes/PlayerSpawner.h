#pragma once

#include "game/Common.h"

namespace Velmorian {

class SpawnCollection;

/// Puts the player where the scene change wanted, or else at the default spawn point, or else at its own pose.
/// In the start scene it also hands a new hero the start kit.
class PlayerSpawner final : public Component {
public:
    static void Describe(Type<PlayerSpawner>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine GiveStartKitAsync();
    bool IsPlayerAtSpawner() const;

    Ref<GameObject> m_playerPrefab;
    Ref<SpawnCollection> m_spawnCollection;
    std::string m_spawnLocation;
    std::string m_startSceneName = "Level_Rerod_Map";
    bool m_isTesting = false;  ///< for sandboxes: a new hero gets the kit at once, in any scene

    Ref<GameObject> m_currentPlayer;
    bool m_isNewHero = false;
};

}
