/*
 * Decides which paths of the tree a user may read or write, from the path's keys and the user's
 * id. CheckRead grants everything, nothing or the public keys alone, and PublicPart cuts a record
 * down to those keys by the same table. For writes, MayWrite judges the request by itself, while
 * CheckAgainstStored compares it with the tree. The remaining checks hold a chat sender's name and
 * a record's device against what is stored.
 */
#include "server/service/access_rules.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/storage/refusal.hpp"

namespace gw::server {
namespace {

constexpr std::string_view recentUsersKey = "Recent users";
constexpr std::string_view anyIndex = "*";

struct PublicKey {
    Path path;
    /// How many of its keys a reader must name. A read that stops short of the rest gets only what is public.
    std::size_t namedKeys;
};

// Paths are relative to a user's record. With 2 named keys, asking for userAssetData alone is
// refused; with 1, asking for resourcesData alone is allowed and yields just the listed numbers.
const PublicKey publicKeys[] = {
    {{"userName"}, 1},
    {{"userAssetData", "avaId"}, 2},
    {{"userAssetData", "level"}, 2},
    {{"recordsData", "recordRanks"}, 2},
    {{"goldMineData", "listGoldFactory", "*", "tier"}, 2},
    {{"buildingData", "upgradeNumber"}, 2},
    {{"resourcesData", "normalHouse", "upgradeNumber"}, 1},
    {{"resourcesData", "turbine", "upgradeNumber"}, 1},
    {{"resourcesData", "garage", "upgradeNumber"}, 1},
    {{"resourcesData", "hospital", "upgradeNumber"}, 1},
    {{"resourcesData", "securities", "0", "upgradeNumber"}, 1},
    {{"resourcesData", "barriers", "0", "upgradeNumber"}, 1},
};

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsInOwnRecord(std::string_view userId, PathView path) {
    return path.size() >= 2 && IsOneOf(path[0], {usersKey, "Dev users"}) && path[1] == userId;
}

bool LeadsToPublicKey(PathView inner) {
    return std::ranges::any_of(publicKeys, [&](const PublicKey& key) {
        const auto matches = [](const std::string& asked, const std::string& known) {
            return known == anyIndex || asked == known;
        };
        // The comparison stops at the first difference or at the end of the shorter path, and one
        // of the two must be used up. So goldMineData/listGoldFactory/3 passes, with 3 matching
        // "*", but adding a last key other than "tier" fails.
        const auto [asked, known] = std::ranges::mismatch(inner, key.path, matches);
        return inner.size() >= key.namedKeys && (asked == inner.end() || known == key.path.end());
    });
}

void CopyMatches(const Json& from, PathView pattern, Json& to) {
    if (pattern.empty()) {
        to = from;
    } else if (pattern[0] == anyIndex) {
        if (!from.is_structured()) return;
        // Children are written under their keys as text, so an array comes out as an object with
        // keys "0", "1" and so on. A child that lacks the rest of the pattern leaves a null.
        for (const auto& child : from.items()) CopyMatches(child.value(), pattern.subspan(1), to[child.key()]);
    } else if (const Json* child = FindChild(from, pattern[0])) {
        CopyMatches(*child, pattern.subspan(1), to[pattern[0]]);
    }
}

bool IsOwnRecentEntry(std::string_view userId, PathView path, const Json& value) {
    // The type is tested before get_ref, which throws on a value that is not a string.
    return path.size() == 3 && path[0] == recentUsersKey && path[2] == "id" && value.is_string() &&
           value.get_ref<const std::string&>() == userId;
}

/// The first slot is there to be taken in an empty list. An id may stand in one slot at a time.
bool IsFreeRecentSlot(std::string_view userId, const std::string& slot, TreeStore& tree) {
    const Json slots = ParseJson(tree.Read(Path{std::string(recentUsersKey)}));
    // Other slots must already exist, so a user cannot lengthen the list.
    const bool exists = slot == "0" || FindChild(slots, slot);
    // A user whose id stands in slot 2 may write it there again, but may not take slot 5 as well.
    return exists && std::ranges::none_of(slots.items(), [&](const auto& other) {
               const Json* id = FindChild(other.value(), "id");
               return other.key() != slot && id && *id == userId;
           });
}

}  // namespace

ReadAccess CheckRead(std::string_view userId, PathView path) {
    if (path.empty()) return ReadAccess::None;
    if (IsOneOf(path[0], {"Maintain", "Version"})) return ReadAccess::Full;
    if (userId.empty()) return ReadAccess::None;
    if (IsOneOf(path[0], {"Module", "Events", "GiftCodes", recentUsersKey})) return ReadAccess::Full;
    if (IsInOwnRecord(userId, path)) return ReadAccess::Full;
    // Another user's whole record has a path of two keys and is refused; a reader must go at least
    // one key deeper.
    const bool isPublic = path[0] == usersKey && path.size() > 2 && LeadsToPublicKey(path.subspan(2));
    return isPublic ? ReadAccess::PublicKeys : ReadAccess::None;
}

Json PublicPart(const Json& record) {
    Json part;
    for (const PublicKey& key : publicKeys) CopyMatches(record, key.path, part);
    Normalize(part, 0);
    return part;
}

bool MayWrite(std::string_view userId, PathView path, const Json& value) {
    return IsInOwnRecord(userId, path) || IsOwnRecentEntry(userId, path, value);
}

// Expects a path that MayWrite has accepted, since path[1] is read without a check of the length.
// Names are compared only for records under usersKey, and not when isNameStored is set.
void CheckAgainstStored(std::string_view userId, PathView path, const Document& document, TreeStore& tree,
                        bool isNameStored) {
    if (path[0] == recentUsersKey) Require(IsFreeRecentSlot(userId, path[1], tree), Status::Denied);
    if (path[0] == usersKey && !isNameStored)
        Require(!tree.IsNameTakenFrom(path[1], document.userName), Status::NameTaken);
}

bool MayChatAs(std::string_view userId, std::string_view sender, TreeStore& tree) {
    // Only a sender that starts with the user's id and goes on is looked up. For id "u7", "u7_Ann"
    // skips one separator and checks "Ann"; the length test keeps substr within range.
    if (userId.empty() || sender.size() <= userId.size() || !sender.starts_with(userId)) return true;
    return !tree.IsNameTakenFrom(userId, ToText(sender.substr(userId.size() + 1)));
}

bool IsFromOwningDevice(const std::optional<StoredMarks>& stored, const Document& record) {
    // A record not stored yet, or stored with the device "null", accepts any device; after that
    // the two must be equal.
    return !stored || stored->device == "null" || stored->device == record.device;
}

}  // namespace gw::server
