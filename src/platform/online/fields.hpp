#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gw::online {

/// A text field of something a server sent or a file held; empty when it is missing or of another type.
inline std::string TextField(const nlohmann::json& object, const char* name) {
    const auto field = object.find(name);
    return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

}  // namespace gw::online
