/*
 * Shows two banners: a short text that types itself in, and one for a finished building. The text
 * banner is a chain of tweens, each started by the end of the one before, while `OnUpdate` moves
 * it clear of the front dialog's title. The building banner is a task. A new showing of either
 * first ends the old one, tweens included.
 */
#include "ui/notices/notice_text.hpp"

#include <utility>

#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/language_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/dialog_base.hpp"

namespace gw {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float secondsPerLetter = 0.015f;
constexpr float holdSeconds = 2;
/// Interface units kept free between the banner and a window or the screen's edge.
constexpr float bannerMargin = 16;

/// Where an object comes to rest, as a height on the screen: the scale of the object and of its parents below the
/// ancestor `root` is left out, so that a window that opens by growing tells its final place from its first frame.
BannerPlace::Span RestingSpan(const Object& object, const Object& root) {
    float pivot = root.ScreenPosition().y;
    // Adds up plain offsets between `root` and the object, so a panel at half its scale gives the
    // same height as at full size.
    for (const Object* step = &object; step && step != &root; step = step->Parent()) pivot += step->LocalPosition().y;
    const Rect rect = object.LocalRect();
    return {pivot + rect.min.y, pivot + rect.max.y};
}

}  // namespace

bool BannerPlace::Span::Overlaps(Span other) const {
    return low < other.high && other.low < high;
}

float BannerPlace::Middle(float height) const {
    const float half = height / 2 + bannerMargin;
    const auto hides = [half](float middle, Span what) { return Span{middle - half, middle + half}.Overlaps(what); };
    if (!hides(home, title)) return home;
    // A banner 60 high has a `half` of 46. On a screen 800 high, with a window from 200 to 600,
    // 646 is below the limit of 754 and is taken. With a window from 40 to 770, both 816 and -6
    // fall outside, and the last line answers.
    for (const float middle : {window.high + half, window.low - half}) {
        if (middle >= half && middle <= screenSize.y - half) return middle;
    }
    return title.low - half;
}

void NoticeText::OnCreate() {
    textBg = Find("textBg");
    text = Find<Text>("flashText");
    constructCompletionBg = Find("constructCompletionBg");
    imageBg = Find("imageBg");
    sunshine = Find<Visual>("sunshine");
    // Read before `OnUpdate` first shifts the banner, or the shift would become its home.
    homeY = textBg->Position().y;
}

void NoticeText::OnUpdate() {
    if (!textBg->IsActiveSelf()) return;
    // Back to the layout place before measuring; otherwise each frame's shift would add to the
    // last.
    textBg->SetPositionY(homeY);
    const DialogBase* dialog = Dialog::TopDialog();
    if (!dialog || !dialog->IsShown() || !dialog->titleDialog) return;
    const Object& stage = *dialog->panel->Parent();
    const BannerPlace::Span banner = RestingSpan(*textBg, *textBg->Parent());
    const BannerPlace place{(banner.low + banner.high) / 2, RestingSpan(*dialog->panel, stage),
                            RestingSpan(*dialog->titleDialog, stage)};
    // Applied as a difference, since the layout position and the screen heights may count from
    // different origins.
    textBg->SetPositionY(textBg->Position().y + place.Middle(banner.high - banner.low) - place.home);
}

void NoticeText::ShowFlashText(std::string category, std::string key, std::vector<std::string> listSt) {
    ShowFlashText(LanguageManager::Translate({std::move(category), std::move(key), std::move(listSt)}));
}

void NoticeText::ShowFlashText(std::string st) {
    NoticeText& self = *Instance;
    // Stores this frame and compares the one stored before, so a second call in a frame returns
    // here without a sound.
    if (std::exchange(self.shownInFrame, Time::frame) == Time::frame) return;
    MusicManager::PlaySound("05_BackButton");
    // Fade and hold hang on `textBg`, typing on `text`; both must go, or an old step would go on
    // to hide the new banner.
    Tween::KillAll(self.textBg);
    Tween::KillAll(self.text);
    self.RunText(std::move(st));
}

// Each step starts in the frame in which the one before ends, so the banner keeps its times to the frame.
void NoticeText::RunText(const std::string& st) {
    text->SetText(st);
    text->SetVisibleCharacters(0);
    textBg->SetOpacity(0);
    textBg->SetActive(true);
    textBg->SetAsLastSibling();
    // For 40 letters: 0.2 seconds of fade, 0.6 of typing, 2 of hold and 0.2 of fade, 3 in all.
    TweenManager::TweenOpacity(textBg, 1, fadeSeconds).OnComplete(Guard([this, st] {
        TweenManager::TweenRunTextVelocity(text, st, secondsPerLetter).OnComplete(Guard([this] {
            Tween::Delay(textBg, holdSeconds, Clock::Real, Guard([this] { OffText(); }));
        }));
    }));
}

void NoticeText::OffText() {
    TweenManager::TweenOpacity(textBg, 0, fadeSeconds).OnComplete(Guard([this] { textBg->SetActive(false); }));
}

void NoticeText::ShowNotEnough(CurrencyType type) {
    ShowFlashText("general", "not enough " + std::string(NameOf(type)));
}

void NoticeText::ShowTextCannotUseCardBuff(const TechCard& cardData) {
    constexpr std::array keys{"common used", "rare used", "very rare used"};
    // Picked by the card's level, in the order of its enum; `at` throws for an index above 2.
    ShowFlashText("reward video card", keys.at(IndexOf(cardData.level)));
}

void NoticeText::ShowCannotSendMess(int time) {
    ShowFlashText("general", "cannot send mess", {std::to_string(time)});
}

void NoticeText::ShowCurrencies(CurrencyType currencyType) {
    const Number& balance = UserAssetManager::Balance(currencyType);
    ShowFlashText("general", "current currency " + std::to_string(IndexOf(currencyType)),
                  {balance.FullInforNumber(false)});
}

void NoticeText::ShowCompleteConstruct() {
    NoticeText& self = *Instance;
    self.showCompleteConstructCorou.Stop();
    Tween::KillAll(self.imageBg);
    Tween::KillAll(self.sunshine);
    // The alpha tween hangs on the visual and the blinking on its object, so each is ended by
    // itself.
    Tween::KillAll(self.sunshine->GetObject());
    self.showCompleteConstructCorou = self.StartTask(self.RunCompleteConstruct());
}

Task NoticeText::RunCompleteConstruct() {
    constructCompletionBg->SetActive(true);
    constructCompletionBg->SetAsLastSibling();
    imageBg->SetScale({imageBg->Scale().x, 0});
    TweenManager::TweenScaleY(imageBg, 1, fadeSeconds);
    sunshine->SetAlpha(1);
    TweenManager::ScaleBlinkEffect(sunshine->GetObject());
    co_await RealSeconds(holdSeconds);
    TweenManager::TweenScaleY(imageBg, 0, fadeSeconds);
    // Both closing tweens take the same time, so awaiting this one is enough before hiding.
    co_await TweenManager::TweenChangeAlpha(sunshine, 0, fadeSeconds);
    constructCompletionBg->SetActive(false);
}

}  // namespace gw
