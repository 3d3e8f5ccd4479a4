#include "engine/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Result codes that say the file's content is at fault (SQLITE_ERROR here means a table
// of another shape). Anything else (busy, locked,
// permission, I/O, out of memory) says nothing about the file, which must then be kept.
bool IsContentFault(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* msg = sqlite3_errmsg(db);
        if (msg && text != msg) text += std::string(": ") + msg;
    }
    return text;
}

// Runs a statement that may return rows; the first column of the first row goes to `firstValue`.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstValue) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            *firstValue = text ? text : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return std::string(text, size_t(sqlite3_column_bytes(stmt, column)));
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
}

// Resets a statement whatever happens to the caller, so its read lock is released.
struct StatementScope {
    sqlite3_stmt* stmt;
    ~StatementScope() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// Renames the store and its companion files; never deletes anything. Returns the new
// path of the main file, or empty with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    namespace fs = std::filesystem;
    const std::string stamp = Timestamp();
    fs::path target = WithSuffix(path, ".corrupt-" + stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n)
        target = WithSuffix(path, ".corrupt-" + stamp + "-" + std::to_string(n));
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The journal belongs with its database: SQLite would replay a stale one into the
    // fresh file. Kept under the moved name so the pair still opens together.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const fs::path from = WithSuffix(path, companion);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, companion), ec);
    }
    return target;
}

uint32_t BigEndian32(const unsigned char* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

// Finds what SQLite itself would let through: a file cut inside its header reads as an
// empty database, and a file cut at a page boundary can hide its loss until a read hits
// the missing pages. Returns the fault, or empty when the file looks whole. While a
// journal with content is present the file may legitimately be shorter than its header
// says (an interrupted checkpoint or transaction that SQLite will finish), so only the
// header is checked then.
std::string CheckFileShape(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return {}; // missing or new: SQLite creates it
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {}; // SQLite will report why
    unsigned char header[100] = {};
    const size_t got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    if (got < sizeof header) return "the file is too short to be a save database (" + std::to_string(size) + " bytes)";
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return "the file is not a save database";
    uint32_t pageSize = uint32_t(header[16]) << 8 | header[17];
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return "the file's header is damaged (page size " + std::to_string(pageSize) + ")";
    for (const char* journal : {"-wal", "-journal"}) {
        const auto journalSize = fs::file_size(WithSuffix(path, journal), ec);
        if (!ec && journalSize > 0) return {};
    }
    if (size % pageSize != 0)
        return "the file is cut short (" + std::to_string(size) + " bytes is not a whole number of pages)";
    const uint32_t headerPages = BigEndian32(header + 28);
    if (BigEndian32(header + 24) == BigEndian32(header + 92) && uint64_t(headerPages) * pageSize > size)
        return "the file is cut short (it holds " + std::to_string(size / pageSize) + " of its " +
               std::to_string(headerPages) + " pages)";
    return {};
}

void Report(const SqliteOptions& options, const std::string& line) {
    std::fprintf(stderr, "[error] %s\n", line.c_str());
    if (options.log) options.log->Error(line);
}

} // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::TryOpen(const SqliteOptions& options, OpenError* error) {
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(options));
    auto fail = [&](int rc, const std::string& what) -> std::unique_ptr<SqlitePreferences> {
        if (error) {
            error->message = what + ": " + Describe(store->m_db, rc);
            error->contentFault = IsContentFault(rc);
        }
        return nullptr; // the destructor closes the connection
    };

    if (std::string fault = CheckFileShape(options.path); !fault.empty()) {
        if (error) *error = {fault, true};
        return nullptr;
    }
    int rc = sqlite3_open_v2(options.path.c_str(), &store->m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open the file");
    sqlite3_extended_result_codes(store->m_db, 1);
    sqlite3_busy_timeout(store->m_db, options.busyTimeoutMs);

    // Everything is checked before anything is written, so a file found unreadable is
    // moved aside exactly as it was.
    std::string check;
    if ((rc = Exec(store->m_db, "PRAGMA quick_check", &check)) != SQLITE_OK)
        return fail(rc, "cannot check the file");
    if (check != "ok") {
        if (error) {
            error->message = "the integrity check failed: " + check;
            error->contentFault = true;
        }
        return nullptr;
    }
    std::string tables;
    if ((rc = Exec(store->m_db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'", &tables)) !=
        SQLITE_OK)
        return fail(rc, "cannot read the schema");
    // Reads every row once, so a table of another shape or a damaged one is found now
    // rather than mid-game.
    if (tables != "0" && (rc = Exec(store->m_db, "SELECT count(*), max(length(key) + length(value)) FROM prefs")) != SQLITE_OK)
        return fail(rc, "the table cannot be read");

    // A save is a few hundred short rows: small pages make each commit's journal frame
    // small, which halves the cost of a write. Only takes effect on a new file.
    if ((rc = Exec(store->m_db, "PRAGMA page_size=1024")) != SQLITE_OK) return fail(rc, "cannot set the page size");
    std::string mode;
    if ((rc = Exec(store->m_db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK)
        return fail(rc, "cannot switch to WAL mode");
    const char* sync = options.synchronous == SqliteSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if ((rc = Exec(store->m_db, sync)) != SQLITE_OK) return fail(rc, "cannot set the sync mode");
    if ((rc = Exec(store->m_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                                "value TEXT NOT NULL) WITHOUT ROWID")) != SQLITE_OK)
        return fail(rc, "cannot create the table");

    struct Prepared {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    for (auto [stmt, sql] : {Prepared{&store->m_get, "SELECT value FROM prefs WHERE key=?1"},
                             Prepared{&store->m_set, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                                     "ON CONFLICT(key) DO UPDATE SET value=excluded.value"},
                             Prepared{&store->m_delete, "DELETE FROM prefs WHERE key=?1"},
                             Prepared{&store->m_keys, "SELECT key FROM prefs ORDER BY key"}}) {
        if ((rc = sqlite3_prepare_v3(store->m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr)) != SQLITE_OK)
            return fail(rc, "the table cannot be read");
    }
    return store;
}

SqlitePreferences::Opened SqlitePreferences::OpenOrRecover(const SqliteOptions& options) {
    Opened result;
    std::error_code ec;
    if (options.path.has_parent_path()) std::filesystem::create_directories(options.path.parent_path(), ec);

    OpenError error;
    if (auto store = TryOpen(options, &error)) {
        result.store = std::move(store);
        result.persistent = true;
        return result;
    }
    const std::string path = options.path.string();
    if (!error.contentFault) {
        result.message = "The save store " + path + " could not be opened (" + error.message +
                         "); the file was left as it is and progress will not be kept in this run";
    } else {
        std::string moveError;
        result.movedAsideTo = MoveAside(options.path, moveError);
        if (result.movedAsideTo.empty()) {
            result.message = "The save store " + path + " could not be read (" + error.message +
                             ") and could not be moved aside (" + moveError +
                             "); progress will not be kept in this run";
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
            }
        }
    }
    Report(options, result.message);
    if (!result.store) result.store = std::make_unique<MemoryPreferences>();
    return result;
}

SqlitePreferences::~SqlitePreferences() {
    for (sqlite3_stmt* stmt : {m_get, m_set, m_delete, m_keys}) sqlite3_finalize(stmt);
    // The last connection to close checkpoints the journal into the database.
    if (m_db) sqlite3_close_v2(m_db);
}

void SqlitePreferences::ReportFailure(const std::string& what) {
    ++m_failedWrites;
    Report(m_options, "The save store " + m_options.path.string() + ": " + what + " failed: " +
                          sqlite3_errmsg(m_db));
}

std::string SqlitePreferences::GetString(const std::string& key) {
    StatementScope scope{m_get};
    BindText(m_get, 1, key);
    const int rc = sqlite3_step(m_get);
    if (rc == SQLITE_ROW) return ColumnText(m_get, 0);
    if (rc != SQLITE_DONE) Report(m_options, "The save store " + m_options.path.string() + ": reading \"" + key +
                                                 "\" failed: " + sqlite3_errmsg(m_db));
    return {};
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    StatementScope scope{m_set};
    BindText(m_set, 1, key);
    BindText(m_set, 2, value);
    if (sqlite3_step(m_set) != SQLITE_DONE) ReportFailure("writing \"" + key + "\"");
}

int32_t SqlitePreferences::GetInt(const std::string& key, int32_t fallback) {
    const std::string text = GetString(key);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && ec == std::errc{} && p == text.data() + text.size() ? v : fallback;
}

void SqlitePreferences::SetInt(const std::string& key, int32_t value) { SetString(key, std::to_string(value)); }

bool SqlitePreferences::HasKey(const std::string& key) {
    StatementScope scope{m_get};
    BindText(m_get, 1, key);
    return sqlite3_step(m_get) == SQLITE_ROW;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    StatementScope scope{m_delete};
    BindText(m_delete, 1, key);
    if (sqlite3_step(m_delete) != SQLITE_DONE) ReportFailure("deleting \"" + key + "\"");
}

std::vector<std::string> SqlitePreferences::Keys() {
    StatementScope scope{m_keys};
    std::vector<std::string> keys;
    while (sqlite3_step(m_keys) == SQLITE_ROW) keys.push_back(ColumnText(m_keys, 0));
    return keys;
}

} // namespace engine
