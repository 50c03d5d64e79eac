#pragma once

#include <stdexcept>

namespace gw::device {

/// Something the machine could not do. The message is fit to show to the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gw::device
