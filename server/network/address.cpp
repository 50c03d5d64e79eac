/*
 * Splits host and port, checks the host's characters and lowers its case, without looking anything
 * up; text that does not fit gives an empty result.
 */
#include "server/network/address.hpp"

#include <cctype>
#include <charconv>

namespace gw::server {

std::optional<Address> ParseAddress(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    Address address{.port = defaultPort.value_or(0)};
    // In "[::1]" the last colon belongs to the host, so a closing bracket means no port.
    if (const std::size_t colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
        const auto [end, error] = std::from_chars(text.data() + colon + 1, text.data() + text.size(), address.port);
        // Refuses 65536 as out of range, and "80x" for what follows the number.
        if (error != std::errc() || end != text.data() + text.size()) return {};
        text = text.substr(0, colon);
    } else if (!defaultPort) {
        return {};
    }
    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    if (isBracketed) text = text.substr(1, text.size() - 2);
    for (const unsigned char c : text) {
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && !(isBracketed && c == ':')) return {};
        address.host += static_cast<char>(std::tolower(c));
    }
    if (address.host.empty()) return {};
    return address;
}

}  // namespace gw::server
