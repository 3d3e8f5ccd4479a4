#include "engine/prefs/SqlitePreferences.h"

#include <charconv>
#include <cstdio>

#include "engine/prefs/SqliteSupport.h"
#include "engine/services/Log.h"

namespace engine {

using namespace sqlite_support;

SqlitePreferences::~SqlitePreferences() {
    // The game closing is a last safe point: a lock that has passed still gets the run saved.
    if (m_memory && m_depth == 0) TryWritingAgain();
    if (m_db && !sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK"); // a group left open keeps nothing
    CloseDatabase();
}

void SqlitePreferences::CloseDatabase() {
    for (sqlite3_stmt** stmt : {&m_get, &m_set, &m_delete, &m_keys}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    // The last connection to close checkpoints the journal into the database.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqlitePreferences::MoveToMemory(int rc, const std::string& what) {
    ++m_failedWrites;
    const std::string reason = m_options.path.string() + " cannot be written: " + PlainReason(rc);
    std::string line = "The save store " + m_options.path.string() + ": " + what + " failed (" + Describe(m_db, rc) +
                       "); the game goes on with what the file holds";
    if (!sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK");
    std::map<std::string, std::string> rows;
    m_copyIsWhole = ReadAllRows(m_db, rows) == SQLITE_OK;
    line += m_copyIsWhole ? ", and progress is written back once the file can be written again"
                          : ", but the file could not be read either: this run goes on from its own values "
                            "only, and progress will not be kept in this run";
    std::fprintf(stderr, "[error] %s\n", line.c_str());
    if (m_options.log) m_options.log->Error(line);
    CloseDatabase();

    m_memory = std::make_unique<MemoryPreferences>(std::move(rows), reason);
    // The group that failed goes on in memory, whole, and still ends all or nothing.
    if (m_depth > 0) m_memory->BeginTransaction();
    m_unsaved.clear();
    for (const auto& [key, value] : m_groupWrites) {
        if (value)
            m_memory->SetString(key, *value);
        else
            m_memory->DeleteKey(key);
        m_unsaved.insert(key);
    }
    m_groupWrites.clear();
}

void SqlitePreferences::Write(const std::string& key, const std::string* value) {
    auto intoMemory = [&] {
        if (value)
            m_memory->SetString(key, *value);
        else
            m_memory->DeleteKey(key);
        m_unsaved.insert(key);
    };
    if (m_memory) return intoMemory();
    // Inside a group every write is remembered, so the group can go on in memory whole.
    if (m_depth > 0) m_groupWrites.emplace_back(key, value ? std::optional<std::string>(*value) : std::nullopt);
    sqlite3_stmt* stmt = value ? m_set : m_delete;
    int rc = SQLITE_OK;
    {
        StatementScope scope{stmt};
        BindText(stmt, 1, key);
        if (value) BindText(stmt, 2, *value);
        if (sqlite3_step(stmt) != SQLITE_DONE) rc = sqlite3_extended_errcode(m_db);
    }
    if (rc == SQLITE_OK) return;
    MoveToMemory(rc, (value ? "writing \"" : "deleting \"") + key + "\"");
    if (m_depth == 0) intoMemory(); // a group's writes, this one included, were replayed
}

std::string SqlitePreferences::GetString(const std::string& key) {
    if (m_memory) return m_memory->GetString(key);
    StatementScope scope{m_get};
    BindText(m_get, 1, key);
    const int rc = sqlite3_step(m_get);
    if (rc == SQLITE_ROW) return ColumnText(m_get, 0);
    if (rc != SQLITE_DONE) {
        const std::string line = "The save store " + m_options.path.string() + ": reading \"" + key +
                                 "\" failed: " + sqlite3_errmsg(m_db);
        std::fprintf(stderr, "[error] %s\n", line.c_str());
        if (m_options.log) m_options.log->Error(line);
    }
    return {};
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) { Write(key, &value); }

int32_t SqlitePreferences::GetInt(const std::string& key, int32_t fallback) {
    const std::string text = GetString(key);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && ec == std::errc{} && p == text.data() + text.size() ? v : fallback;
}

void SqlitePreferences::SetInt(const std::string& key, int32_t value) { SetString(key, std::to_string(value)); }

bool SqlitePreferences::HasKey(const std::string& key) {
    if (m_memory) return m_memory->HasKey(key);
    StatementScope scope{m_get};
    BindText(m_get, 1, key);
    return sqlite3_step(m_get) == SQLITE_ROW;
}

void SqlitePreferences::DeleteKey(const std::string& key) { Write(key, nullptr); }

std::vector<std::string> SqlitePreferences::Keys() {
    if (m_memory) return m_memory->Keys();
    StatementScope scope{m_keys};
    std::vector<std::string> keys;
    while (sqlite3_step(m_keys) == SQLITE_ROW) keys.push_back(ColumnText(m_keys, 0));
    return keys;
}

void SqlitePreferences::Flush() {
    if (m_memory) m_memory->Flush();
}

int SqlitePreferences::OnJournalCommit(void* self, sqlite3* db, const char*, int pages) {
    auto* store = static_cast<SqlitePreferences*>(self);
    store->m_journalPages = pages;
    const int cap = store->m_options.journalPageCap;
    if (cap > 0 && pages >= cap) {
        int log = 0, folded = 0;
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &folded) == SQLITE_OK &&
            log == folded)
            store->m_journalPages = 0;
    }
    return SQLITE_OK; // the commit itself has succeeded either way
}

void SqlitePreferences::Checkpoint() {
    if (m_depth > 0) return;
    if (m_memory) {
        TryWritingAgain();
        return;
    }
    if (!m_db || m_journalPages == 0) return;
    int log = 0, folded = 0;
    // Passive: another process reading the file only means part of the journal waits
    // for the next call; a failure here loses nothing, the journal stays committed.
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &folded);
    if (rc == SQLITE_OK && log == folded) m_journalPages = 0;
}

void SqlitePreferences::BeginTransaction() {
    if (m_depth++ > 0) return;
    m_abandoned = false;
    m_groupWrites.clear();
    if (m_memory) {
        m_memory->BeginTransaction();
        return;
    }
    // Takes the write lock now, without waiting, so the group cannot fail half way on it.
    if (const int rc = Exec(m_db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) MoveToMemory(rc, "starting a group of writes");
}

void SqlitePreferences::CommitTransaction() {
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_abandoned) {
        m_depth = 1; // ends through the rollback path
        RollbackTransaction();
        return;
    }
    if (!m_memory) {
        if (const int rc = Exec(m_db, "COMMIT"); rc != SQLITE_OK) {
            m_depth = 1; // the copy keeps the group open until it is committed below
            MoveToMemory(rc, "committing a group of writes");
            m_depth = 0;
        }
    }
    if (m_memory) m_memory->CommitTransaction();
    m_groupWrites.clear();
}

void SqlitePreferences::RollbackTransaction() {
    if (m_depth == 0) return;
    m_abandoned = true;
    if (--m_depth > 0) return;
    if (m_memory) {
        m_memory->RollbackTransaction();
    } else if (!sqlite3_get_autocommit(m_db)) {
        Exec(m_db, "ROLLBACK");
    }
    m_groupWrites.clear();
    m_abandoned = false;
}

std::string SqlitePreferences::NotKeptReason() const { return m_memory ? m_memory->NotKeptReason() : std::string{}; }

} // namespace engine
