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

bool MayWrite(std::string_view userId, PathView path, const Json& value, TreeStore& tree);

/// Whether a whole record comes from the device that owns the stored one. A late upload must not evict the device
/// that has just taken the account over.
bool IsFromOwningDevice(PathView path, const Document& record, TreeStore& tree);

}  // namespace gw::server
