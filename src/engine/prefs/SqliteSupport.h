#pragma once
// Helpers shared by the SQLite store's opening and its reads and writes. Internal to
// src/engine/prefs/.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace engine::sqlite_support {

// The SQLite message for a result code, with the connection's detail when it adds any.
std::string Describe(sqlite3* db, int rc);

// Runs statements that may return rows; the first column of the first row goes to
// `firstValue`.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr);

std::string ColumnText(sqlite3_stmt* stmt, int column);
void BindText(sqlite3_stmt* stmt, int index, const std::string& text);

// Resets a statement whatever happens to the caller, so its read lock is released.
struct StatementScope {
    sqlite3_stmt* stmt;
    ~StatementScope() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Every row of the prefs table. Returns the result code (SQLITE_OK when all were read).
int ReadAllRows(sqlite3* db, std::map<std::string, std::string>& rows);

// Why a write could not be made, in words for the player: "the disk is full", ...
std::string PlainReason(int rc);

// Whether a result code says the file's content is at fault (not a database, damaged,
// a table of another shape) rather than something outside it (busy, locked,
// permission, I/O, out of memory).
bool IsContentFault(int rc);

// Finds damage SQLite itself would let through (a file cut short); empty when the file
// looks whole or does not exist. Reads only.
std::string CheckFileShape(const std::filesystem::path& path);

// Renames the store and its companion files to "<name>.corrupt-<YYYYMMDD-HHMMSS>";
// never deletes anything. Returns the new path, or empty with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

} // namespace engine::sqlite_support
