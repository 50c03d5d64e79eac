/*
 * Changes balances in the shared wallet data and announces each change through events. The manager
 * listens to its own OnChangeCurrencies: spent energy starts the regeneration countdown, and a
 * full bar stops it. Each countdown point is credited through AddCurrenciesUser, so it takes the
 * same path. On return to the game, InitEnergy credits the time away first and then restarts the
 * countdown, which needs offlineSecond to be known by then.
 */
#include "backend/wallet/user_asset_manager.hpp"

#include <algorithm>

#include "backend/analytics/ga_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

bool IsEnergyFull() {
    return UserAssetManager::Balance(CurrencyType::energy) >= UserAssetData::energyMax;
}

}  // namespace

void UserAssetManager::OnCreate() {
    PullSourceManager::AfterUserDataReady.Subscribe(this, [] { OnUserAssetDataReady.Raise(); });
    GameController::OnResetLocalGame.Subscribe(this, &UserAssetManager::StopIncreaseEnergy);
    GameController::OnBackToTheGame.Subscribe(this, &UserAssetManager::InitEnergy);
    OnChangeCurrencies.Subscribe(this, &UserAssetManager::ActionOnChangeCurrency);
}

void UserAssetManager::AddCurrenciesUser(Currency currency) {
    const bool isEnergy = currency.type == CurrencyType::energy;
    // At the cap nothing changes, so no event is raised either.
    if (isEnergy && IsEnergyFull()) return;
    Number& balance = Instance->data->Balance(currency.type);
    balance += currency.amount;
    if (isEnergy) {
        balance = std::min<Number>(balance, UserAssetData::energyMax);
    } else if (currency.type != CurrencyType::gold) {
        GAManager::EarnCurrency(currency);
    }
    OnChangeCurrencies.Raise(currency.type);
}

bool UserAssetManager::SubtractCurrenciesUser(Currency currency, bool isShowNotEnough, bool isPlaySound) {
    return SubtractCurrenciesUser(std::span(&currency, 1), isShowNotEnough, isPlaySound);
}

bool UserAssetManager::SubtractCurrenciesUser(std::span<const Currency> currencies, bool isShowNotEnough,
                                              bool isPlaySound) {
    // Copied first: a listener may recompute the very prices that are being paid.
    const std::vector<Currency> prices(currencies.begin(), currencies.end());
    // Every price is checked before the first deduction, so a refused payment takes nothing.
    if (const auto unpaid = std::ranges::find_if_not(prices, CanAfford); unpaid != prices.end()) {
        if (isShowNotEnough) NoticeText::ShowNotEnough(unpaid->type);
        return false;
    }
    if (isPlaySound) MusicManager::PlayBuySound();
    for (const Currency& price : prices) {
        // A free item raises no events and is not reported as spending.
        if (price.amount.IsZero()) continue;
        // Deducted before the events, so listeners read the new balance.
        Instance->data->Balance(price.type) -= price.amount;
        OnChangeCurrencies.Raise(price.type);
        OnLostCurrency.Raise(price);
        GAManager::SpendCurrency(price);
    }
    return true;
}

Number UserAssetManager::GetCurrenciesByCoeff(CurrencyType type, float coeff) {
    // For anything but gold the coefficient itself, as an int, is the amount.
    if (type != CurrencyType::gold) return SaturateToInt(coeff);
    return Number(GoldFactoryDataManager::Instance->data->GoldMineCoeff()) * coeff;
}

void UserAssetManager::AddExp(Number amount) {
    UserAssetData& wallet = *Instance->data;
    int levels = 0;
    Number needed = TotalExpAtLevel() - wallet.currentExp;
    // At level 0 with 100 gathered, adding 700 uses 50 to reach level 1 and 600 to reach level 2,
    // and leaves 50 of the next 1350. At maxStoredLevel the loop ends and the rest just piles up
    // in currentExp.
    while (amount >= needed && wallet.level < maxStoredLevel) {
        amount -= needed;
        wallet.currentExp = 0;
        ++wallet.level;
        ++levels;
        OnUserUpLevel.Raise();
        GAManager::LevelUp(wallet.level);
        needed = TotalExpAtLevel();
    }
    wallet.currentExp += amount;
    // Raised even when no level was gained, then with 0.
    OnExpChange.Raise(levels);
}

void UserAssetManager::InitEnergy() {
    StopIncreaseEnergy();
    data->CatchUpEnergy(WorldClockManager::offlineSecond);
    // CatchUpEnergy writes the balance without an event, so the countdown has to be started by
    // hand here.
    ActionOnChangeCurrency(CurrencyType::energy);
    AfterInitEnergyDone.Raise();
}

void UserAssetManager::ActionOnChangeCurrency(CurrencyType type) {
    if (type != CurrencyType::energy) return;
    if (IsEnergyFull()) return StopIncreaseEnergy();
    // The check keeps a second countdown from running beside the first when energy is spent again.
    if (!energyCountdown.IsRunning()) energyCountdown = StartTask(IncreaseEnergy());
}

Task UserAssetManager::IncreaseEnergy() {
    // A credit in the first step would start a second countdown, since this one has no handle yet.
    if (data->energyTime <= 0) co_await NextFrame();
    while (!IsEnergyFull()) {
        if (data->energyTime > 0) {
            OnEnergyTimeChange.Raise(--data->energyTime);
            // A tick lasts 1 / coefficient real seconds: at 2, the 180 ticks of a point take 90
            // seconds.
            co_await RealSeconds(1 / ResourcesDataManager::currentEffectCoeffBlood);
        } else {
            // Reset before the credit, whose event stops this very countdown once energy is full.
            data->energyTime = UserAssetData::energyTimeCd;
            AddCurrenciesUser({CurrencyType::energy, 1});
        }
    }
}

}  // namespace gw
