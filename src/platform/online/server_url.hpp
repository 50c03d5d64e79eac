#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gw::online {

struct ServerUrl {
    /// Reads "http://host[:port]" or "https://host[:port]". Throws `std::invalid_argument` for anything else.
    static ServerUrl Parse(std::string_view text);

    /// "host:port", as HTTP names a server.
    std::string Authority() const;

    /// The same for every spelling of one address, and different for every other.
    std::string FolderName() const;

    bool isSecure = false;
    std::string host;
    std::uint16_t port = 0;
};

}  // namespace gw::online
