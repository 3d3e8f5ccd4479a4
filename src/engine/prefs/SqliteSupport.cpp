#include "engine/prefs/SqliteSupport.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>

namespace engine::sqlite_support {

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* msg = sqlite3_errmsg(db);
        // The connection's message belongs to its last call, which may not be this one.
        if (msg && text != msg && std::string_view(msg) != "not an error") text += std::string(": ") + msg;
    }
    return text;
}

int Exec(sqlite3* db, const char* sql, std::string* firstValue) {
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

int ReadAllRows(sqlite3* db, std::map<std::string, std::string>& rows) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rows[ColumnText(stmt, 0)] = ColumnText(stmt, 1);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string PlainReason(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program is using it";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "the file or its folder is read-only";
    case SQLITE_CANTOPEN:
        return "the file or its folder cannot be opened for writing";
    case SQLITE_IOERR:
        return "the disk reported an error";
    case SQLITE_NOMEM:
        return "the device ran out of memory";
    default:
        return std::string("the store refused the write (") + sqlite3_errstr(rc) + ")";
    }
}

bool IsContentFault(int rc) {
    // SQLITE_ERROR and SQLITE_CONSTRAINT here mean a table of another shape.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH || primary == SQLITE_CONSTRAINT;
}

namespace {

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

uint32_t BigEndian32(const unsigned char* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

} // namespace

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

// A file cut inside its header reads as an empty database, and a file cut at a page
// boundary can hide its loss until a read hits the missing pages. While a journal with
// content is present the file may legitimately be shorter than its header says (an
// interrupted checkpoint or transaction that SQLite will finish), so only the header is
// checked then.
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

} // namespace engine::sqlite_support
