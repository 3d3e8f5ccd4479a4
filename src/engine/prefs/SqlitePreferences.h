#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferences.h"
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
    // How long opening waits for another process (the save inspector, a second game)
    // holding the file's lock, in milliseconds. Opening happens before the first frame.
    int openBusyTimeoutMs = 250;
    // How long a write during the run waits for such a lock. 0: never, so no frame stalls;
    // a write that meets a lock moves the run onto its in-memory copy instead.
    int busyTimeoutMs = 0;
    // A cap on the file's size in pages, as a full disk would impose (0: none). For tests.
    int maxPageCount = 0;
    // Commits only append to the journal; folding it into the file (two fsyncs) waits for
    // Checkpoint(), which the engine calls where no frame waits. Should the journal still
    // reach this many pages (a very long stay in one scene), the write that gets there
    // folds it at once rather than let it grow without bound. 0: never.
    int journalPageCap = 8192;
    // Where failed writes and recoveries are reported besides stderr; may be null. Must
    // outlive the store (its end may report a recovery).
    Log* log = nullptr;
};

// The preferences store kept in an SQLite database in WAL mode: one row per key, every
// write committed before the call returns (a group of writes, at its outermost commit),
// so Flush has nothing left to do. Nothing is cached; every read asks the database, so
// other processes' writes are seen at once. Main thread only.
//
// A file is judged on a read-only connection first (integrity, the table's shape, every
// row read) and changed only once it is accepted; then a write is tried, so a file that
// opens but cannot be written is found at once. When a write fails during the run (disk
// full, another program holding the lock, the file turned read-only), the store reports
// it once, copies what the file holds into memory (with the writes of the group that
// failed) and goes on there: the game keeps playing on what was saved, and
// NotKeptReason() says why nothing is kept meanwhile. The copy is the truth while the
// file cannot be written. At each Checkpoint() (a safe point: pause, scene load) the
// store tries the file again, without waiting on a lock, judging it as at open; once it
// takes writes, what the run changed meanwhile is written back in one transaction and
// the store carries on with the file. A file that is no longer a sound save of this
// game is moved aside as at open and a fresh one made from the copy. The store's end
// (the game closing) is a last such try. A copy that could
// not be read from the file in the first place is never written back (it would put a
// fresh start over the real save).
class SqlitePreferences final : public IPreferences {
public:
    struct OpenError {
        std::string message;
        // True when the fault is in the file's content (not a database, corrupt pages, a
        // table of another shape): moving the file aside and starting afresh helps. False
        // for faults outside the file (locked, no permission, disk full or failing), where
        // the file may be sound and must be left where it is.
        bool contentFault = false;
        // For faults outside the file: why it cannot be written, in words for the player.
        std::string plainReason;
        // What the file holds, when it could be read although it cannot be written.
        std::map<std::string, std::string> savedValues;
        bool savedValuesRead = false;
        // OpenForReading only: there is no save yet (no file, or one without the table).
        bool noSave = false;
    };

    // Judges the file, then opens it for writing and checks that a write goes through.
    // Returns null and fills `error` when the file cannot be used; changes nothing in a
    // file it refuses.
    static std::unique_ptr<SqlitePreferences> TryOpen(const SqliteOptions& options, OpenError* error = nullptr);

    // Opens an existing file for looking only, on a read-only connection: the file is
    // never changed (a write to this store is reported and goes no further than memory).
    // A missing file is an error, not created.
    static std::unique_ptr<SqlitePreferences> OpenForReading(const SqliteOptions& options, OpenError* error = nullptr);

    struct Opened {
        std::unique_ptr<IPreferences> store; // never null
        bool persistent = false;             // false: an in-memory stand-in, nothing will be kept
        std::filesystem::path movedAsideTo;  // where an unreadable file went (empty if none)
        std::string message;                 // what went wrong, for the player's log; empty if nothing
    };

    // The game's way in: opens the store and never fails. A file whose content is
    // unreadable (or whose table has another shape) is renamed to
    // "<name>.corrupt-<YYYYMMDD-HHMMSS>" (its -wal and -shm files along with it) and a fresh
    // store is created; the message names both paths. A file that is sound but cannot be
    // written (read-only, locked, disk full) is left alone and the run goes on on an
    // in-memory copy of what it holds, whose NotKeptReason() says so; when the file could
    // be read, the copy is a store that tries the file again at each Checkpoint() as a
    // store that lost the file mid-run does. Messages go to stderr and to options.log.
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
    // Every write is already committed (a group's at its end); nothing to do.
    void Flush() override;
    // Folds the journal into the database file without waiting for other connections;
    // does nothing inside a group or when nothing was written since the last. On the
    // in-memory copy it tries the file again instead (see TryWritingAgain).
    void Checkpoint() override;
    // Outside a group, on the in-memory copy: judges the file as at open (no wait on a
    // lock) and, when it takes writes, writes back what the run changed since it moved
    // into memory (the whole copy into a fresh file) in one transaction, reports it, and
    // goes on with the file. Returns true when the store is back on the file.
    bool TryWritingAgain();

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    std::string NotKeptReason() const override;

    const std::filesystem::path& Path() const { return m_options.path; }
    // Number of writes that failed; each was reported. After the first the store runs in
    // memory (writes there do not fail).
    int FailedWrites() const { return m_failedWrites; }
    // True once the run goes on in memory.
    bool InMemory() const { return m_memory != nullptr; }
    // Pages written to the journal since it was last folded into the file.
    int JournalPages() const { return m_journalPages; }

private:
    explicit SqlitePreferences(const SqliteOptions& options) : m_options(options) {}
    int Prepare();
    // One write of the run: through the database, or the memory copy once there.
    void Write(const std::string& key, const std::string* value);
    // A write failed with `rc`: report it, copy the file's committed rows and the group's
    // writes into memory, close the file and go on there.
    void MoveToMemory(int rc, const std::string& what);
    void CloseDatabase();
    // Takes over the open connection and statements of `other` (a store just opened on
    // the same file).
    void Adopt(SqlitePreferences& other);
    // Writes the copy's values back into the freshly opened file in one transaction:
    // every value when `whole`, else the keys the run changed while in memory.
    int WriteBack(bool whole);
    // Called by SQLite after each commit, in place of its own automatic checkpoint.
    static int OnJournalCommit(void* self, sqlite3* db, const char* schema, int pages);

    SqliteOptions m_options;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_set = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_keys = nullptr;
    int m_failedWrites = 0;
    int m_journalPages = 0;

    int m_depth = 0;
    bool m_abandoned = false;
    // The writes of the open group, in order (no value: a deletion), so a group that fails
    // half way still reaches the memory copy whole.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_groupWrites;

    std::unique_ptr<MemoryPreferences> m_memory;
    // The keys written or deleted since the run moved into memory, to be written back.
    std::set<std::string> m_unsaved;
    // Whether the copy holds everything the file held when the run moved into memory;
    // only such a copy may be written back.
    bool m_copyIsWhole = false;
    // False once the file can no longer be tried (it could not be moved aside), and for
    // a store opened for looking only.
    bool m_retry = true;
};

} // namespace engine
