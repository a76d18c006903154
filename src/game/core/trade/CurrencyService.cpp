/*
 * Keeps no copy of the gem balance: reads and writes go straight to the cloud store, which is
 * looked up on each call. The component instance supplies only the exchange rate and the change
 * event.
 */
#include "game/core/trade/CurrencyService.h"

#include "game/world/cloud/ICloudStorage.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

constexpr std::string_view GEMS_KEY = "Player.Gems";

}

void CurrencyService::Describe(Type<CurrencyService>& type) {
    type.CreationOrder(-50);  // the HUD subscribes when it is created
    type.Field("exchangeRate", &CurrencyService::m_exchangeRate);
}

bool CurrencyService::IsAvailable() {
    const ICloudStorage* store = SaveSystem::CloudStorage();
    return store && store->IsAvailable();
}

int CurrencyService::Gems() {
    const ICloudStorage* store = SaveSystem::CloudStorage();
    const int gems = store ? store->GetInt(GEMS_KEY, 0) : 0;
    // The store is outside input: no purchase or exchange leaves a debt of gems.
    if (gems >= 0) return gems;
    Log::Warning("The stored balance of {} gems is out of range, and is taken as 0", gems);
    return 0;
}

void CurrencyService::SetGems(int gems) {
    gems = std::max(gems, 0);
    if (ICloudStorage* store = SaveSystem::CloudStorage()) store->SetInt(GEMS_KEY, gems);
    // Carries the clamped balance, and is raised even if that equals the old one.
    if (Exists()) Instance()->GemValueChanged(gems);
}

int CurrencyService::ExchangeGemsToGold(int gems) {
    return Exists() ? ToInt(Instance()->m_exchangeRate * float(gems)) : 0;
}

int CurrencyService::ExchangeGoldToGems(int gold) {
    const float rate = Exists() ? Instance()->m_exchangeRate : 0.0f;
    // The test keeps a rate of 0 from dividing by zero. At 100 gold per gem, 250 gold gives 2.5
    // and so 2 gems.
    return rate > 0.0f ? ToInt(float(gold) / rate) : 0;
}

}
