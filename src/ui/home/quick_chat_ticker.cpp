#include "ui/home/quick_chat_ticker.hpp"

#include <algorithm>

#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {
namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float standSeconds = 2;
constexpr float lingerSeconds = 3;

}  // namespace

void QuickChatTicker::OnCreate() {
    quickChatTextBg = Find("quickChatTextBg");
    quickChatText = Find<Text>("quickChatText");
}

void QuickChatTicker::OnGetNewMessage(std::string sender, std::string content) {
    std::ranges::replace(content, '\n', ' ');
    unseen = {std::move(sender), std::move(content)};
    if (!isShowableMess) return;
    display.Stop();
    display = StartTask(DisplayMess());
}

Task QuickChatTicker::DisplayMess() {
    isShowableMess = false;
    Tween::KillAll(quickChatTextBg);
    TweenManager::TweenOpacity(quickChatTextBg, 1, fadeSeconds);
    while (unseen) {
        if (quickChatTextBg->IsActiveSelf()) co_await TweenManager::TweenChangeAlpha(quickChatText, 0, fadeSeconds);
        co_await ShowNewMess();
    }
    isShowableMess = true;
    co_await RealSeconds(lingerSeconds);
    co_await TweenManager::TweenOpacity(quickChatTextBg, 0, fadeSeconds);
    quickChatTextBg->SetActive(false);
}

void QuickChatTicker::SetLine(const Line& line) {
    quickChatText->SetRuns({{line.sender + ": ", Color::Hex(0xffed99)}, {line.content, {}}});
    quickChatText->SetAlpha(0);
}

Task QuickChatTicker::ShowNewMess() {
    SetLine(*std::exchange(unseen, {}));
    OnDisplayMess.Raise();
    quickChatTextBg->SetActive(true);
    co_await TweenManager::TweenChangeAlpha(quickChatText, 1, fadeSeconds);
    co_await RealSeconds(standSeconds);
}

}  // namespace gw
