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

    /// Calls `onDone` once the diamonds are paid or the ad is watched, and otherwise tells the player why not.
    /// The button that calls this must show the price: see AdsButton.
    static void ShowRewardAd(Action onDone);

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
    std::shared_ptr<online::Ad> rewardedAd;
    Action onAdRewarded;
};

}  // namespace gw
