/*
 * Keeps preferences in a map and makes nested groups act as one: the outermost begin copies the
 * map, and the call that brings the depth back to zero keeps the changes or restores that copy.
 */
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
    // The whole text must parse: "12" gives 12, but "12x", an empty value or a number too big for
    // int32_t gives the fallback.
    return ec == std::errc{} && p == s.data() + s.size() ? v : fallback;
}

std::vector<std::string> MemoryPreferences::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : m_values) keys.push_back(k);
    return keys;
}

void MemoryPreferences::Flush() {
    // Inside a group the one flush belongs to the outermost commit.
    if (m_depth == 0) ++flushCount;
}

void MemoryPreferences::BeginTransaction() {
    if (m_depth++ == 0) {
        m_beforeTransaction = m_values;
        m_abandoned = false;
    }
}

void MemoryPreferences::CommitTransaction() {
    // Without an open group this does nothing, so the depth never goes negative.
    if (m_depth == 0) return;
    if (--m_depth == 0) EndOutermost();
}

void MemoryPreferences::RollbackTransaction() {
    if (m_depth == 0) return;
    // Begin, begin, rollback, commit undoes the outer writes too, since the flag lasts until the
    // depth is zero.
    m_abandoned = true;
    if (--m_depth == 0) EndOutermost();
}

void MemoryPreferences::EndOutermost() {
    if (m_abandoned) {
        m_values = std::move(m_beforeTransaction);
    } else {
        ++flushCount;
    }
    m_beforeTransaction.clear();
    m_abandoned = false;
}

} // namespace engine
