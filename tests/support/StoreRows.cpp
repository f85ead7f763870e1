#include "support/StoreRows.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace StoreRows {
namespace {

/// Opens the file for one statement, and closes it again.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &_database) != SQLITE_OK) Fail();
        sqlite3_busy_timeout(_database, 1000);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(_database); }

    /// Gives the first column of the first row, if any.
    std::string Run(const std::string& sql, std::string_view boundText = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
        sqlite3_bind_text(statement, 1, boundText.data(), static_cast<int>(boundText.size()), SQLITE_TRANSIENT);
        const int result = sqlite3_step(statement);
        const auto* text = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        std::string first = text ? reinterpret_cast<const char*>(text) : "";
        sqlite3_finalize(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return first;
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(_database)); }

    sqlite3* _database = nullptr;
};

}  // namespace

void Write(const std::filesystem::path& file, std::string_view key, std::string_view kind, std::string_view value) {
    Connection connection(file);
    connection.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)");
    connection.Run(fmt::format("REPLACE INTO prefs(key, kind, value) VALUES(?1, {}, {})", kind, value), key);
}

void SetKind(const std::filesystem::path& file, std::string_view key, std::string_view kind) {
    Connection(file).Run(fmt::format("UPDATE prefs SET kind = {} WHERE key = ?1", kind), key);
}

std::string Quoted(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
    return literal + "'";
}

std::string IntegrityOf(const std::filesystem::path& file) { return Connection(file).Run("PRAGMA integrity_check"); }

}  // namespace StoreRows
