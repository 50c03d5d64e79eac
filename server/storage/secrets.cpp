/*
 * Makes user ids, tokens and hashes with libsodium. The functions that use the library start it
 * first through StartSodium, so callers need no setup of their own. Tokens and their hashes leave
 * as lowercase hex, while a password hash stays in libsodium's text form, which carries its salt
 * and cost.
 */
#include "server/storage/secrets.hpp"

#include <array>
#include <random>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace gw::server {
namespace {

constexpr std::size_t userIdLength = 20;
constexpr std::string_view userIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

void StartSodium() {
    // Runs once even when threads race here. A failure is remembered, so later calls throw too.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium could not start");
}

std::string ToHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string MakeUserId(std::optional<std::uint64_t> seed, std::int64_t serial) {
    StartSodium();
    // seed_seq takes 32 bits of each value, so the seed goes in as two halves.
    std::seed_seq sequence{seed.value_or(0), seed.value_or(0) >> 32, static_cast<std::uint64_t>(serial)};
    std::minstd_rand repeatable(sequence);
    std::string id(userIdLength, ' ');
    for (char& letter : id) {
        letter =
            userIdAlphabet[seed ? repeatable() % userIdAlphabet.size() : randombytes_uniform(userIdAlphabet.size())];
    }
    return id;
}

std::string MakeToken() {
    StartSodium();
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string HashToken(std::string_view token) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    // Without a key or salt the same token gives the same hash each time, so a stored hash can be
    // found by it.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(std::string_view password, bool cheap) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    const int result = crypto_pwhash_str(hash.data(), password.data(), password.size(),
                                         cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return result == 0 ? hash.data() : "";
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    StartSodium();
    // The cost is read from the hash, so cheap and slow ones verify alike.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace gw::server
