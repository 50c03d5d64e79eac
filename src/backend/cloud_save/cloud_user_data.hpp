#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/save/player_records.hpp"

namespace gw {

/// A player's record in the database.
struct CloudUserData : PlayerRecords {
    std::string lastDeviceID;  ///< The device that owns the account. Uploaded with the record, but read on its own.
    std::string userName;

    /// Reads and checks the whole record, so that nothing of a malformed one is ever used. Throws DataError.
    static CloudUserData Read(const nlohmann::json& node);
    /// The JSON text to upload.
    std::string Print() const;

    static void Fields(auto& field) {
        field("userName", &CloudUserData::userName);
        PlayerRecords::Fields(field, "recordsData");
    }
};

}  // namespace gw
