/*
 * Splits a server's address into scheme, host and port, and writes these back in the forms needed
 * for HTTP and for folder names.
 */
#include "platform/online/server_url.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "server/network/address.hpp"

namespace gw::online {

ServerUrl ServerUrl::Parse(std::string_view text) {
    const bool isSecure = text.starts_with("https://");
    if (isSecure || text.starts_with("http://")) {
        std::string_view authority = text.substr(text.find("//") + 2);
        if (authority.ends_with('/')) authority.remove_suffix(1);
        if (const auto address = server::ParseAddress(authority, isSecure ? 443 : 80)) {
            return {isSecure, address->host, address->port};
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not of the form http://HOST:PORT or https://HOST:PORT", text));
}

std::string ServerUrl::Authority() const {
    // A colon in the host means IPv6, which needs brackets: ::1 with port 80 gives [::1]:80.
    return fmt::format("{}:{}", host.find(':') == host.npos ? host : '[' + host + ']', port);
}

std::string ServerUrl::FolderName() const {
    return fmt::format("{}_{}_{}", isSecure ? "https" : "http", host, port);
}

}  // namespace gw::online
