/*
 * Finds the folder for saved games, creates it, and holds a lock on it through one open descriptor
 * from constructor to destructor.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path HomeFolder() {
    // An unset and an empty HOME are alike here: both fall through to the user's entry in the
    // password database.
    if (fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    if (!user) throw std::runtime_error("Cannot find a home folder for saved games; name one with --data-dir.");
    return user->pw_dir;
}

int OpenFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // A program started from here must not inherit the descriptor, or it would hold the lock after
    // the game ends.
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    // The error from creating the folder is the first cause, so it is preferred to errno from
    // opening.
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}.", path.string(), error.message()));
}

}  // namespace

fs::path DataFolder::Default() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME gives ~/.local/share/tolven.
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local" / "share") / "tolven";
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)), _descriptor(OpenFolder(_path)) {
    // The lock is on the folder itself, so that it needs no write access. A file system without locks is let through.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(_descriptor);
    throw std::runtime_error(fmt::format("Another copy of Tolven is already running on {}.", _path.string()));
}

DataFolder::~DataFolder() { close(_descriptor); }
