/*
 * Turns the back key into one step back: a handler finds the foremost open thing and hands the
 * press to it.
 */
#include "ui/input/back_key.hpp"

#include "army/barrack/get_army_panel.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "platform/engine/input/input.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/input/block_canvas.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

void GoBack() {
    // A press during a block or a scene load is dropped, not kept for later.
    if (BlockCanvas::IsBlocking() || LoadSceneManager::IsLoading()) return;
    // Each test returns, so one press reaches one handler, and the order decides which.
    if (GetCardPanel::IsShown()) return GetCardPanel::ShowAndGetCard({});
    if (GetArmyPanel::IsShown()) return GetArmyPanel::Instance->OffShowCard();
    if (Dialog::IsOpenDialog()) return Dialog::OnClickCloseDialog();
    if (BotViewPanel::IsOpen()) return BotViewPanel::OnClickCloseBotViewPanel();
    FullSizePanelManager::Back(true);
}

}  // namespace

void BackKey::OnCreate() {
    Input::OnBackKey.Subscribe(this, GoBack);
}

}  // namespace gw
