/*
 * Keeps the connection state and announces it; its own listener plays the offline cover on a loss
 * and stops it on a reconnection.
 */
#include "core/app/internet_checker.hpp"

#include "core/media/video_player_manager.hpp"

namespace gw {

void InternetChecker::SetOnline(bool online) {
    isAvailableNw = online;
    OnNwStateChange.Raise(online);
}

void InternetChecker::OnCreate() {
    OnNwStateChange.Subscribe(this, [](bool online) {
        online ? VideoPlayerManager::StopPlayVideo() : VideoPlayerManager::PlayOfflineCover();
    });
}

}  // namespace gw
