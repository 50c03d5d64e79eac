/*
 * Shows each amount as a pooled item with an icon and a coloured label, which rises and fades
 * before it returns to the pool. Lists of currencies are spread over time by ShowInTurn, while a
 * resource appears at once. Both end in AnimText.
 */
#include "ui/rewards/money_up.hpp"

#include <array>

#include "core/media/load_source.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr Color red{1, 0, 0};
// Looked up by IndexOf, so the entries must keep the order of the currency types.
constexpr std::array<Color, currencyTypeCount> currencyColors{
    {{1, 0.922f, 0.016f}, {0, 0, 1}, {0, 1, 0}, {1, 0.6f, 0.01f}}};
constexpr std::array<Color, 5> resourceColors{
    {{0.88f, 0.45f, 0}, {1, 0.6f, 0.01f}, {0.37f, 0.41f, 0.48f}, {0.97f, 0.33f, 0.36f}, {0.39f, 0.36f, 0.24f}}};

/// Dark figures would drown in the usual ink outline.
Color OutlineFor(Color color) {
    // Blue gives 0.1 and gets a white outline; the first currency colour gives about 0.85 and gets
    // ink.
    const float brightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return NamedColor(brightness < 0.45f ? "white" : "ink");
}

}  // namespace

void MoneyUp::Configure(const Attributes& attributes) {
    attributes.Read("rise", rise);
    attributes.Read("seconds", timeAnimText);
    attributes.Read("interval", timeEachText);
}

void MoneyUp::ShowCurrencies(const std::vector<Currency>& currencies) {
    ShowInTurn(currencies, true);
}

void MoneyUp::ShowNegativeCurrency(const std::vector<Currency>& currencies) {
    ShowInTurn(currencies, false);
}

void MoneyUp::ShowInTurn(const std::vector<Currency>& currencies, bool isGain) {
    float delay = 0;
    for (const Currency& currency : currencies) {
        // With the default interval, three currencies start at 0, 0.5 and 1 second and overlap, as
        // each lasts 2. The currency is captured by value because the list may be gone by then.
        Tween::Delay(this, delay, Clock::Real, [this, currency, isGain] {
            AnimText(LoadSource::SmallIconCurrency(currency.type),
                     (isGain ? "+" : "-") + currency.amount.DisplayNumber(),
                     isGain ? currencyColors[IndexOf(currency.type)] : red);
        });
        delay += timeEachText;
    }
}

void MoneyUp::ShowResources(ResourceType resourceType, const Number& amount) {
    AnimText(LoadSource::ResourceIcon(resourceType), "+" + amount.DisplayNumber(),
             resourceColors.at(IndexOf(resourceType)));
}

void MoneyUp::AnimText(Picture icon, const std::string& amount, Color color) {
    Component* item = texts.Take(GetObject());
    item->Find<Image>("icon")->SetPicture(icon);
    Text* label = item->Find<Text>("label");
    label->SetText(amount);
    label->SetColor(color);
    label->SetOutlineColor(OutlineFor(color));

    Object* object = item->GetObject();
    // A reused item is still raised and transparent from its last run.
    object->SetPosition({0, 0});
    object->SetOpacity(1);
    // InCirc fades slowly at first: half-way through, opacity is still about 0.87.
    TweenManager::TweenOpacity(object, 0, timeAnimText).SetEase(Ease::InCirc);
    TweenManager::TweenMoveAnchorTimeY(object, rise, timeAnimText).OnComplete([this, item] { texts.Release(item); });
}

}  // namespace gw
