/*
 * Feeds chat lines to the HUD one at a time through a single waiting slot. A message lands in
 * `unseen`; the display task moves it to `shown`, draws it and lets it stand, and loops until the
 * slot is empty. `isShowableMess` tells an arriving message whether to start that task or to leave
 * itself to the one that is looping.
 */
#include "ui/home/quick_chat_ticker.hpp"

#include <algorithm>

#include "core/language/language_manager.hpp"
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
    LanguageManager::OnChangeLanguage.Subscribe(this, [this] {
        // A player's own text has no translation, so a change of language redraws just the game's
        // lines.
        if (shown && std::holds_alternative<TextData>(shown->content)) SetRuns(*shown);
    });
}

void QuickChatTicker::OnGetNewMessage(std::string sender, Content content) {
    if (auto* text = std::get_if<std::string>(&content)) std::ranges::replace(*text, '\n', ' ');
    unseen = {std::move(sender), std::move(content)};
    if (!isShowableMess) return;
    // The old task may be waiting to fade the background out, which would hide the new line too.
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
    // Nothing is awaited between the last look at `unseen` and this, so no message can slip in
    // unnoticed.
    isShowableMess = true;
    co_await RealSeconds(lingerSeconds);
    co_await TweenManager::TweenOpacity(quickChatTextBg, 0, fadeSeconds);
    quickChatTextBg->SetActive(false);
}

void QuickChatTicker::SetRuns(const Line& line) {
    const auto* word = std::get_if<TextData>(&line.content);
    const std::string content = word ? LanguageManager::Translate(*word) : std::get<std::string>(line.content);
    quickChatText->SetRuns({{line.sender + ": ", Color::Hex(0xffed99)}, {content, {}}});
}

void QuickChatTicker::TakeUnseen() {
    shown.swap(unseen);
    unseen.reset();
    SetRuns(*shown);
    quickChatText->SetAlpha(0);
}

Task QuickChatTicker::ShowNewMess() {
    TakeUnseen();
    OnDisplayMess.Raise();
    quickChatTextBg->SetActive(true);
    co_await TweenManager::TweenChangeAlpha(quickChatText, 1, fadeSeconds);
    co_await RealSeconds(standSeconds);
}

}  // namespace gw
