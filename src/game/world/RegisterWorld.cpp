/*
 * Hands the classes of the game's world to RegisterClasses, in groups such as saving, scenes,
 * streaming, fast travel and quests. RegisterWorld consists of these calls alone and keeps no
 * state. Classes are named as template arguments, so each must be declared by a header included
 * above; a new class needs that declaration and a place in one of the lists.
 */
#include "game/Game.h"

#include "game/world/objects/Door.h"
#include "game/world/objects/DynamicCharacterSpawn.h"
#include "game/world/objects/DynamicCharacterSpawnCustomScript.h"
#include "game/world/objects/EnvironmentScripts.h"
#include "game/world/objects/PlatformDiveAnchor.h"
#include "game/world/objects/PlatformMountAnchor.h"
#include "game/world/objects/Portal.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/quests/ConversationBridge.h"
#include "game/world/quests/DialogueSystemUtils.h"
#include "game/world/quests/FetchQuestTrackingSystem.h"
#include "game/world/quests/QuestSandbox.h"
#include "game/world/saving/Checkpoint.h"
#include "game/world/saving/LoadProfilePrefsOnStart.h"
#include "game/world/saving/PersistentComponents.h"
#include "game/world/saving/PlayerDataCollector.h"
#include "game/world/saving/RememberedDeath.h"
#include "game/world/saving/RuntimeDataCollector.h"
#include "game/world/saving/RuntimeObjectManager.h"
#include "game/world/saving/SaveSnapshotCamera.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SceneDataCollector.h"
#include "game/world/saving/UniqueIDRegistry.h"
#include "game/world/scenes/ColliderStreamer.h"
#include "game/world/scenes/FastTravel.h"
#include "game/world/scenes/PlayerSpawner.h"
#include "game/world/scenes/SceneLoadTriggers.h"
#include "game/world/scenes/SceneLoader.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/SceneSplitManager.h"
#include "game/world/scenes/SpawnCollection.h"
#include "game/world/scenes/StreamingLoadingScreen.h"
#include "game/world/scenes/StreamingPlayerSpawner.h"
#include "game/world/scenes/StreamingTemplates.h"
#include "game/world/scenes/TerrainNeighbours.h"
#include "game/world/scenes/WorldMover.h"

namespace Velmorian {

// The lists are resolved at compile time, so a class that is renamed or removed elsewhere stops
// the build here. A class that is left out compiles just as well, so nothing gives a reminder to
// add it.
void RegisterWorld() {
    RegisterClasses<SaveSystem, PlayerDataCollector, SaveSnapshotCamera, Checkpoint, LoadProfilePrefsOnStart>();
    // Some classes, such as UniqueID and GameObjectSerializer, have no include of the same name
    // above; they come in through one of the other headers, so an include that looks unused may
    // still be needed.
    RegisterClasses<UniqueID, UniqueIDRegistry, GameObjectSerializer, SceneDataCollector, StreamingDataCollector,
                    RuntimeDataCollector, RuntimeObjectManager>();
    RegisterClasses<SceneManager, SceneLoader, SceneLoaderTips, SceneAutoLoaderHook, LoadSceneAction, LoadSceneOnStart,
                    PlayerSpawner, SpawnCollection>();
    RegisterClasses<DungeonDoor, WorldMapGate, Portal, WaterVolume, PlatformDiveAnchor, PlatformMountAnchor>();
    RegisterClasses<DynamicCharacterSpawn, DynamicCharacterSpawnCustomScript, PersistentPosition, PersistentCollider,
                    PersistentContainer>();
    // The number of types per call is free, from this single one to the twelve of the streaming
    // group below, so a class may join a call or get its own.
    RegisterClasses<RememberedDeath>();
    RegisterClasses<StreamingTemplates>();
    // The spelling has to match the declarations exactly, odd capitals included.
    RegisterClasses<ChangeFogVisibility, Skyboxchangefog, MoveInRelativeDirection, FOceanController,
                    TerrainSectorMaterialEnforcer, CameraPan, ExtendedAIDetection>();
    RegisterClasses<SceneCollection, Streamer, SceneSplitManager, StreamingEventHandler, ColliderStreamerManager,
                    ColliderStreamer, ColliderScene, TerrainNeighbours, StreamingLoadingScreen, WorldMover,
                    ObjectToMove, StreamingPlayerSpawner>();
    RegisterClasses<FastTravelDatabaseAsset, FastTravelDatabase, FastTravelTrigger, DisableFastTravelInArea,
                    DisableFastTravelInScene>();
    RegisterClasses<FetchQuestTrackingSystem, DialogueSystemUtils, ConversationBridge, BarkBridge,
                    ConversantsFaceEachOther, LipSyncBridge, IncrementQuestVariable, RunLuaCode, UpdateQuestTracker>();
}

}
