#pragma once

#include <string_view>

#include "server/storage/tree_store.hpp"

// Who may read and write what. An empty user id is someone who has not signed in.
namespace gw::server {

enum class ReadAccess {
    None,
    PublicKeys,  ///< Another player's record: `PublicPart` of it can be read, but not listened to.
    Full,
};

ReadAccess CheckRead(std::string_view userId, PathView path);

/// The keys of a player's record that make up the profile and the city which others see.
Json PublicPart(const Json& record);

/// What can be told from the request alone; `CheckAgainstStored` tells the rest.
bool MayWrite(std::string_view userId, PathView path, const Json& value);

/// Refuses, inside the transaction that would store it, a document that breaks a rule about what is stored: a name
/// that another player holds, an id of the recent players in a slot that does not exist or in a second one. A name
/// that `isNameStored` under the same key is the player's own.
void CheckAgainstStored(std::string_view userId, PathView path, const Document& document, TreeStore& tree,
                        bool isNameStored = false);

/// Whether a chat sender, which is the user id, "-" and a name, gives a name that no other player holds. The rest of
/// the sender is for the chat to judge.
bool MayChatAs(std::string_view userId, std::string_view sender, TreeStore& tree);

/// Whether a whole record comes from the device that owns the stored one. A late upload must not evict the device
/// that has just taken the account over.
bool IsFromOwningDevice(const std::optional<StoredMarks>& stored, const Document& record);

}  // namespace gw::server
