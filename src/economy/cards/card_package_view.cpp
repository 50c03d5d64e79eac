/*
 * Fills the scrolling list with one tappable view per card, then returns it to the start so that a
 * new set is not shown from the previous scroll position.
 */
#include "economy/cards/card_package_view.hpp"

#include "economy/cards/card_view.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {

void CardPackageView::SetupListCards(const RewardCards& cards) {
    auto* scroll = Find<ScrollList>("");
    FillList<CardView>(scroll->Content(), "widgets/reward-card", cards, [](CardView& view, const RewardCard& card) {
        view.GetObject()->name = "card" + std::to_string(view.GetObject()->SiblingIndex());
        view.SetupCard(card);
        view.ExplainOnTap(card);
    });
    scroll->ScrollToStart();
}

}  // namespace gw
