/*
 * Keeps a borrowed pointer to the services, valid only while an OnlineLink exists; Online()
 * dereferences it unchecked, so the link must come first.
 */
#include "core/app/online.hpp"

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

online::Services* current = nullptr;

}  // namespace

online::Services& Online() {
    return *current;
}

OnlineLink::OnlineLink(online::Services& services) {
    current = &services;
    Engine::OnFrameBegin.Subscribe(this, [] { current->Poll(Engine::GetDevice().Seconds()); });
}

OnlineLink::~OnlineLink() {
    current = nullptr;
}

}  // namespace gw
