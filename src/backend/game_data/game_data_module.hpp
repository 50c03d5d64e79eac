#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "backend/game_data/cloud_common_data.hpp"

namespace gw {

class JsonReader;

/// One of the ten parts of the game data that the database can replace.
struct GameDataModule {
    std::string_view nodeName;    ///< Its node under "Module".
    std::string_view versionKey;  ///< Its key under "Version".
    std::string_view failText;    ///< What is logged when it cannot be had.
    std::string CloudCommonData::*shippedVersion;
    void (*pull)(const JsonReader& node, CloudCommonData& data);

    /// Replaces this module of `data` by the database's `node`, once all of it has been read and checked.
    /// A malformed module is logged and changes nothing; the result is then false.
    bool Install(const nlohmann::json& node, CloudCommonData& data) const;
};

/// The modules, in the order in which they are asked for.
std::span<const GameDataModule> GameDataModules();

}  // namespace gw
