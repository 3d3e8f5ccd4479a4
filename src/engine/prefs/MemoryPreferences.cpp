#include "engine/prefs/MemoryPreferences.h"

#include <charconv>

namespace engine {

std::string MemoryPreferences::GetString(const std::string& key) {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string{} : it->second;
}

int32_t MemoryPreferences::GetInt(const std::string& key, int32_t fallback) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    int32_t v = 0;
    const auto& s = it->second;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size() ? v : fallback;
}

std::vector<std::string> MemoryPreferences::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : m_values) keys.push_back(k);
    return keys;
}

} // namespace engine
