/*
 * Turns the row's children into buttons for the purchase multiples, where a child's position is
 * its index into multipleUpgradeCoeff, and tells listeners when the choice moves.
 */
#include "economy/gold_mine/multiple_row.hpp"

#include <fmt/format.h>

#include "core/media/load_source.hpp"
#include "core/media/music_manager.hpp"
#include "economy/gold_mine/panel_upgrade_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

namespace {

constexpr float unchosenOpacity = 0.5f;

}  // namespace

int MultipleRow::Multiple() const {
    return PanelUpgradeControl::multipleUpgradeCoeff[multipleUpgradeOrder];
}

void MultipleRow::OnCreate() {
    for (int order = 0; order < GetObject()->ChildCount(); ++order) {
        Button* button = GetObject()->Child(order)->Get<Button>();
        // The table has four entries and the index is checked, so a fifth child would throw here.
        button->Find<Text>("label")->SetText(fmt::format("x{}", PanelUpgradeControl::multipleUpgradeCoeff.at(order)));
        button->SetOnClick(this, [this, order] { OnClickMultipleUpgradeBtn(order); });
    }
    ShowChosen();
}

void MultipleRow::OnClickMultipleUpgradeBtn(int order) {
    MusicManager::PlaySound("sfx_pave");
    // A tap on the chosen button still sounds, but raises no event.
    if (order == multipleUpgradeOrder) return;
    // Stored before the event, so a listener that calls Multiple gets the new value: order 2 gives
    // 20.
    multipleUpgradeOrder = order;
    ShowChosen();
    OnChange.Raise();
}

void MultipleRow::ShowChosen() {
    using LoadSource::ButtonSkin;
    for (Object* button : GetObject()->Children()) {
        const bool isChosen = button->SiblingIndex() == multipleUpgradeOrder;
        button->Get<Button>()->SetPicture(LoadSource::BtnImage(isChosen ? ButtonSkin::Gold : ButtonSkin::Teal));
        button->SetOpacity(isChosen ? 1 : unchosenOpacity);
        button->Find("chosenFrame")->SetActive(isChosen);
    }
}

}  // namespace gw
