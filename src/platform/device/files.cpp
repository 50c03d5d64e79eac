/*
 * Reads, replaces and appends to files, finds the folders the game works from, and locks the data
 * folder to one process. A replacement is written to a temporary file, synced and renamed over the
 * target, and then its folder is synced. Writers hand back an error code for the caller to judge,
 * while the folder searches, the device id and the lock throw Error when they cannot do their
 * work.
 */
#include "platform/device/files.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/error.hpp"
#include "platform/device/owned.hpp"
#include "platform/device/secure_random.hpp"

namespace gw::device {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t deviceIdBytes = 16;
constexpr mode_t ownerOnly = 0600;

// Call it straight after the failing call, since a later one may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// One write may take only part of the bytes, so what it took is cut off the front and the rest is
// tried again. A call interrupted by a signal (EINTR) is repeated, not reported.
std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

/// Opens a file that only its user may read, writes all of `bytes` and closes it, syncing first if asked.
std::error_code WriteOwnFile(const fs::path& file, int flags, std::string_view bytes, bool sync) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, ownerOnly);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (!error && sync && fsync(descriptor) != 0) error = LastError();
    // The close comes first in the condition, so it runs even after an earlier failure; its own
    // error is reported only if there was none before.
    return close(descriptor) != 0 && !error ? LastError() : error;
}

/// Makes a rename outlast a power cut. Some file systems cannot, and then there is nothing more to try.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// An empty HOME counts as unset, and then the user database is asked.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw Error("There is no home folder to keep the game's data in");
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    std::string contents;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        contents.append(block.data(), count);
    }
    // fread returns 0 both at the end and on an error, so only ferror tells a whole file from a
    // partial one.
    if (std::ferror(stream.get())) return std::nullopt;
    return contents;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view contents) {
    // A bare file name has an empty parent path, which SyncFolder could not open.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // It lies beside the target because a rename cannot cross file systems.
    const fs::path temporary = file.string() + ".tmp";
    // The sync must come before the rename, or a power cut could leave the new name on incomplete
    // contents. O_TRUNC empties a temporary file left by an interrupted run.
    error = WriteOwnFile(temporary, O_TRUNC, contents, true);
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

std::error_code AppendToFile(const fs::path& file, std::string_view line) {
    // The text goes in as given: the caller supplies the newline.
    return WriteOwnFile(file, O_APPEND, line, false);
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // For "save" the names tried are "save.damaged", "save.damaged-2", "save.damaged-3" and so on.
    // If the check itself fails, exists returns false and the loop ends.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    return aside;
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over in favour of the home folder.
    const bool usable = dataHome && fs::path(dataHome).is_absolute();
    return (usable ? fs::path(dataHome) : HomeFolder() / ".local/share") / "goldwall";
}

fs::path FindAssetsFolder() {
    std::error_code error;
    const fs::path start = fs::read_symlink("/proc/self/exe", error).parent_path();
    // From /opt/game/bin it tries /opt/game/bin/assets, /opt/game/assets and /opt/assets, then
    // stops, as the root has no relative part. If the link cannot be read, the path is empty and
    // the loop never runs.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", error)) return folder / "assets";
    }
    throw Error(fmt::format("There is no \"assets\" folder in or above {}", start.string()));
}

std::string LoadDeviceId(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "device-id";
    if (const auto stored = ReadFile(file)) {
        // Cuts at the first character that is not a lower-case hexadecimal digit, here normally
        // the newline, and then wants exactly 32 digits. A longer or shorter run is rejected.
        const std::string id = stored->substr(0, stored->find_first_not_of("0123456789abcdef"));
        if (id.size() == deviceIdBytes * 2) return id;
    }
    // A missing file makes this fail harmlessly, so its result is ignored.
    SetAside(file);
    const std::string id = SecureRandomHex(deviceIdBytes);
    if (const std::error_code error = WriteFileAtomically(file, id + '\n')) {
        throw Error(fmt::format("Cannot write {}: {}", file.string(), error.message()));
    }
    return id;
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // It holds the account's token and id, so it is closed to others however it was made.
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (!error) {
        // O_CLOEXEC matters for the lock too: a launched program that inherited the descriptor
        // would hold the lock after the game had ended.
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ownerOnly);
        if (descriptor < 0) error = LastError();
    }
    if (error) throw Error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    // Other failures mean a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw Error(fmt::format("Another copy of the game is already using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock; the file itself stays for next time.
    close(descriptor);
}

}  // namespace gw::device
