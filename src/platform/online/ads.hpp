#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw::online {

enum class AdKind { Rewarded, Interstitial, Banner };

/// Any of these may be left empty, and any may replace the ad that calls it.
struct AdCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    /// Only for a rewarded ad that was watched to its end, just before `onClosed`.
    std::function<void(const std::string& type, int amount)> onRewarded;
    std::function<void()> onClosed;
};

/// One ad. Letting go of it takes it off the screen and ends its callbacks.
class Ad {
public:
    Ad(AdKind kind, std::string unitId, AdCallbacks callbacks);

    bool IsLoaded() const { return state == State::Loaded; }

    /// Does nothing unless loaded. A banner shows by itself once loaded; the other kinds show only once.
    void Show();

    /// Hides a banner, or closes another kind early and without its reward.
    void Hide();

private:
    friend class Ads;
    enum class State { Loading, Loaded, Showing, Closing, Over };

    void Advance(double seconds);
    void FinishLoading();

    AdKind kind;
    std::string unitId;
    AdCallbacks callbacks;
    State state = State::Loading;
    double secondsLeft = 0;
};

/// What the game draws in place of an advertisement.
struct AdCard {
    AdKind kind;
    double secondsLeft;  ///< 0 for a banner, which stays.
};

/// A plain stand-in for an advertising network: an ad loads, shows a short card, rewards and closes.
class Ads {
public:
    static constexpr double cardSeconds = 3;

    void Initialize(std::function<void()> onDone);

    /// Fails to load when the unit id is empty.
    [[nodiscard]] std::shared_ptr<Ad> Load(AdKind kind, std::string unitId, AdCallbacks callbacks = {});

    std::vector<AdCard> VisibleCards() const;

private:
    friend class Services;
    void Advance(double seconds);

    std::vector<std::function<void()>> initializing;
    std::vector<std::weak_ptr<Ad>> ads;
};

}  // namespace gw::online
