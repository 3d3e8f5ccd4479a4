#pragma once
#include <map>

#include "engine/services/Preferences.h"

namespace engine {

// A preferences store held in memory: for tests, as the engine's default, and as the
// stand-in that carries a run on when its save file cannot be written.
class MemoryPreferences final : public IPreferences {
public:
    MemoryPreferences() = default;
    // Starts from these values (a copy of what a save file held); `notKeptReason` says why
    // the run goes on in memory (empty for a store that was never meant to keep anything).
    explicit MemoryPreferences(std::map<std::string, std::string> values, std::string notKeptReason = {})
        : m_values(std::move(values)), m_notKeptReason(std::move(notKeptReason)) {}

    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) override;
    void SetInt(const std::string& key, int32_t value) override { m_values[key] = std::to_string(value); }
    bool HasKey(const std::string& key) override { return m_values.contains(key); }
    void DeleteKey(const std::string& key) override { m_values.erase(key); }
    std::vector<std::string> Keys() override;
    void Flush() override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    int TransactionDepth() const { return m_depth; }

    std::string NotKeptReason() const override { return m_notKeptReason; }

    // Flushes that reached the store (one per committed group, however many it asked for).
    int flushCount = 0;

private:
    void EndOutermost();

    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_beforeTransaction;
    std::string m_notKeptReason;
    int m_depth = 0;
    bool m_abandoned = false;
};

} // namespace engine
