// Opening the SQLite store: judging a file read-only, checking that it can be written,
// and recovering from a file that cannot be used.
#include <cstdio>
#include <system_error>

#include "engine/prefs/SqlitePreferences.h"
#include "engine/prefs/SqliteSupport.h"
#include "engine/services/Log.h"

namespace engine {

using namespace sqlite_support;

namespace {

// A key no part of the game uses; it lives only inside the write check's transaction.
constexpr const char* WriteCheckKey = "\x01write-check";

void Report(const SqliteOptions& options, const std::string& line) {
    std::fprintf(stderr, "[error] %s\n", line.c_str());
    if (options.log) options.log->Error(line);
}

std::string UriFor(const std::filesystem::path& path, const char* query) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};

// Fills `error` from a result code; content faults are moved aside, the others are not.
bool Fail(SqlitePreferences::OpenError* error, sqlite3* db, int rc, const std::string& what) {
    if (error) {
        error->message = what + ": " + Describe(db, rc);
        error->contentFault = IsContentFault(rc);
        if (!error->contentFault) error->plainReason = PlainReason(rc);
    }
    return false;
}

bool ShapeFault(SqlitePreferences::OpenError* error, const std::string& what) {
    if (error) {
        error->message = what;
        error->contentFault = true;
    }
    return false;
}

// The prefs table must be exactly what this store creates: a text key that is the
// primary key and a text value. No table at all is a new store.
bool CheckTableShape(sqlite3* db, SqlitePreferences::OpenError* error) {
    std::string type;
    int rc = Exec(db, "SELECT type FROM sqlite_master WHERE name='prefs'", &type);
    if (rc != SQLITE_OK) return Fail(error, db, rc, "cannot read the schema");
    if (type.empty()) return true;
    if (type != "table") return ShapeFault(error, "the save's table is a " + type);
    sqlite3_stmt* stmt = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "SELECT name, upper(type), pk FROM pragma_table_info('prefs')", -1, &stmt,
                                 nullptr)) != SQLITE_OK)
        return Fail(error, db, rc, "cannot read the table's shape");
    std::string shape;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        shape += ColumnText(stmt, 0) + " " + ColumnText(stmt, 1) + " " + ColumnText(stmt, 2) + ";";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Fail(error, db, rc, "cannot read the table's shape");
    if (shape != "key TEXT 1;value TEXT 0;") return ShapeFault(error, "the save's table has another shape (" + shape + ")");
    return true;
}

// Opens the file on a read-only connection and checks integrity and the table's shape.
// A folder that refuses the WAL index files (a read-only folder) still lets a file that
// nobody can change be read, as an immutable one.
bool OpenJudged(const SqliteOptions& options, SqlitePreferences::OpenError* error, Connection& connection) {
    if (std::string fault = CheckFileShape(options.path); !fault.empty()) return ShapeFault(error, fault);
    std::string check;
    int rc = SQLITE_OK;
    for (bool immutable : {false, true}) {
        if (connection.db) sqlite3_close_v2(connection.db);
        connection.db = nullptr;
        rc = immutable ? sqlite3_open_v2(UriFor(options.path, "immutable=1").c_str(), &connection.db,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                       : sqlite3_open_v2(options.path.c_str(), &connection.db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(connection.db, 1);
            sqlite3_busy_timeout(connection.db, options.openBusyTimeoutMs);
            rc = Exec(connection.db, "PRAGMA quick_check", &check);
        }
        const int primary = rc & 0xFF;
        if ((primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY) || !std::filesystem::exists(options.path)) break;
    }
    if (rc != SQLITE_OK) return Fail(error, connection.db, rc, "cannot check the file");
    if (check != "ok") return ShapeFault(error, "the integrity check failed: " + check);
    return CheckTableShape(connection.db, error);
}

// Commits a change that leaves the table as it was, but needs the write lock, new pages
// and a journal write, as a real save does.
int CheckWriting(sqlite3* db) {
    // Bound without a copy, so both texts must outlive the statements.
    const std::string key = WriteCheckKey;
    const std::string filler(3000, '0'); // spans a few pages
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        BindText(stmt, 1, key);
        BindText(stmt, 2, filler);
        rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
        sqlite3_finalize(stmt);
    }
    if (rc == SQLITE_OK && (rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key=?1", -1, &stmt, nullptr)) == SQLITE_OK) {
        BindText(stmt, 1, key);
        rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
        sqlite3_finalize(stmt);
    }
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return rc;
}

} // namespace

int SqlitePreferences::Prepare() {
    struct Prepared {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    for (auto [stmt, sql] : {Prepared{&m_get, "SELECT value FROM prefs WHERE key=?1"},
                             Prepared{&m_set, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                              "ON CONFLICT(key) DO UPDATE SET value=excluded.value"},
                             Prepared{&m_delete, "DELETE FROM prefs WHERE key=?1"},
                             Prepared{&m_keys, "SELECT key FROM prefs ORDER BY key"}}) {
        if (const int rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr); rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::OpenForReading(const SqliteOptions& options, OpenError* error) {
    if (!std::filesystem::exists(options.path)) {
        if (error) {
            *error = {};
            error->message = "there is no save at " + options.path.string();
            error->noSave = true;
        }
        return nullptr;
    }
    Connection connection;
    if (!OpenJudged(options, error, connection)) return nullptr;
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(options));
    store->m_retry = false; // a store for looking never writes, not even back
    std::swap(store->m_db, connection.db);
    std::string type;
    Exec(store->m_db, "SELECT type FROM sqlite_master WHERE name='prefs'", &type);
    // A file without the table reads as an empty save; the statements need the table.
    if (type.empty()) {
        if (error) {
            *error = {};
            error->message = "the save at " + options.path.string() + " holds no values yet";
            error->noSave = true;
        }
        return nullptr;
    }
    if (const int rc = store->Prepare(); rc != SQLITE_OK) {
        Fail(error, store->m_db, rc, "the table cannot be read");
        return nullptr;
    }
    return store;
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::TryOpen(const SqliteOptions& options, OpenError* error) {
    // Everything is judged before anything is written, so a file found unusable is left
    // (or moved aside) exactly as it was.
    std::map<std::string, std::string> saved;
    bool savedRead = false;
    if (std::filesystem::exists(options.path)) {
        Connection judge;
        if (!OpenJudged(options, error, judge)) return nullptr;
        std::string type;
        Exec(judge.db, "SELECT type FROM sqlite_master WHERE name='prefs'", &type);
        if (!type.empty()) {
            if (const int rc = ReadAllRows(judge.db, saved); rc != SQLITE_OK) {
                Fail(error, judge.db, rc, "the table cannot be read");
                return nullptr;
            }
        }
        savedRead = true;
    }

    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(options));
    auto fail = [&](int rc, const std::string& what) -> std::unique_ptr<SqlitePreferences> {
        Fail(error, store->m_db, rc, what);
        if (error && !error->contentFault) {
            error->savedValues = std::move(saved);
            error->savedValuesRead = savedRead;
        }
        return nullptr; // the destructor closes the connection
    };
    int rc = sqlite3_open_v2(options.path.c_str(), &store->m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open the file for writing");
    sqlite3_extended_result_codes(store->m_db, 1);
    sqlite3_busy_timeout(store->m_db, options.openBusyTimeoutMs);
    if (sqlite3_db_readonly(store->m_db, "main") == 1) return fail(SQLITE_READONLY, "cannot open the file for writing");

    // A save is a few hundred short rows: small pages make each commit's journal frame
    // small, which halves the cost of a write. Only takes effect on a new file.
    if ((rc = Exec(store->m_db, "PRAGMA page_size=1024")) != SQLITE_OK) return fail(rc, "cannot set the page size");
    if ((rc = Exec(store->m_db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, "cannot switch to WAL mode");
    const char* sync = options.synchronous == SqliteSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if ((rc = Exec(store->m_db, sync)) != SQLITE_OK) return fail(rc, "cannot set the sync mode");
    // Replaces SQLite's automatic checkpoint, which would run inside whichever write
    // crosses its threshold, that is inside a game frame.
    sqlite3_wal_hook(store->m_db, &SqlitePreferences::OnJournalCommit, store.get());
    if (options.maxPageCount > 0) {
        const std::string pragma = "PRAGMA max_page_count=" + std::to_string(options.maxPageCount);
        if ((rc = Exec(store->m_db, pragma.c_str())) != SQLITE_OK) return fail(rc, "cannot limit the file's size");
    }
    if ((rc = Exec(store->m_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                                "value TEXT NOT NULL) WITHOUT ROWID")) != SQLITE_OK)
        return fail(rc, "cannot create the table");
    if ((rc = store->Prepare()) != SQLITE_OK) return fail(rc, "the table cannot be read");
    if ((rc = CheckWriting(store->m_db)) != SQLITE_OK) return fail(rc, "a test write failed");
    sqlite3_busy_timeout(store->m_db, options.busyTimeoutMs);
    return store;
}

SqlitePreferences::Opened SqlitePreferences::OpenOrRecover(const SqliteOptions& options) {
    Opened result;
    std::error_code ec;
    if (options.path.has_parent_path()) std::filesystem::create_directories(options.path.parent_path(), ec);

    const std::string path = options.path.string();
    // The run goes on in memory, on what the file holds when it could be read.
    auto inMemory = [&](OpenError& error) {
        std::string reason = path + " cannot be written: " +
                             (error.plainReason.empty() ? error.message : error.plainReason);
        if (!error.savedValuesRead) {
            reason += "; what it holds could not be read, so this run starts afresh";
            result.store = std::make_unique<MemoryPreferences>(std::move(error.savedValues), reason);
            return reason;
        }
        // A true copy of the file: the store tries the file again at its safe points and
        // writes the run's progress back once it can.
        std::unique_ptr<SqlitePreferences> copy(new SqlitePreferences(options));
        copy->m_memory = std::make_unique<MemoryPreferences>(std::move(error.savedValues), reason);
        copy->m_copyIsWhole = true;
        result.store = std::move(copy);
        return reason;
    };

    OpenError error;
    if (auto store = TryOpen(options, &error)) {
        result.store = std::move(store);
        result.persistent = true;
        return result;
    }
    if (!error.contentFault) {
        const bool copied = error.savedValuesRead;
        inMemory(error);
        result.message = "The save store " + path + " cannot be used for writing (" + error.message +
                         "); the file was left as it is, the game goes on with what it holds, and progress " +
                         (copied ? "is written back once the file can be written again"
                                 : "will not be kept in this run");
    } else {
        std::string moveError;
        result.movedAsideTo = MoveAside(options.path, moveError);
        if (result.movedAsideTo.empty()) {
            result.message = "The save store " + path + " could not be read (" + error.message +
                             ") and could not be moved aside (" + moveError +
                             "); progress will not be kept in this run";
            OpenError unreadable;
            unreadable.plainReason = "it is damaged and could not be moved aside (" + moveError + ")";
            inMemory(unreadable);
        } else {
            result.message = "The save store " + path + " could not be read (" + error.message + "); it was moved to " +
                             result.movedAsideTo.string() + " and a fresh store was started";
            OpenError second;
            if (auto store = TryOpen(options, &second)) {
                result.store = std::move(store);
                result.persistent = true;
            } else {
                result.message += ", which could not be opened either (" + second.message +
                                  "); progress will not be kept in this run";
                if (second.plainReason.empty()) second.plainReason = second.message;
                inMemory(second);
            }
        }
    }
    Report(options, result.message);
    return result;
}

} // namespace engine
