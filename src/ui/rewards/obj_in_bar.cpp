/*
 * Keeps one currency's balance on show and reacts to wallet and fly-in events, ignoring those of
 * other currencies. The balance text follows wallet changes, while a separate text shows the
 * latest gain or loss for a moment. Particles play from the first landing of a fly-in until its
 * last.
 */
#include "ui/rewards/obj_in_bar.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr float addedMoneySeconds = 1.5f;

}  // namespace

void ObjInBar::Configure(const Attributes& attributes) {
    using enum CurrencyType;
    // Must be read before OnCreate, which registers the fly-in target under this type.
    attributes.Read("type", type, {{"gold", gold}, {"diamond", diamond}, {"potion", potion}, {"energy", energy}});
}

void ObjInBar::OnCreate() {
    moneyText = Find<Text>("moneyText");
    addedMoneyText = Find<Text>("addedMoneyText");
    earnPar = Find("earnPar");
    Find<Button>("")->SetOnClick(this, [this] { NoticeText::ShowCurrencies(type); });
    // Needs a living MoneyEffect, as the call goes through its Instance. A later slot of the same
    // type would take over as target.
    MoneyEffect::SetCurrencyDes(type, Find("moneyIcon"));
    UserAssetManager::OnChangeCurrencies.Subscribe(this, &ObjInBar::ChangeCurrencyText);
    UserAssetManager::OnLostCurrency.Subscribe(this, &ObjInBar::OnLostCurrency);
    MoneyEffect::OnStartGetMoneyEffect.Subscribe(this, &ObjInBar::OnStartGetMoneyEffect);
    MoneyEffect::OnDoneGetMoneyEffect.Subscribe(this, &ObjInBar::OnDoneGetMoneyEffect);
}

void ObjInBar::ChangeCurrencyText(CurrencyType changed) {
    if (changed != type) return;
    moneyText->SetText(UserAssetManager::Balance(type).DisplayNumber());
    // Ends a blink still under way, so that quick changes do not stack their effects.
    Tween::KillAll(moneyText->GetObject());
    TweenManager::ScaleBlinkEffect(moneyText->GetObject());
}

void ObjInBar::OnStartGetMoneyEffect(CurrencyType currencyType) {
    if (currencyType == type) ParticleSystem::PlayAll(earnPar);
}

void ObjInBar::OnDoneGetMoneyEffect(const Currency& currency) {
    if (currency.type != type) return;
    ParticleSystem::StopAll(earnPar);
    ShowAddedMoney(currency.amount, true);
}

void ObjInBar::OnLostCurrency(const Currency& currency) {
    if (currency.type == type) ShowAddedMoney(currency.amount, false);
}

void ObjInBar::ShowAddedMoney(const Number& amount, bool isPositive) {
    addedMoneyText->SetText((isPositive ? "+" : "-") + amount.DisplayNumber());
    addedMoneyText->SetColor(NamedColor(isPositive ? "green" : "red"));
    addedMoneyText->SetActive(true);
    // Drops the earlier hide. With a gain at 0 seconds and a loss at 1, the text stays until 2.5
    // instead of vanishing at 1.5.
    Tween::KillAll(addedMoneyText);
    Tween::Delay(addedMoneyText, addedMoneySeconds, Clock::Real, [this] { addedMoneyText->SetActive(false); });
}

}  // namespace gw
