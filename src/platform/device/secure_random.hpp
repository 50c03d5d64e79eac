#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gw::device {

/// Fills `bytes` from the system's cryptographic source.
void SecureRandomBytes(std::span<std::uint8_t> bytes);

/// That many secure random bytes, as two lower-case hexadecimal digits each.
std::string SecureRandomHex(std::size_t byteCount);

}  // namespace gw::device
