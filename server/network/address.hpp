#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw::server {

struct Address {
    std::string host;  ///< In lower case, and without an IPv6 address's brackets.
    std::uint16_t port = 0;
};

/// Reads "host:port" or "[::1]:port". The port may be left out when there is a default.
std::optional<Address> ParseAddress(std::string_view text, std::optional<std::uint16_t> defaultPort = {});

}  // namespace gw::server
