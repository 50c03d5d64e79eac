#include "app/components.hpp"

#include "platform/engine/layout/layout.hpp"

namespace gw {
namespace {

void RegisterCore() {}

void RegisterBackend() {}

void RegisterInterface() {}

void RegisterHome() {}

void RegisterCity() {}

void RegisterRewards() {}

void RegisterBattle() {}

void RegisterBarrack() {}

void RegisterHunt() {}

void RegisterMissions() {}

void RegisterEvents() {}

void RegisterSocial() {}

}  // namespace

void RegisterGameComponents() {
    RegisterCore();
    RegisterBackend();
    RegisterInterface();
    RegisterHome();
    RegisterCity();
    RegisterRewards();
    RegisterBattle();
    RegisterBarrack();
    RegisterHunt();
    RegisterMissions();
    RegisterEvents();
    RegisterSocial();
}

}  // namespace gw
