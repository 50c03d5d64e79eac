#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace gw::device {

/// The whole file; nothing if it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file, making its folder if need be. Whatever happens, it holds all of the old or all of the new.
/// Returns the reason if it failed.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of a file, making it, if need be, readable by its user only. Not synced: for logs.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& file, std::string_view line);

/// Renames a damaged file to a free name beside it, so that nothing overwrites it. Returns that name.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// $XDG_DATA_HOME/goldwall, or ~/.local/share/goldwall.
std::filesystem::path DefaultDataFolder();

/// The nearest "assets" folder beside or above the executable. Throws if there is none.
std::filesystem::path FindAssetsFolder();

/// 32 hexadecimal digits, drawn at the first call and kept in the data folder. Throws if they cannot be kept.
std::string LoadDeviceId(const std::filesystem::path& dataFolder);

/// Keeps other copies of the game out of a data folder. The system lets go of it even after a crash.
class FolderLock {
public:
    /// Makes the folder if need be. Throws if that fails or another copy has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace gw::device
