#pragma once

#include "platform/engine/handle.hpp"
#include "platform/online/services.hpp"

namespace gw {

/// The services that this run talks to. Their callbacks can outlive a component: wrap them in `Guard`.
online::Services& Online();

/// Lends the services to the game for as long as it exists, and lets them answer at the start of every frame.
class OnlineLink : public Tracked {
public:
    explicit OnlineLink(online::Services& services);
    ~OnlineLink() override;
};

}  // namespace gw
