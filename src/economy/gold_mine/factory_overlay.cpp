/*
 * Shows the state of one factory around its building: waiting products, fill bars, levels and
 * marks. The Show methods read a FactoryProduction that the caller has already brought up to date,
 * and do not change it. ShowContainers is their common step: it redraws the amounts, the full mark
 * and the collect button, and restarts the swing. After it the capacity bar either slides to its
 * new fill or jumps there. Tweens on an object are killed before new ones start, so quick repeats
 * don't pull against each other.
 */
#include "economy/gold_mine/factory_overlay.hpp"

#include <fmt/format.h>

#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/rewards/money_up.hpp"

namespace gw {

namespace {

constexpr float capacityFillPerSecond = 1;
constexpr float swingDegrees = 5;
constexpr float swingStepSeconds = 0.1f;
// Four steps of 0.1 s plus one second make 1.4 s from the start of one swing to the next.
constexpr float swingPeriodSeconds = 4 * swingStepSeconds + 1;
constexpr float popFromScale = 0.7f;
constexpr float popSeconds = 0.25f;
constexpr float markPeakScale = 1.1f;
constexpr float markStepSeconds = 0.2f;
constexpr float markFadeSeconds = 1;

}  // namespace

TextData LevelText(const GoldFactoryData& factory, FactoryLine line) {
    if (factory.IsMaxLevel(line)) return {"gold mine upgrade", "level max"};
    // Levels are stored from 0 and shown from 1, so a stored 3 reads as 4.
    return {"gold mine upgrade", "level", {std::to_string(factory.Level(line) + 1)}};
}

void FactoryOverlay::OnCreate() {
    productCapacityObj = Find<Button>("collectBtn");
    statusBar = Find("statusBar");
    upgradeInformationPanel = Find("levels");
    productProgressImage = Find<Image>("cycleFill");
    capacityProgressImage = Find<Image>("capacityFill");
    fullImage = Find("fullMark");
    x2Image = Find("criticalMark");
    moneyUp = Find<MoneyUp>("moneyUp");
    coins = Find<ParticleSystem>("coins");
}

void FactoryOverlay::Show(const FactoryProduction& production, int slot, Vec2 roof) {
    SetActive(true);
    // The roof comes in world units, but the position is set in the overlay's own scale: at a
    // scale of 0.01, a roof 2 units up becomes 200.
    Find("roof")->SetPosition(roof / GetObject()->Scale());
    Find<ChangeTextLanguageControl>("nameText")->SetInserts({std::to_string(slot + 1)});
    x2Image->SetActive(false);
    ShowLevels(production);
}

void FactoryOverlay::ShowProduct(const FactoryProduction& production, const Product& product) {
    ShowContainers(production);
    Tween::KillAll(capacityProgressImage);
    TweenManager::TweenFillImageVelocity(capacityProgressImage, production.CapacityFill(), capacityFillPerSecond);

    Object* bubble = Find("bubble");
    Tween::KillAll(bubble);
    bubble->SetScale(Vec2(popFromScale));
    TweenManager::TweenScale(bubble, 1, popSeconds).SetEase(Ease::OutBack);

    // An ordinary product leaves an earlier mark to finish its fade.
    if (!product.critical) return;
    criticalMark.Stop();
    criticalMark = StartTask(AnimX2(*product.critical));
}

void FactoryOverlay::ShowCollected(const FactoryProduction& production, const std::vector<Currency>& collected) {
    ShowContainers(production);
    SetCapacityFill(0);
    moneyUp->ShowCurrencies(collected);
    if (!collected.empty()) coins->Play();
}

void FactoryOverlay::ShowLevels(const FactoryProduction& production) {
    for (FactoryLine line : allFactoryLines) {
        Find<ChangeTextLanguageControl>(fmt::format("level{}/label", IndexOf(line)))
            ->SetText(LevelText(production.Data(), line));
    }
    ShowContainers(production);
    // More capacity lowers the fill though nothing was taken: 5 of 10 is 0.5, 5 of 20 is 0.25.
    SetCapacityFill(production.CapacityFill());
}

void FactoryOverlay::ShowContainers(const FactoryProduction& production) {
    const GoldFactoryData& data = production.Data();
    for (CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        const Number& amount = data.productInContainer[IndexOf(type)];
        Object* line = productCapacityObj->Find(NameOf(type));
        line->SetActive(!amount.IsZero());
        line->Find<Text>("label")->SetText(amount.DisplayNumber());
    }
    fullImage->SetActive(production.IsFull());

    Object* button = productCapacityObj->GetObject();
    // Stopping the task does not end a swing tween it has started, so that is killed too and the
    // rotation set back, or the button could stay tilted.
    swing.Stop();
    Tween::KillAll(button);
    button->SetRotation(0);
    button->SetActive(data.currentCapacity > 0);
    if (data.currentCapacity > 0) swing = StartTask(AnimNoticeCapacity());
}

void FactoryOverlay::SetCapacityFill(float fill) {
    Tween::KillAll(capacityProgressImage);
    capacityProgressImage->SetFillAmount(fill);
}

Task FactoryOverlay::AnimNoticeCapacity() {
    for (;;) {
        TweenManager::SwingObj(productCapacityObj->GetObject(), swingDegrees, swingStepSeconds);
        co_await RealSeconds(swingPeriodSeconds);
    }
}

Task FactoryOverlay::AnimX2(int factor) {
    // A mark that was cut short may be half faded or half grown, so its tweens are killed and
    // opacity and scale start afresh.
    Tween::KillAll(x2Image);
    x2Image->Find<Text>("label")->SetText(fmt::format("x{}", factor));
    x2Image->SetOpacity(1);
    x2Image->SetScale({0, 0});
    x2Image->SetActive(true);
    co_await TweenManager::TweenScale(x2Image, markPeakScale, markStepSeconds);
    co_await TweenManager::TweenScale(x2Image, 1, markStepSeconds);
    co_await TweenManager::TweenOpacity(x2Image, 0, markFadeSeconds);
    x2Image->SetActive(false);
}

}  // namespace gw
