/*
 * Mirrors TechManager's running cards on the home screen's board. Each second of a card redraws
 * its type's row, while arrival at home and a change of language redraw them all. The end of a
 * card also brings a flash notice and lets the board adjust itself. Taps go the other way and open
 * the store on the tab of the tapped type.
 */
#include "economy/boosts/running_tech_display.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/language/language_manager.hpp"
#include "core/media/load_source.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/item_store_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/home/tech_infor_board.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {

void RunningTechDisplay::OnCreate() {
    board = Find<TechInforBoard>("");
    board->OnClickItemInListTech.Subscribe(
        this, [](CardTechType type) { ItemStoreManager::Instance->OpenOnTab(ItemStoreManager::TabOf(type)); });
    TechManager::OnHasCardAvailableRun.Subscribe(board.Get(), &TechInforBoard::OnHasCardAvailableRun);
    TechManager::OnCardTime.Subscribe(this, [this](const TechCard& card) { UpdateRow(card.techType); });
    TechManager::OnEndUseCard.Subscribe(this, &RunningTechDisplay::ActionOnEndUseCard);
    TechManager::onInitDoneAllCard.Subscribe(this, &RunningTechDisplay::UpdateAllRows);
    LanguageManager::OnChangeLanguage.Subscribe(this, &RunningTechDisplay::UpdateAllRows);
}

void RunningTechDisplay::UpdateRow(CardTechType type) {
    Color color;
    std::optional<int> seconds;
    // Levels come lowest first, so the last running card found sets the colour, while the shortest
    // time wins whatever its level. A common card with 40 seconds and a rare one with 25 give the
    // rare colour and 25. With no card running, the colour stays at its default and the time reads
    // 0.
    for (const LevelCard level : allCardLevels) {
        const TechCard* card = TechManager::RunningCard(type, level);
        if (!card) continue;
        color = LoadSource::CardLevelColor(level);
        seconds = std::min(card->time, seconds.value_or(card->time));
    }
    const std::string total = Master::DecimalText(TechManager::totals.Capped(type));
    const TextData effect{"item card", fmt::format("short running card {}", IndexOf(type)), {total}};
    const RunningTechInfor& row = board->listRunningTechInfor[IndexOf(type)];
    row.valueText->SetText(LanguageManager::Translate(effect));
    row.valueText->SetColor(color);
    row.timeText->SetText(seconds ? Master::ConvertSecond(*seconds) : "0");
}

void RunningTechDisplay::UpdateAllRows() {
    for (const CardTechType type : allCardTechTypes) UpdateRow(type);
}

void RunningTechDisplay::ActionOnEndUseCard(const TechCard& card) {
    // By now the card has left the running list and the totals, so the row shows what remains.
    UpdateRow(card.techType);
    NoticeText::ShowFlashText("item card", "time out card");
    board->AutoExpandTechInforBoard();
}

}  // namespace gw
