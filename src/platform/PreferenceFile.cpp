/*
 * Keeps key-value pairs in one SQLite table, reading them all at once and writing back only the
 * changed keys in a single transaction. SQLite failures travel as SqlError up to Load and Write,
 * which catch them, report them and drop the connection. A connection that Load opened normally is
 * kept for Write; after a failure the next Write opens a new one. The flag unread_ links the two:
 * while it is set, Write must first move the old file out of the way.
 */
#include "platform/PreferenceFile.h"

#include <sqlite3.h>

#include <optional>

#include "engine/core/Log.h"
#include "platform/services/HttpTransfer.h"

namespace courier {
namespace {

struct SqlError : std::runtime_error {
    int code;

    explicit SqlError(sqlite3* database) : SqlError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}
    SqlError(int errorCode, const char* text) : std::runtime_error(text), code(errorCode) {}

    /// A plain SQLITE_ERROR from our own statements means that the table is not ours.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) throw SqlError(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    // SQLITE_STATIC means that SQLite does not copy the text, so the string must outlive Step.
    // Write binds strings that live in its own arguments.
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), int(value.size()), SQLITE_STATIC);
    }

    /// True if there is a row.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(database_);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The byte count is asked for after the text, as SQLite advises, and keeps any zero bytes
        // inside the string.
        return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : "";
    }

    // The stored type picks the alternative. NULL and blobs give nothing, and ReadAll leaves such
    // rows out.
    std::optional<Preferences::Value> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return int64_t(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT:
                return sqlite3_column_double(statement_, column);
            case SQLITE_TEXT:
                return Text(column);
            default:
                return std::nullopt;
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(database);
}

}  // namespace

// sqlite3_close refuses while a statement is unfinalized. Each Statement here is a local of
// ReadAll or Write, so unwinding destroys it before a catch block resets the connection.
void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file_.c_str(), &database);
    // Taken over before the result is checked, because SQLite usually hands out a handle even on
    // failure. It holds the error text and must be closed.
    database_.reset(database);
    prepared_ = false;
    if (result != SQLITE_OK) throw SqlError(database);
}

/// A read-only folder or a full disk has no room for the log or its shared index. A sole reader needs no index, and
/// a file that was closed properly needs no log.
void PreferenceFile::OpenWithoutWriting() {
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(file_.string() + "-wal", ignored);
    // An immutable file is read without regard to any log, so the option is left out when a log
    // exists; its newer changes would be missed.
    const std::string url = FileUrl(file_) + (hasLog ? "" : "?immutable=1");
    sqlite3* database = nullptr;
    sqlite3_open_v2(url.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none");
    database_.reset(database);
    // This must come before the first read: only then can SQLite read a file in WAL mode without
    // shared memory.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    Statement check(database_.get(), "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "its pages are inconsistent");

    Values values;
    // A database without the table is merely empty. Selecting from it would fail with
    // SQLITE_ERROR, which MeansDamage takes for damage.
    if (!Statement(database_.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").Step()) return values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.Step();) {
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

PreferenceFile::Values PreferenceFile::Load() {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return {};
    try {
        Open();
        try {
            return ReadAll();
        } catch (const SqlError& error) {
            // Damage goes on to the outer handler. Other errors get a second attempt that needs no
            // write access, and if that fails too, its error also ends up there.
            if (error.MeansDamage()) throw;
            OpenWithoutWriting();
            Values values = ReadAll();
            // This connection is read-only, so it is dropped to make Write open a writable one.
            database_.reset();
            return values;
        }
    } catch (const SqlError& error) {
        // Set for every failure. MoveAside clears it if the rename succeeds; otherwise it stays
        // set and the first Write tries to move the file.
        unread_ = true;
        if (error.MeansDamage()) {
            Log::Warning("{} is damaged ({}); starting afresh", file_.string(), error.what());
            MoveAside();
        } else {
            Report(error);
        }
        database_.reset();
        return {};
    }
}

void PreferenceFile::MoveAside() {
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    // Takes the first free name, so earlier copies survive: ".damaged", then ".damaged-2", then
    // ".damaged-3".
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", file_.string(), n);
    // The database itself comes last because each rename overwrites the error. A missing log or
    // index therefore does not count, and the result tells whether the main file was moved.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::filesystem::rename(file_.string() + suffix, aside + suffix, error);
    }
    unread_ = bool(error);
    if (!error) Log::Warning("The old file is kept as {}", aside);
}

bool PreferenceFile::Write(const Values& values, const std::set<std::string>& changed) {
    try {
        if (unread_) MoveAside();
        if (unread_) throw SqlError(SQLITE_CANTOPEN, "the unreadable file cannot be moved aside");
        if (!database_) Open();
        sqlite3* database = database_.get();
        // Runs once per connection, since Open clears the flag and synchronous is a setting of the
        // connection. It stays outside the transaction, where the journal mode could not be
        // switched. The value column has no declared type, so integers, floats and text come back
        // as the type they were stored with.
        if (!std::exchange(prepared_, true)) {
            Execute(database,
                    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        }
        // Takes the write lock at once, so a busy database fails here and not halfway through the
        // changes.
        Execute(database, "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            // A changed key that has no value was deleted. With changed {a, b} and values {a: 3},
            // a is stored and b is removed.
            const auto found = values.find(key);
            const bool deleted = found == values.end();
            Statement statement(database, deleted ? "DELETE FROM prefs WHERE key = ?1"
                                                  : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
            statement.Bind(1, key);
            if (!deleted) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute(database, "COMMIT");
        return true;
    } catch (const SqlError& error) {
        Report(error);
        database_.reset();  // Rolls back, and lets the next save open the file anew.
        return false;
    }
}

void PreferenceFile::Report(const std::exception& error) {
    if (std::exchange(reported_, true)) return;
    Log::Error("Progress cannot be saved in {}: {}. The game goes on and will try again", file_.string(), error.what());
}

}  // namespace courier
