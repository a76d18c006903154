#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The gem balance and its worth in gold. Gems are kept in the cloud store, for all saves alike: while that is
/// unavailable the balance reads 0 and writes are lost.
class CurrencyService final : public Component, public Singleton<CurrencyService> {
public:
    static void Describe(Type<CurrencyService>& type);

    /// Carries the new balance. Subscribe through Instance().
    Event<int> GemValueChanged;

    static bool IsAvailable();
    static int Gems();
    /// Never below 0.
    static void SetGems(int gems);

    /// Both round down, and give 0 without a service.
    static int ExchangeGemsToGold(int gems);
    static int ExchangeGoldToGems(int gold);

private:
    void OnCreate() override { ClaimInstance(); }

    float m_exchangeRate = 0.0f;  ///< Gold per gem.
};

}
