#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// What a key holds; `monostate` is a key that is absent.
using StoreValue = std::variant<std::monostate, int, float, std::string>;

class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& message, bool isDamage) : std::runtime_error(message), _isDamage(isDamage) {}

    /// True when the file's content is at fault, false when its surroundings are (space, permissions, locks).
    bool IsDamage() const { return _isDamage; }

private:
    bool _isDamage;
};

/// One connection to the SQLite database behind the key-value store. Every failure is a `StoreError`.
class StoreFile {
public:
    enum class Access {
        ReadWrite,
        /// Reads on a full disk, where the write-ahead log's index file cannot be made.
        ReadWithoutIndex,
        /// Reads in a folder where no file can be made at all; blind to the write-ahead log.
        ReadMainFileOnly,
    };

    /// The suffixes of the journal, the write-ahead log and its index, which SQLite keeps beside the database.
    static constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

    /// An empty path gives a database in memory.
    StoreFile(const std::filesystem::path& file, Access access);

    void ReadAll(const std::function<void(std::string key, StoreValue value)>& onEntry);

    /// A transaction that is not committed is undone when the connection closes.
    void Begin();
    void Write(std::string_view key, const StoreValue& value);
    void Commit();

    /// Makes what is committed outlast a power cut.
    void Sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void CheckIntegrity();
    void PrepareForWriting();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void Run(const Statement& statement);
    int Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _database;
    Statement _begin;
    Statement _replace;
    Statement _delete;
    Statement _commit;
};
