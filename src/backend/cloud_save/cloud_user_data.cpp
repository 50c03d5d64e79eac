/*
 * Converts a player's database record from JSON and back.
 */
#include "backend/cloud_save/cloud_user_data.hpp"

#include "core/data/record_json.hpp"

namespace gw {

CloudUserData CloudUserData::Read(const nlohmann::json& node) {
    return ReadRecord<CloudUserData>(node);
}

std::string CloudUserData::Print() const {
    return JsonWriter::Print([this](JsonWriter root) {
        Stored<CloudUserData>::Write(root, *this);
        // Fields leaves the device out, so it is added by hand.
        root["lastDeviceID"].Write(lastDeviceID);
    });
}

}  // namespace gw
