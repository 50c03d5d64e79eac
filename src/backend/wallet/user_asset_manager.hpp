#pragma once

#include <memory>
#include <span>

#include "backend/wallet/user_asset_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The wallet: every payment, credit and gain of experience goes through it, and it regenerates energy.
class UserAssetManager : public Singleton<UserAssetManager> {
public:
    static inline Event<CurrencyType> OnChangeCurrencies;
    static inline Event<const Currency&> OnLostCurrency;
    /// With the ticks left to the next point of energy.
    static inline Event<int> OnEnergyTimeChange;
    /// The energy of the time away has been credited, which raises no OnChangeCurrencies.
    static inline Event<> AfterInitEnergyDone;
    /// With the number of levels gained.
    static inline Event<int> OnExpChange;
    /// Once for each level gained.
    static inline Event<> OnUserUpLevel;
    static inline Event<> OnUserAssetDataReady;

    static constexpr int buyEnergyByDiamond = 20;
    static constexpr int changeNameDiamond = 1000;

    /// A download or a reset replaces it whole.
    std::shared_ptr<UserAssetData> data;

    static const std::array<Number, currencyTypeCount>& Currencies() { return Instance->data->listCurrency; }
    static const Number& Balance(CurrencyType type) { return Instance->data->Balance(type); }
    static bool CanAfford(const Currency& price) { return Balance(price.type) >= price.amount; }

    /// Energy beyond the cap is lost.
    static void AddCurrenciesUser(Currency currency);
    /// Pays if the balance suffices. The flags ask for the "not enough" banner, and for the sound of a purchase.
    static bool SubtractCurrenciesUser(Currency currency, bool isShowNotEnough = true, bool isPlaySound = true);
    /// Pays all or nothing. Each currency may come only once.
    static bool SubtractCurrenciesUser(std::span<const Currency> currencies, bool isShowNotEnough = true,
                                       bool isPlaySound = true);
    /// The amount that a reward's coefficient stands for. Gold grows with the mine.
    static Number GetCurrenciesByCoeff(CurrencyType type, float coeff);

    /// Levels up as often as the amount reaches.
    static void AddExp(Number amount);
    static Number TotalExpAtLevel() { return UserAssetData::ExpAtLevel(Instance->data->level); }
    /// The filled share of the current level's bar.
    static float ExpRate() { return Instance->data->currentExp.PercentOf(TotalExpAtLevel()) / 100; }

protected:
    void OnCreate() override;

private:
    void InitEnergy();
    void ActionOnChangeCurrency(CurrencyType type);
    Task IncreaseEnergy();
    void StopIncreaseEnergy() { energyCountdown.Stop(); }

    TaskHandle energyCountdown;
};

}  // namespace gw
