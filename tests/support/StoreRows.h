#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The store's file as another program, or a spoilt disk, could leave it: rows written with SQL of the caller's.
namespace StoreRows {

/// `kind` and `value` are SQL expressions, such as "'int'", "NULL", "X'00ff'" or "3.5".
void Write(const std::filesystem::path& file, std::string_view key, std::string_view kind, std::string_view value);

/// Changes the kind column of a row alone.
void SetKind(const std::filesystem::path& file, std::string_view key, std::string_view kind);

/// A text as an SQL literal.
std::string Quoted(std::string_view text);

/// What SQLite's full check of the file says: "ok" when it is sound.
std::string IntegrityOf(const std::filesystem::path& file);

}  // namespace StoreRows
