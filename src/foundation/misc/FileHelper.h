#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// File operations that report a failure instead of raising it; only ForEachLine and DirectoryCopy raise.
namespace FileHelper {

using Path = std::filesystem::path;
using Entry = std::filesystem::directory_entry;
using EntryAction = std::function<void(const Entry&)>;
/// An empty one accepts every entry.
using EntryMatch = std::function<bool(const Entry&)>;
/// May change `lines`. Returns the number of further lines to skip; -1 visits the same index again.
using DForEachLineAction = std::function<int(std::vector<std::string>& lines, int lineIdx)>;
/// Says whether to copy the file, and may give the copy another name.
using DDirectoryCopyFilter = std::function<bool(std::string& filename)>;

void EnsureContainingDirectoryExists(const Path& filePath);

/// A write that fails logs a warning and leaves an earlier file as it was.
bool WriteTextFile(const Path& filePath, std::string_view fileContents);
bool WriteTextFile(const Path& filePath, std::span<const std::string> fileLines);

/// A rooted path replaces all that came before it.
std::string CombinePaths(const std::vector<std::string>& paths);
std::string AddLocalFileUrlScheme(std::string_view absolutePath);

/// Edits a text file line by line, and saves the result when `saveFilePath` is given.
void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath = {});

/// A file that does not exist counts as deleted.
bool SafeDeleteFile(const Path& file);
bool SafeDeleteDirectory(const Path& dir, bool recursive);
/// Neither overwrites.
bool SafeCopyFile(const Path& fromFile, const Path& toFile);
bool SafeMoveFile(const Path& fromFile, const Path& toFile);
/// Replaces the destination. Refuses, touching nothing, when the source is missing or either folder holds the other.
bool SafeMoveDirectory(const Path& fromDir, const Path& toDir);
/// Subfolders replace those of the same name; a file whose name is taken stays behind.
void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName);

/// A folder is listed, in order of name, before the first call. One that does not exist counts as empty.
void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = {});
void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = {});
void ForEachFile(std::span<const Entry> fileInfos, const EntryAction& action, const EntryMatch& match = {});
void ForEachDirectory(std::span<const Entry> dirInfos, const EntryAction& action, const EntryMatch& match = {});

/// Overwrites files that exist. A destination inside the source is not copied into itself.
void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter = {});

}  // namespace FileHelper
