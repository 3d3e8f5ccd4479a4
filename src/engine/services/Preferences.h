#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The device's key-value preferences store. Every value is a text under a text key;
// a key that was never written reads as the empty text. Writes are durable once
// Flush() returns (the SQLite store commits every write before returning, so Flush
// is cheap there). Main thread only.
//
// Grouped writes: between BeginTransaction() and the matching CommitTransaction() the
// writes reach lasting storage together or not at all (a process killed in between
// keeps none of them); reads in between see them. Calls nest: only the outermost
// commit commits, and a Flush() inside the group is done once, by that commit.
// RollbackTransaction() at any depth abandons the whole group: everything written since
// the outermost begin is undone when the outermost level ends (at once when it is the
// outermost). A store that cannot group writes keeps them one by one.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    // The text under `key`, or "" when the key is missing.
    virtual std::string GetString(const std::string& key) = 0;
    // Replaces the text under `key`.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Direct integer entries (a few features store plain integers next to the texts).
    // A missing or non-integer entry reads as `fallback`.
    virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() = 0;
    // Makes every write so far durable.
    virtual void Flush() = 0;

    // A quiet moment (the game paused, a scene loading): a store that defers disk work
    // off its writes does it now, and a store that lost its file tries it again. Every
    // write stays durable without it.
    virtual void Checkpoint() {}

    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}
    virtual void RollbackTransaction() {}

    // Why this run's writes are not being kept, in plain words that name the file; empty
    // while they are (and for a store that was never meant to keep anything). Once set it
    // stays until the store can keep writes again (a file that was locked for a while);
    // it is empty again from then on.
    virtual std::string NotKeptReason() const { return {}; }
};

} // namespace engine
