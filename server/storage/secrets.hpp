#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw::server {

/// 20 random letters and digits. With a seed, the same `serial` always gives the same id.
std::string MakeUserId(std::optional<std::uint64_t> seed, std::int64_t serial);

/// 256 random bits, in hexadecimal.
std::string MakeToken();

/// What is stored in a token's place.
std::string HashToken(std::string_view token);

/// Argon2id, slow on purpose unless `cheap`. Empty when memory runs out.
std::string HashPassword(std::string_view password, bool cheap);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace gw::server
