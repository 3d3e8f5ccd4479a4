#pragma once
#include <map>

#include "engine/services/Preferences.h"

namespace engine {

// A preferences store held in memory, for tests and as the engine's default.
class MemoryPreferences final : public IPreferences {
public:
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) override;
    void SetInt(const std::string& key, int32_t value) override { m_values[key] = std::to_string(value); }
    bool HasKey(const std::string& key) override { return m_values.contains(key); }
    void DeleteKey(const std::string& key) override { m_values.erase(key); }
    std::vector<std::string> Keys() override;
    void Flush() override { ++flushCount; }

    int flushCount = 0;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace engine
