#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// How hard a commit presses the data to disk. Both modes keep every committed write
// when the process is killed; Full also keeps it through a power loss, at about ten
// times the cost of a write.
enum class SqliteSync { Normal, Full };

struct SqliteOptions {
    std::filesystem::path path; // the database file, usually DataDir's save.db
    SqliteSync synchronous = SqliteSync::Normal;
    // How long a call waits for another process (the save inspector, a second game)
    // holding the file's lock, in milliseconds.
    int busyTimeoutMs = 2000;
    // Where failed writes and recoveries are reported besides stderr; may be null.
    Log* log = nullptr;
};

// The preferences store kept in an SQLite database in WAL mode: one row per key, every
// write committed before the call returns, so Flush has nothing left to do. Nothing is
// cached; every read asks the database, so other processes' writes are seen at once.
// Main thread only.
class SqlitePreferences final : public IPreferences {
public:
    struct OpenError {
        std::string message;
        // True when the fault is in the file's content (not a database, corrupt pages, a
        // table of another shape): moving the file aside and starting afresh helps. False
        // for faults outside the file (locked, no permission, disk error), where the file
        // may be sound and must be left where it is.
        bool contentFault = false;
    };

    // Opens or creates the store, checks its integrity and prepares its statements.
    // Returns null and fills `error` when the file cannot be used; touches nothing else.
    static std::unique_ptr<SqlitePreferences> TryOpen(const SqliteOptions& options, OpenError* error = nullptr);

    struct Opened {
        std::unique_ptr<IPreferences> store; // never null
        bool persistent = false;             // false: an in-memory stand-in, nothing will be kept
        std::filesystem::path movedAsideTo;  // where an unreadable file went (empty if none)
        std::string message;                 // what went wrong, for the player's log; empty if nothing
    };

    // The game's way in: opens the store and never fails. A file whose content is
    // unreadable is renamed to "<name>.corrupt-<YYYYMMDD-HHMMSS>" (its -wal and -shm files
    // along with it) and a fresh store is created; the message names both paths. A file
    // that cannot be opened for another reason is left alone and an in-memory store
    // stands in for this run. Messages go to stderr and to options.log.
    static Opened OpenOrRecover(const SqliteOptions& options);

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    // Direct integers are stored as decimal text in the same table.
    int32_t GetInt(const std::string& key, int32_t fallback = 0) override;
    void SetInt(const std::string& key, int32_t value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> Keys() override;
    // Every write is already committed; nothing to do.
    void Flush() override {}

    const std::filesystem::path& Path() const { return m_options.path; }
    // Number of writes that failed (disk full, lock held too long); each was reported.
    int FailedWrites() const { return m_failedWrites; }

private:
    explicit SqlitePreferences(const SqliteOptions& options) : m_options(options) {}
    void ReportFailure(const std::string& what);

    SqliteOptions m_options;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_set = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_keys = nullptr;
    int m_failedWrites = 0;
};

} // namespace engine
