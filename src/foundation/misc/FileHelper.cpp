#include "foundation/misc/FileHelper.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace fs = std::filesystem;

namespace FileHelper {
namespace {

constexpr std::string_view kLogTag = "[FileHelper] ";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

enum class Failure { Quiet, Logged };

template <class Operation>
bool Attempt(Failure failure, Operation operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        if (failure == Failure::Logged) Log::Info("{}", error.what());
        return false;
    }
}

[[noreturn]] void Fail(const char* what, const Path& path, int error) {
    throw fs::filesystem_error(what, path, {error, std::generic_category()});
}

void CreateContainingDirectory(const Path& path) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

Path UnusedPathBeside(Path path) {
    do {
        path += '~';
    } while (fs::exists(fs::symlink_status(path)));
    return path;
}

/// Writes beside the file and then takes its place, so that a failure half-way loses nothing.
void ReplaceFile(const Path& path, std::string_view contents) {
    const Path target = fs::weakly_canonical(path);
    const Path draft = UnusedPathBeside(target);
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    file.close();
    std::error_code error = std::make_error_code(std::errc::io_error);
    if (file) fs::rename(draft, target, error);
    if (!error) return;
    SafeDeleteFile(draft);
    Fail("cannot write", path, error.value());
}

std::string JoinLines(std::span<const std::string> lines) {
    return lines.empty() ? "" : Text::Join(lines, "\n") + '\n';
}

std::vector<std::string> ReadLines(const Path& path) {
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file) Fail("cannot read", path, errno);
        std::string text(std::istreambuf_iterator<char>(file), {});
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        return Text::SplitLines(text);
    } catch (const std::exception&) {
        Log::Error("Failed to read file: {}", path.string());
        throw;
    }
}

bool IsDirectory(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<Entry> List(const Path& dir, bool wantDirectories) {
    std::vector<Entry> entries;
    if (!IsDirectory(dir)) return entries;
    std::error_code ignored;
    for (const Entry& entry : fs::directory_iterator(dir, ignored)) {
        if (IsDirectory(entry) == wantDirectories) entries.push_back(entry);
    }
    std::ranges::sort(entries);
    return entries;
}

/// Absolute, with links followed and no separator at the end.
Path Resolve(const Path& path) {
    const Path resolved = fs::weakly_canonical(fs::absolute(path));
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool Holds(const Path& outer, const Path& inner) { return std::ranges::mismatch(outer, inner).in1 == outer.end(); }

/// The old destination goes only once the source has taken its place.
void ReplaceDirectory(const Path& from, const Path& to) {
    if (!IsDirectory(from) || Holds(from, to) || Holds(to, from)) Fail("cannot move", from, EINVAL);
    fs::create_directories(to);
    const Path displaced = UnusedPathBeside(to);
    fs::rename(to, displaced);
    try {
        fs::rename(from, to);
    } catch (const fs::filesystem_error&) {
        fs::rename(displaced, to);
        throw;
    }
    SafeDeleteDirectory(displaced, true);
}

void MoveFile(const Path& from, const Path& to) {
    if (IsDirectory(from)) Fail("cannot move", from, EISDIR);
    if (fs::exists(to)) Fail("cannot move", to, EEXIST);
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) Fail("cannot move", from, error.value());
    fs::copy_file(from, to);
    fs::remove(from);
}

void CopyTree(const Path& source, const Path& dest, bool copySubDirs, const DDirectoryCopyFilter& filter,
              const Path& skipped) {
    const std::vector<Entry> subDirs = copySubDirs ? List(source, true) : std::vector<Entry>();
    fs::create_directories(dest);
    ForEachFileInDirectory(source, [&](const Entry& file) {
        std::string name = file.path().filename();
        if (!filter || filter(name)) fs::copy_file(file, dest / name, fs::copy_options::overwrite_existing);
    });
    for (const Entry& dir : subDirs) {
        if (Resolve(dir) != skipped) CopyTree(dir, dest / dir.path().filename(), true, filter, skipped);
    }
}

}  // namespace

void EnsureContainingDirectoryExists(const Path& filePath) {
    if (Attempt(Failure::Quiet, [&] { CreateContainingDirectory(filePath); })) return;
    Log::Warning("{}EnsureDirectoryExists: Failed to create directory: {}", kLogTag, filePath.parent_path().string());
}

bool WriteTextFile(const Path& filePath, std::string_view fileContents) {
    EnsureContainingDirectoryExists(filePath);
    if (Attempt(Failure::Quiet, [&] { ReplaceFile(filePath, fileContents); })) return true;
    Log::Warning("{}WriteTextFile: Failed to write file:{}", kLogTag, filePath.string());
    return false;
}

bool WriteTextFile(const Path& filePath, std::span<const std::string> fileLines) {
    return WriteTextFile(filePath, JoinLines(fileLines));
}

std::string CombinePaths(const std::vector<std::string>& paths) {
    Path combined;
    for (const std::string& path : paths) {
        if (!path.empty()) combined /= path;
    }
    return combined;
}

std::string AddLocalFileUrlScheme(std::string_view absolutePath) {
    return fmt::format("file://{}{}", absolutePath.starts_with('/') ? "" : "/", absolutePath);
}

void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath) {
    std::vector<std::string> lines = ReadLines(filePath);
    for (int64_t index = 0; lineAction && index < std::ssize(lines); ++index) {
        if (index < 0) Fail("cannot step before the first line of", filePath, ERANGE);
        index += lineAction(lines, static_cast<int>(index));
    }
    if (saveFilePath.empty()) return;
    CreateContainingDirectory(saveFilePath);
    ReplaceFile(saveFilePath, JoinLines(lines));
}

bool SafeDeleteFile(const Path& file) {
    return !IsDirectory(file) && Attempt(Failure::Quiet, [&] { fs::remove(file); });
}

bool SafeDeleteDirectory(const Path& dir, bool recursive) {
    return IsDirectory(dir) && Attempt(Failure::Quiet, [&] { recursive ? fs::remove_all(dir) : fs::remove(dir); });
}

bool SafeCopyFile(const Path& fromFile, const Path& toFile) {
    return Attempt(Failure::Logged, [&] {
        CreateContainingDirectory(toFile);
        fs::copy_file(fromFile, toFile);
    });
}

bool SafeMoveFile(const Path& fromFile, const Path& toFile) {
    return Attempt(Failure::Logged, [&] {
        CreateContainingDirectory(toFile);
        MoveFile(fromFile, toFile);
    });
}

bool SafeMoveDirectory(const Path& fromDir, const Path& toDir) {
    return Attempt(Failure::Quiet, [&] { ReplaceDirectory(Resolve(fromDir), Resolve(toDir)); });
}

void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName) {
    if (!IsDirectory(sourceDirName) || !Attempt(Failure::Quiet, [&] { fs::create_directories(destDirName); })) return;
    ForEachFileInDirectory(sourceDirName,
                           [&](const Entry& file) { SafeMoveFile(file, destDirName / file.path().filename()); });
    ForEachSubDirectory(sourceDirName,
                        [&](const Entry& dir) { SafeMoveDirectory(dir, destDirName / dir.path().filename()); });
}

void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match) {
    ForEachFile(List(dirPath, false), action, match);
}

void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match) {
    ForEachDirectory(List(dirPath, true), action, match);
}

void ForEachFile(std::span<const Entry> fileInfos, const EntryAction& action, const EntryMatch& match) {
    for (const Entry& entry : fileInfos) {
        if (!match || match(entry)) action(entry);
    }
}

void ForEachDirectory(std::span<const Entry> dirInfos, const EntryAction& action, const EntryMatch& match) {
    ForEachFile(dirInfos, action, match);
}

void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter) {
    if (IsDirectory(sourceDirName)) CopyTree(sourceDirName, destDirName, copySubDirs, filter, Resolve(destDirName));
}

}  // namespace FileHelper
