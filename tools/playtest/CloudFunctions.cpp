/*
 * Lets a script watch the cloud service, provoke trouble in it, and change the hero's gems and the
 * gem shop's tier. The actions that end in `_next` only arm a fault for a coming request or
 * commit, so a script calls them before it causes one, while `cloud_drop` signs out at once.
 * Afterwards `cloud` and `cloud_flag` show what became of it.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/services/GamesService.h"
#include "game/core/trade/CurrencyService.h"
#include "game/core/trade/GemShop.h"
#include "game/player/root/PlayerController.h"
#include "game/world/cloud/GooglePlayService.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {

void BindCloudFunctions(Driver& driver) {
    driver.Bind("cloud", [](const Data&) {
        const GamesService& service = GamesService::Get();
        // There may be no store; `syncing` is then false.
        const ICloudStorage* store = SaveSystem::CloudStorage();
        return Data::FromFields({{"state", NameOf(service.State())},
                                 {"connected", GooglePlayService::IsConnected()},
                                 {"pending", service.PendingCount()},
                                 {"syncing", store && store->IsSyncing()},
                                 {"latency", double(service.Latency())}});
    });
    driver.Bind("gems", [](const Data&) { return CurrencyService::Gems(); });
    // As a purchase on the platform's store would; the store itself is not the game's.
    driver.BindAction("grant_gems", [](const Data& arguments) {
        // The amount is added to what is there: a grant of 20 to 50 gems sets 70.
        CurrencyService::SetGems(CurrencyService::Gems() + arguments[0].Int());
    });
    // As Corwen's talk does: the next tier of the gem shop opens.
    driver.BindAction("open_gem_tier", [](const Data&) {
        // Without a hero or a gem shop this does nothing and raises no error. The `gem_tier` field
        // of `conversation` shows the tier reached, or 0 where there is no shop.
        if (PlayerController* hero = PlayerController::GetInstance(); hero && hero->GemItemShop())
            hero->GemItemShop()->IncreaseItemTier();
    });
    // False also stands for a missing store, so it does not prove that the flag was ever written.
    driver.Bind("cloud_flag", [](const Data& arguments) {
        const ICloudStorage* store = SaveSystem::CloudStorage();
        return store && store->GetBool(arguments[0].Text(), false);
    });
    driver.BindAction("cloud_latency",
                      [](const Data& arguments) { GamesService::Get().SetLatency(arguments[0].Float()); });
    driver.BindAction("cloud_fail_next", [](const Data&) { GamesService::Get().FailNextRequest(); });
    driver.BindAction("cloud_drop_next", [](const Data&) { GamesService::Get().DropDuringNextRequest(); });
    // The connection is lost now, as the platform would lose it.
    driver.BindAction("cloud_drop", [](const Data&) { GamesService::Get().SignOut(); });
    driver.BindAction("cloud_conflict_next", [](const Data&) { GamesService::Get().ConflictOnNextCommit(); });
}

}
