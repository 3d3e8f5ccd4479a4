// Going back from the in-memory copy to the file once it takes writes again.
#include <cstdio>
#include <utility>

#include "engine/prefs/SqlitePreferences.h"
#include "engine/prefs/SqliteSupport.h"
#include "engine/services/Log.h"

namespace engine {

using namespace sqlite_support;

void SqlitePreferences::Adopt(SqlitePreferences& other) {
    CloseDatabase();
    std::swap(m_db, other.m_db);
    for (auto [mine, theirs] : {std::pair{&m_get, &other.m_get}, std::pair{&m_set, &other.m_set},
                                std::pair{&m_delete, &other.m_delete}, std::pair{&m_keys, &other.m_keys}})
        std::swap(*mine, *theirs);
    // The journal hook was registered for the store that opened the connection.
    sqlite3_wal_hook(m_db, &SqlitePreferences::OnJournalCommit, this);
    m_journalPages = 0;
}

int SqlitePreferences::WriteBack(bool whole) {
    int rc = Exec(m_db, "BEGIN IMMEDIATE");
    auto put = [&](const std::string& key) {
        const bool present = m_memory->HasKey(key);
        const std::string value = present ? m_memory->GetString(key) : std::string();
        sqlite3_stmt* stmt = present ? m_set : m_delete;
        StatementScope scope{stmt};
        BindText(stmt, 1, key);
        if (present) BindText(stmt, 2, value);
        if (sqlite3_step(stmt) != SQLITE_DONE) rc = sqlite3_extended_errcode(m_db);
    };
    if (whole) {
        for (const std::string& key : m_memory->Keys())
            if (rc == SQLITE_OK) put(key);
    } else {
        for (const std::string& key : m_unsaved)
            if (rc == SQLITE_OK) put(key);
    }
    if (rc == SQLITE_OK) rc = Exec(m_db, "COMMIT");
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK");
    return rc;
}

bool SqlitePreferences::TryWritingAgain() {
    if (!m_memory || m_depth > 0 || !m_copyIsWhole || !m_retry) return false;
    const std::string path = m_options.path.string();
    // A safe point still must not stall a frame on another program's lock.
    SqliteOptions retry = m_options;
    retry.openBusyTimeoutMs = 0;
    bool fresh = !std::filesystem::exists(m_options.path);
    OpenError error;
    std::unique_ptr<SqlitePreferences> reopened = TryOpen(retry, &error);
    std::string movedNote;
    if (!reopened) {
        // Still locked, read-only or full: the copy stays the truth until the next try.
        if (!error.contentFault) return false;
        // Something else now stands where the save was (another file, a damaged one): it is
        // not written into; it goes aside as at open and the copy makes a fresh save.
        std::string moveError;
        const std::filesystem::path movedTo = MoveAside(m_options.path, moveError);
        if (movedTo.empty()) {
            m_retry = false;
            const std::string line = "The save store " + path + " is no longer a save of this game (" +
                                     error.message + ") and could not be moved aside (" + moveError +
                                     "); progress will not be kept in this run";
            std::fprintf(stderr, "[error] %s\n", line.c_str());
            if (m_options.log) m_options.log->Error(line);
            return false;
        }
        movedNote = "; the file found in its place (" + error.message + ") was moved to " + movedTo.string();
        reopened = TryOpen(retry, &error);
        if (!reopened) return false;
        fresh = true;
    }
    Adopt(*reopened);
    if (const int rc = WriteBack(fresh); rc != SQLITE_OK) {
        // Lost the file again between the check and the write-back: nothing of it was kept.
        CloseDatabase();
        return false;
    }
    const size_t written = fresh ? m_memory->Keys().size() : m_unsaved.size();
    m_memory.reset();
    m_unsaved.clear();
    const std::string line = "The save store " + path + " can be written again: " + std::to_string(written) +
                             (fresh ? " values of this run were written into a fresh save"
                                    : " values changed while it could not be written were written back") +
                             movedNote + ", and progress is kept again";
    std::fprintf(stderr, "[info] %s\n", line.c_str());
    if (m_options.log) m_options.log->Info(line);
    return true;
}

} // namespace engine
