/*
 * Moves boost cards from the store to the running list, counts them down and keeps the totals in
 * step. A card enters through RunCardBuff and leaves through StopCard, and both sum the totals
 * before they tell listeners. Changes to the store, the running cards or the auto-run switch end
 * in OnCardChange, which may start further cards and then reports whether one could be started by
 * hand.
 */
#include "economy/boosts/tech_manager.hpp"

#include <algorithm>
#include <utility>

#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/save/player_prefs_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {

void TechManager::OnCreate() {
    MainMenuControl::OnTechAndConstructorEffect.Subscribe(this, &TechManager::InitTech);
    OnAddCardBuff.Subscribe(this, [this](const StoredCard& stored) { OnCardChange(stored->techData.techType); });
}

void TechManager::InitTech() {
    data = TechDataManager::Instance->data;
    totals = {};
    // The list is emptied first and RunCardBuff refills it. Cards without time left, and second
    // ones of the same type and level, drop out on the way.
    for (const auto& card : std::exchange(data->listCurrentTech, {})) {
        if (card->time > 0 && !GetStatusOfRunningCard(*card)) RunCardBuff(card);
    }
    // Auto-run waits until the saved cards are back, or a stored card could take the place of one
    // that was still running.
    for (const CardTechType type : allCardTechTypes) OnCardChange(type);
    onInitDoneAllCard.Raise();
}

const TechCard* TechManager::RunningCard(CardTechType type, LevelCard level) {
    return Instance->data->RunningCard(type, level).get();
}

bool TechManager::IsCardAvailable(CardTechType type, LevelCard level) {
    return !RunningCard(type, level) && Instance->data->BestStoredCard(type, level);
}

bool TechManager::UseCard(StoredCard stored) {
    const TechCard& card = stored->techData;
    if (!Instance->data->IsStored(stored) || GetStatusOfRunningCard(card)) return false;
    // The running card is a copy, so its countdown leaves the stored card's time alone.
    Instance->RunCardBuff(std::make_shared<TechCard>(card));
    if (card.level == LevelCard::VERYRARE) GAManager::TrackUseSSRCard(card.techType);
    // Only after the card runs: removal calls OnCardChange, and with auto-run on, a place that
    // still looked free would be given to another card.
    Instance->RemoveFromStore(stored);
    return true;
}

bool TechManager::SellCard(StoredCard stored) {
    if (!Instance->data->IsStored(stored)) return false;
    Instance->RemoveFromStore(stored);
    UserAssetManager::AddCurrenciesUser({CurrencyType::diamond, stored->techData.DiamondForSellCard()});
    return true;
}

void TechManager::StopCard(std::shared_ptr<TechCard> running) {
    // Cards are matched by pointer. A second call for the same card erases nothing and returns, so
    // its end is announced once.
    if (std::erase(Instance->data->listCurrentTech, running) == 0) return;
    Instance->SumTotals();
    OnEndUseCard.Raise(*running);
    Instance->OnCardChange(running->techType);
}

void TechManager::SetAutoRun(CardTechType type, bool autoRun) {
    PlayerPrefsManager::SetAutoRunCard(static_cast<int>(type), autoRun);
    Instance->OnCardChange(type);
}

void TechManager::RunCardBuff(std::shared_ptr<TechCard> card) {
    data->listCurrentTech.push_back(card);
    SumTotals();
    StartTask(CountDown(card));
    OnAfterStartUseCard.Raise(*card);
}

Task TechManager::CountDown(std::shared_ptr<TechCard> card) {
    // A card with 3 seconds reports 3, 2 and 1, a second apart, and is stopped a second after the
    // last.
    do {
        OnCardTime.Raise(*card);
        co_await RealSeconds(1);
        // The card was stopped, or the record was replaced, during the wait. This countdown then
        // ends quietly, without a second StopCard.
        if (data->RunningCard(card->techType, card->level) != card) co_return;
    } while (--card->time > 0);
    StopCard(card);
}

void TechManager::RemoveFromStore(StoredCard stored) {
    std::erase(data->listCardBuffStore, stored);
    OnRemoveCard.Raise(stored);
    OnCardChange(stored->techData.techType);
}

void TechManager::OnCardChange(CardTechType type) {
    if (PlayerPrefsManager::IsAutoRunCard(static_cast<int>(type))) {
        for (const LevelCard level : {LevelCard::COMMON, LevelCard::RARE}) {
            const StoredCard best = data->BestStoredCard(type, level);
            // The best card may find its place taken; UseCard then returns false and no sound
            // plays.
            if (best && UseCard(best)) MusicManager::PlaySound("03_DiamondCollect");
        }
    }
    const auto isAvailable = [type](LevelCard level) { return IsCardAvailable(type, level); };
    OnHasCardAvailableRun.Raise(type, std::ranges::any_of(allCardLevels, isAvailable));
}

void TechManager::SumTotals() {
    totals = {};
    for (const auto& card : data->listCurrentTech) totals.Add(*card);
}

}  // namespace gw
