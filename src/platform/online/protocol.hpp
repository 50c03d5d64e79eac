#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What the clients and the server must agree on. docs/protocol.md describes the messages.
namespace gw::online {

/// How a call ended.
enum class Status {
    Ok,
    Unreachable,      ///< No connection, or it was lost. A write may or may not have been made.
    TimedOut,         ///< No answer in time. A write may or may not have been made.
    Denied,           ///< The access rules refuse it.
    Invalid,          ///< Malformed or too large.
    RateLimited,      ///< Too many attempts; try again in a while.
    NameTaken,        ///< Another account has this sign-in name.
    WrongCredential,  ///< No account has this name and password.
    OtherDevice,      ///< The stored record belongs to another device.
    StorageFailed,    ///< The disk is full or failing; nothing was written.
};

inline constexpr std::array<std::string_view, 10> statusNames{
    "ok",           "unreachable", "timed out",        "denied",       "invalid",
    "rate limited", "name taken",  "wrong credential", "other device", "storage failed"};

/// The status as it is written on the wire and in logs.
constexpr std::string_view Describe(Status status) {
    return statusNames[static_cast<std::size_t>(status)];
}

inline constexpr std::string_view timePath = "/current-time-server.php";
inline constexpr std::string_view devTimePath = "/current-time-server-dev.php";
inline constexpr std::string_view socketPath = "/v1";

inline constexpr std::size_t maxRequestBytes = 1 << 20;
inline constexpr std::size_t maxChatPayloadBytes = 1024;
inline constexpr std::size_t maxChannelNameBytes = 128;
inline constexpr std::size_t maxChannelsPerPlayer = 32;

inline constexpr std::size_t minAccountNameBytes = 3;
inline constexpr std::size_t maxAccountNameBytes = 64;
inline constexpr std::size_t minPasswordBytes = 8;
inline constexpr std::size_t maxPasswordBytes = 256;

}  // namespace gw::online
