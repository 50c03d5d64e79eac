#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/record_json.hpp"

/// Records as JSON files. A `path` is given without its ".json".
namespace gw::JsonHelper {

/// The text of a JSON file. Throws DataError.
std::string ReadText(const std::filesystem::path& path);

/// Replaces a JSON file. Throws DataError.
void WriteText(const std::filesystem::path& path, std::string_view text);

/// Spreads compact JSON over lines, four blanks to a level.
std::string FormatJson(std::string_view json);

/// Loads and checks a record. Throws DataError.
template <class T>
T LoadJson(const std::filesystem::path& path) {
    return ParseRecord<T>(ReadText(path));
}

/// Writes a record for people to read and edit. Throws DataError.
template <class T>
void SaveJson(const std::filesystem::path& path, const T& record) {
    WriteText(path, FormatJson(PrintRecord(record)));
}

}  // namespace gw::JsonHelper
