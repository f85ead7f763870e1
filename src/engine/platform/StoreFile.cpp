/*
 * Wraps one SQLite connection that keeps the store in a table of key, kind and value. The
 * constructor does the careful part in a fixed order: it looks at the files before SQLite touches
 * them, opens the database, checks it, and only then prepares it for writing. Begin, Write and
 * Commit run statements prepared there, so they need ReadWrite access, and each Write belongs
 * between the other two. Results of SQLite calls go through Check, which turns failures into a
 * StoreError and decides whether the content is to blame.
 */
#include "engine/platform/StoreFile.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/NumberText.h"

namespace {

// A lock held elsewhere is waited for this long; after that the call fails with an error that is
// not damage.
constexpr int kBusyTimeoutMilliseconds = 100;

bool IsRegularOrAbsent(const std::filesystem::path& file) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

/// SQLite takes some very short files for empty databases and would write over them. A pipe or a device would
/// keep it waiting for bytes that may never come.
bool HoldsSomethingElse(const std::filesystem::path& file) {
    if (!IsRegularOrAbsent(file)) return true;
    constexpr std::string_view kMagic = "SQLite format 3";
    std::string start(kMagic.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(start.data(), std::ssize(start));
    // An absent or empty file gives no bytes and passes as a new database. A file with just "abc"
    // leaves the rest of the buffer zero, differs from the magic and is refused.
    return stream.gcount() > 0 && start != kMagic;
}

/// SQLite opens a journal or log that it finds, and would wait as long on a pipe there. Reading the main file alone
/// opens neither.
std::optional<std::filesystem::path> FindCompanionOfAnotherKind(const std::filesystem::path& file) {
    for (const char* companion : StoreFile::kCompanions) {
        const std::filesystem::path path = std::filesystem::path(file) += companion;
        if (!IsRegularOrAbsent(path)) return path;
    }
    return std::nullopt;
}

std::string ToUri(const std::filesystem::path& file, StoreFile::Access access) {
    if (file.empty()) return ":memory:";
    std::string uri = "file:";
    // Every byte is escaped, so that a "?", "#" or "%" in a folder's name is not taken for URI
    // syntax: "/a" becomes "file:%2f%61".
    for (const char c : file.string()) uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    // Declared immutable, the file is read without locks and without its log.
    return access == StoreFile::Access::ReadMainFileOnly ? uri + "?immutable=1" : uri;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count keeps text with a zero inside it whole. A NULL column gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// The store's integers are 32 bits; a larger one comes as its exact text.
StoreValue IntegerValue(int64_t integer) {
    // 2147483647 stays an integer, while 2147483648 comes as text.
    if (std::in_range<int>(integer)) return static_cast<int>(integer);
    return std::to_string(integer);
}

/// A real that no float holds comes as its exact text.
StoreValue RealValue(double real) {
    const auto single = static_cast<float>(real);
    // 0.5 survives the way to float and back. The double 0.1 does not, so it comes as text.
    if (static_cast<double>(single) == real) return single;
    return NumberText::FormatExact(real);
}

/// What the value column holds, whatever the kind column says.
StoreValue ReadValue(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER: return IntegerValue(sqlite3_column_int64(row, 2));
        case SQLITE_FLOAT: return RealValue(sqlite3_column_double(row, 2));
        // SQLite stores NaN as NULL.
        case SQLITE_NULL: return ColumnText(row, 1) == "float" ? StoreValue(NAN) : StoreValue();
        default: return ColumnText(row, 2);
    }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would be bound as NULL, not as empty text. SQLite does not copy the bytes, so
    // they must live until the statement has run.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, const StoreValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        BindText(statement, 2, "int");
        sqlite3_bind_int(statement, 3, *integer);
    } else if (const float* number = std::get_if<float>(&value)) {
        BindText(statement, 2, "float");
        sqlite3_bind_double(statement, 3, *number);
    } else {
        BindText(statement, 2, "string");
        // A value that is absent would make std::get throw; Write sends deletions another way.
        BindText(statement, 3, std::get<std::string>(value));
    }
}

}  // namespace

// The statements are declared after the database, so they are finalized before it closes.
void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const std::filesystem::path& file, Access access) {
    if (HoldsSomethingElse(file)) throw StoreError("file is not a database", true);
    if (const auto companion = file.empty() ? std::nullopt : FindCompanionOfAnotherKind(file);
        companion && access != Access::ReadMainFileOnly)
        throw StoreError(fmt::format("{} is no file", companion->filename().string()), false);

    sqlite3* database = nullptr;
    // Only ReadWrite may create the file; the other modes are for reading one that exists.
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::ReadWrite ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(ToUri(file, access).c_str(), &database, flags, nullptr);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, which
    // reads the message from it and may throw.
    _database.reset(database);
    Check(opened);
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);

    // Until the file is known to be sound, closing must leave it and its log as they were found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With an exclusive lock set before the first read, SQLite keeps the log's index in memory and
    // needs no file for it.
    if (access == Access::ReadWithoutIndex) Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    if (access != Access::ReadWrite) return;
    PrepareForWriting();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::ReadAll(const std::function<void(std::string, StoreValue)>& onEntry) {
    const Statement rows = Prepare("SELECT key, kind, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) onEntry(ColumnText(rows.get(), 0), ReadValue(rows.get()));
}

void StoreFile::Begin() { Run(_begin); }

void StoreFile::Write(std::string_view key, const StoreValue& value) {
    // A key without a value is stored as the absence of its row.
    const bool isDeletion = std::holds_alternative<std::monostate>(value);
    const Statement& statement = isDeletion ? _delete : _replace;
    BindText(statement.get(), 1, key);
    if (!isDeletion) BindValue(statement.get(), value);
    Run(statement);
}

void StoreFile::Commit() { Run(_commit); }

void StoreFile::Sync() {
    // Commits alone are not synced to disk in the mode set below. The checkpoint syncs the log and
    // copies it into the main file.
    Check(sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

void StoreFile::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    // A sound database answers with a single "ok"; anything else is the first problem found.
    if (ColumnText(verdict.get(), 0) != "ok") throw StoreError("database disk image is malformed", true);
}

void StoreFile::PrepareForWriting() {
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)");
    // Takes the write lock at once, so that a busy database fails here and not in the middle of
    // the writes.
    _begin = Prepare("BEGIN IMMEDIATE");
    _replace = Prepare("REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
    _commit = Prepare("COMMIT");
    // Comes last, because preparing the statements fails on a table without these columns, and
    // such a file should not have its journal mode changed first.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void StoreFile::Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

void StoreFile::Run(const Statement& statement) {
    // The result can be ignored because the reset returns the error of the last step. It also
    // readies the statement for its next use.
    sqlite3_step(statement.get());
    Check(sqlite3_reset(statement.get()));
}

int StoreFile::Check(int result) const {
    // SQLITE_ROW and SQLITE_DONE are handed back too, which is how ReadAll knows when to stop.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain SQL error means a table of another shape.
    const bool isDamage = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    throw StoreError(sqlite3_errmsg(_database.get()), isDamage);
}
