#pragma once

#include <filesystem>

/// The folder that holds the player's files, locked against other copies of the game while this object lives.
/// The system releases the lock of a process that dies.
class DataFolder {
public:
    /// "tolven" in the user's XDG data folder.
    static std::filesystem::path Default();

    /// Creates the folder when it is missing. Throws `std::runtime_error`, with a line fit to show to the player, when
    /// it cannot be had or another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path StorePath() const { return _path / "save.sqlite3"; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};
