/*
 * Simulates ads by counting time. Each advance brings a loading ad closer to loaded or failed, and
 * a showing one that is not a banner closer to its end, with callbacks on the way. The list holds
 * weak references, so an ad lasts only while the pointer that `Load` returned, or a copy, is kept.
 */
#include "platform/online/ads.hpp"

#include <utility>

namespace gw::online {
namespace {

constexpr double loadSeconds = 0.5;

}  // namespace

Ad::Ad(AdKind kind, std::string unitId, AdCallbacks callbacks)
    : kind(kind), unitId(std::move(unitId)), callbacks(std::move(callbacks)), secondsLeft(loadSeconds) {}

void Ad::Show() {
    if (!IsLoaded()) return;
    state = State::Showing;
    secondsLeft = kind == AdKind::Banner ? 0 : Ads::cardSeconds;
}

void Ad::Hide() {
    // A hidden banner can be shown again. Any other kind closes at the next advance, without a
    // reward.
    if (state == State::Showing) state = kind == AdKind::Banner ? State::Loaded : State::Closing;
}

void Ad::Advance(double seconds) {
    const bool isPlaying = state == State::Showing && kind != AdKind::Banner;
    if (state == State::Loading || isPlaying) secondsLeft -= seconds;
    if (state == State::Loading && secondsLeft <= 0) return FinishLoading();
    const bool wasWatched = isPlaying && secondsLeft <= 0;
    if (!wasWatched && state != State::Closing) return;
    // Set before the callbacks, so they find the ad over. The reward is reported before the
    // closing.
    state = State::Over;
    if (wasWatched && kind == AdKind::Rewarded && callbacks.onRewarded) callbacks.onRewarded("reward", 1);
    if (callbacks.onClosed) callbacks.onClosed();
}

void Ad::FinishLoading() {
    if (unitId.empty()) {
        state = State::Over;
        if (callbacks.onFailedToLoad) callbacks.onFailedToLoad("no ad unit id");
        return;
    }
    state = State::Loaded;
    // Shown before `onLoaded` is called, so that callback can hide the banner again.
    if (kind == AdKind::Banner) Show();
    if (callbacks.onLoaded) callbacks.onLoaded();
}

void Ads::Initialize(std::function<void()> onDone) {
    // Kept for the next advance, so `onDone` is not called from within this call.
    if (onDone) initializing.push_back(std::move(onDone));
}

std::shared_ptr<Ad> Ads::Load(AdKind kind, std::string unitId, AdCallbacks callbacks) {
    const auto ad = std::make_shared<Ad>(kind, std::move(unitId), std::move(callbacks));
    ads.push_back(ad);
    return ad;
}

std::vector<AdCard> Ads::VisibleCards() const {
    std::vector<AdCard> cards;
    for (const auto& weak : ads) {
        const auto ad = weak.lock();
        if (ad && ad->state == Ad::State::Showing) cards.push_back({ad->kind, ad->secondsLeft});
    }
    return cards;
}

void Ads::Advance(double seconds) {
    if (ads.empty() && initializing.empty()) return;
    std::erase_if(ads, [](const auto& ad) { return ad.expired(); });
    // By place, as a callback may load another ad, which starts in the next frame.
    for (std::size_t i = 0, count = ads.size(); i < count; ++i) {
        if (const auto ad = ads[i].lock()) ad->Advance(seconds);
    }
    // The list is emptied first, so a callback that initializes again is added to a fresh one and
    // its turn comes in the next advance.
    for (const auto& onDone : std::exchange(initializing, {})) onDone();
}

}  // namespace gw::online
