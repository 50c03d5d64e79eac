#pragma once

#include <string>
#include <string_view>

#include "core/save/player_records.hpp"

namespace gw {

/// The content of the local save file.
struct LocalData : PlayerRecords {
    /// The id and name of a game that belongs to no account yet.
    static constexpr std::string_view unknownUser = "unknow";

    std::string userID{unknownUser};
    std::string userName{unknownUser};

    /// Reads and checks the whole file, so that nothing of a damaged one is ever used. Throws DataError.
    static LocalData Parse(std::string_view text);
    std::string Print() const;

    static void Fields(auto& field) {
        field("userID", &LocalData::userID);
        field("userName", &LocalData::userName);
        PlayerRecords::Fields(field, "recordData");
    }
};

}  // namespace gw
