/*
 * Draws random bytes from libsodium, raw or as hexadecimal text.
 */
#include "platform/device/secure_random.hpp"

#include <sodium.h>

#include "platform/device/error.hpp"

namespace gw::device {

void SecureRandomBytes(std::span<std::uint8_t> bytes) {
    // A repeated call returns 1, which is no failure, so initialising before each draw is fine.
    if (sodium_init() < 0) throw Error("The system has no secure random source");
    if (!bytes.empty()) randombytes_buf(bytes.data(), bytes.size());
}

std::string SecureRandomHex(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    SecureRandomBytes(bytes);
    // The bytes 0x0a and 0xff give "0aff".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace gw::device
