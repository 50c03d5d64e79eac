/*
 * Loads and shows the rewarded, interstitial and banner ads, one of each held at a time. Nothing
 * is requested until the common data has been pulled, as the unit ids come from it. A rewarded ad
 * goes from `RequestRewardBasedVideo` to `ShowVideo`; its callbacks then pay through `OnRewarded`
 * and clean up in `OnClosed`, which also loads the next one. The action to pay out waits in
 * `onAdRewarded` in the meantime.
 */
#include "backend/ads/ad_manager.hpp"

#include <fmt/format.h>

#include "backend/cloud/pull_source_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/online.hpp"
#include "core/app/version.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "core/toolbox/master.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

/// Nothing while no ad covers the screen.
std::optional<double> SecondsLeftOfCard() {
    for (const online::AdCard& card : Online().ads.VisibleCards()) {
        // Banners are passed over, because they leave the rest of the screen in use.
        if (card.kind != online::AdKind::Banner) return card.secondsLeft;
    }
    return std::nullopt;
}

}  // namespace

void AdManager::Configure(const Attributes& attributes) {
    attributes.Read("test-unit", idRewardAndroidT);
    attributes.Read("test-interstitial", idInterstitialAndroidT);
    attributes.Read("test-banner", idBannerAndroidT);
}

void AdManager::OnCreate() {
    PullSourceManager::AfterPullCommonDataDone.Subscribe(this, &AdManager::InitAds);
}

void AdManager::InitAds() {
    Online().ads.Initialize([] { DebugManager::Log("ads are ready"); });
    RequestRewardBasedVideo();
}

void AdManager::ShowRewardAd(Action onDone) {
    if (!UserAssetManager::Instance->data->isNoAds) return Instance->ShowVideo(std::move(onDone));
    // The action runs only if the diamonds could be taken.
    if (UserAssetManager::SubtractCurrenciesUser({CurrencyType::diamond, GameData().noAdsDiamond})) Call(onDone);
}

void AdManager::RequestRewardBasedVideo() {
    online::AdCallbacks callbacks{
        .onLoaded = [] { OnAdRewardReady.Raise(); },
        .onFailedToLoad = [](const std::string& message) { DebugManager::Log("no ad: " + message); },
        .onRewarded = Guard([this](const std::string&, int) { OnRewarded(); }),
        .onClosed = Guard([this] { OnClosed(); }),
    };
    // Development builds of the data use the test unit from the layout attributes, others the unit
    // from the game data.
    const std::string& unit = PullSourceManager::isDev ? idRewardAndroidT : GameData().idVideo;
    rewardedAd = Online().ads.Load(online::AdKind::Rewarded, unit, std::move(callbacks));
}

void AdManager::ShowVideo(Action onDone) {
    const bool isNewerThanPublished = Master::CheckVer(appVersion, PullSourceManager::verGame) > 0;
    if (!isNewerThanPublished || !rewardedAd || !rewardedAd->IsLoaded()) {
        NoticeText::ShowFlashText("general", "loading ad");
        // While a video is running no new one is requested, as it would take the place of the
        // running ad in `rewardedAd`.
        if (isNewerThanPublished && !isRewardedVideoRunning) RequestRewardBasedVideo();
        return;
    }
    isRewardedVideoRunning = true;
    // The flag and the action are in place before the ad is shown, so that its callbacks find them
    // however soon they come.
    onAdRewarded = std::move(onDone);
    rewardedAd->Show();
    StartTask(ShowCard());
}

void AdManager::OnRewarded() {
    // The member is emptied before the action runs, so one ad pays once even if the reward were
    // reported again.
    Call(std::exchange(onAdRewarded, {}));
    isRewardedVideoRunning = false;
}

void AdManager::OnClosed() {
    // An ad closed before its reward drops the action unpaid. After a reward there is nothing left
    // to drop.
    onAdRewarded = {};
    isRewardedVideoRunning = false;
    // A shown ad is used up, so the next is loaded now to be ready for the next press of the
    // button.
    RequestRewardBasedVideo();
    OnAdRewardClose.Raise();
}

void AdManager::RequestInterstitial() {
    const std::string& unit = PullSourceManager::isDev ? Instance->idInterstitialAndroidT : GameData().idInterstitial;
    Instance->interstitial = Online().ads.Load(online::AdKind::Interstitial, unit);
}

void AdManager::ShowInterstitial() {
    AdManager& self = *Instance;
    // With nothing loaded the player sees no ad this time; the request serves a later call.
    if (!self.interstitial || !self.interstitial->IsLoaded()) return RequestInterstitial();
    self.interstitial->Show();
    self.StartTask(self.ShowCard());
}

void AdManager::RequestBanner() {
    // The old banner is taken down first, so two are not held at once, and its frame stays hidden
    // until the new one has loaded.
    DestroyBanner();
    AdManager& self = *Instance;
    const auto show = self.Guard([] { Instance->Find("adBanner")->SetActive(true); });
    self.banner = Online().ads.Load(online::AdKind::Banner, self.idBannerAndroidT, {.onLoaded = show});
}

void AdManager::HideBanner() {
    if (Instance->banner) Instance->banner->Hide();
    Instance->Find("adBanner")->SetActive(false);
}

void AdManager::DestroyBanner() {
    // Hiding needs the ad object, so it comes before the reset. Without a banner, only the frame
    // is hidden.
    HideBanner();
    Instance->banner.reset();
}

Task AdManager::ShowCard() {
    Object* card = Find("adCard");
    card->SetActive(true);
    // The loop tests whether a card exists, not its value: an optional that holds 0 still counts
    // as true, so the card stays until the ad itself is gone.
    while (const std::optional<double> secondsLeft = SecondsLeftOfCard()) {
        // Rounds up, so 4.2 seconds read as 5, and 0 appears only when no time is left.
        card->Find<Text>("adSeconds")->SetText(fmt::format("{:.0f}", std::ceil(*secondsLeft)));
        co_await NextFrame();
    }
    card->SetActive(false);
}

}  // namespace gw
