/*
 * Fills one card template from a reward card of any kind and switches its taps on and off.
 * SetupCard picks the art by the card's kind, then shows either the duration of a boost or the
 * small icon of another card. Taps are separate: SetupCard leaves the current action as it is, so
 * a view reused for another card needs its action set again or removed.
 */
#include "economy/cards/card_view.hpp"

#include "core/media/load_source.hpp"
#include "core/toolbox/master.hpp"
#include "economy/cards/card_effects.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"

namespace gw {
namespace {

struct CardArt {
    Picture large;
    Picture small;
};

CardArt ArtOf(const TechCard& card) {
    // The small picture stays empty because SetupCard hides the icon of a boost card.
    return {LoadSource::TechSprite(card.techType, card.level), {}};
}

CardArt ArtOf(const CurrencyCard& card) {
    return {LoadSource::LargeIconCurrency(card.currencyType), LoadSource::SmallIconCurrency(card.currencyType)};
}

CardArt ArtOf(const NormalCard& card) {
    return {LoadSource::LargeNormalCardSprite(card.normalType), LoadSource::SmallNormalCardSprite(card.normalType)};
}

}  // namespace

void CardView::OnCreate() {
    cardBtn = Find<Button>("");
    image = Find<Image>("image");
    iconImage = Find<Image>("iconImage");
    duration = Find("duration");
    timeText = Find<Text>("timeText");
    coeffText = Find<Text>("coeffText");
    RemoveInteractCard();
}

void CardView::SetupCard(const RewardCard& card) {
    const CardArt art = card.Visit([](const auto& kind) { return ArtOf(kind); });
    cardBtn->SetPicture(LoadSource::TechLevelBgSprite(card.Level()));
    image->SetPicture(art.large);
    iconImage->SetPicture(art.small);
    coeffText->SetText(ValueText(card));

    const auto* boost = card.As<TechCard>();
    // Both switches are set on every call, since a reused view may have shown the other kind
    // before.
    iconImage->SetActive(boost == nullptr);
    duration->SetActive(boost != nullptr);
    if (boost) SetTime(boost->time);
}

void CardView::SetTime(int seconds) {
    timeText->SetText(Master::ConvertSecond(seconds));
}

void CardView::AddInteractCard(Action action) {
    cardBtn->SetOnClick(this, std::move(action));
    GetObject()->SetTakesInput(true);
}

void CardView::ExplainOnTap(const RewardCard& card) {
    // The card is copied into both lambdas, so the description can still be built after the
    // caller's card is gone.
    AddInteractCard([card] {
        Dialog::OpenNormalSmallDialog(
            [card] { NormalSmallDialog::Instance->SetupViewInforCard(GetInformationDescription(card)); });
    });
}

void CardView::RemoveInteractCard() {
    cardBtn->OnClick.Clear();
    GetObject()->SetTakesInput(false);
}

}  // namespace gw
