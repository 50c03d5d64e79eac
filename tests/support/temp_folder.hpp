/*
 * Ties a uniquely named folder to an object's lifetime; copying is ruled out because two owners
 * would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace gw {

/// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "goldwall-XXXXXX";
        // Replaces the X's in `name` itself, so the path is only known after this call.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace gw
