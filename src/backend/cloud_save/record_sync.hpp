#pragma once

#include <string>

#include "platform/engine/time/task.hpp"

namespace gw {

enum class SyncResult {
    Done,
    OtherDevice,  ///< The account is being played elsewhere.
    NoOwner,      ///< The account's record names no device, or is gone.
    Failed,       ///< The network or a disk; worth another try.
    Damaged,      ///< The record does not pass its checks, and was not used.
    NameTaken,    ///< Another player holds the name; nothing was stored.
};

/// The steps that move the signed-in account's record between the game and the database. Each is one attempt, and
/// replaces no local record unless it says `Done`. Whoever runs a step ends it at sign-out.
namespace RecordSync {

/// The node that names the one device on which the account is played.
std::string DevicePath();

/// Asks who owns the account. `Done` means this device.
Task SyncDownLastUserDevice(SyncResult& result);
/// Makes this device the owner. The other one can save until the claim arrives, so the local game first stops counting
/// as the account's: whether or not this run survives, a download comes before the next upload.
Task SyncUpLastUserDevice(SyncResult& result);

/// Makes the account's record the local game, file included. A new account is given a new player's record.
Task SyncDownUserData(SyncResult& result);
/// Names the local player as the record does, or by default if it gives no name.
Task SyncDownUserName();
/// Gives the account's record a name, unless another player holds it. The local game is left as it is.
Task ClaimUserName(std::string name, SyncResult& result);
/// Uploads the running game, provided that it is this account's. A name that another player holds is given up for the
/// one that the record has, so that it never keeps the rest of the game from the cloud.
Task PushAllUserData(SyncResult& result);
/// Replaces the account's record, and then the local game, by a new player's.
Task PushDefaultUserData(SyncResult& result);

}  // namespace RecordSync
}  // namespace gw
