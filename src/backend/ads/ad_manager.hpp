#pragma once

#include <memory>

#include "platform/engine/scene/component.hpp"

namespace gw {

namespace online {
class Ad;
}

/// The one way to a reward that costs an ad. In no-ads mode it costs diamonds instead.
class AdManager : public Singleton<AdManager> {
public:
    /// From the moment that an ad is shown until it pays or closes.
    static inline bool isRewardedVideoRunning = false;

    static inline Event<> OnAdRewardReady;
    static inline Event<> OnAdRewardClose;

    /// Calls `onDone` once the diamonds are paid or the ad is watched, and otherwise tells the player why not.
    /// The button that calls this must show the price: see AdsButton.
    static void ShowRewardAd(Action onDone);

    static void RequestInterstitial();
    /// Only requests one if none has loaded.
    static void ShowInterstitial();

    /// It shows at the top of the screen as soon as it has loaded.
    static void RequestBanner();
    static void HideBanner();
    static void DestroyBanner();

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void InitAds();
    void RequestRewardBasedVideo();
    void ShowVideo(Action onDone);
    void OnRewarded();
    void OnClosed();
    Task ShowCard();

    std::string idRewardAndroidT;
    std::string idInterstitialAndroidT;
    std::string idBannerAndroidT;
    std::shared_ptr<online::Ad> rewardedAd;
    std::shared_ptr<online::Ad> interstitial;
    std::shared_ptr<online::Ad> banner;
    Action onAdRewarded;
};

}  // namespace gw
