#include "engine/core/ProcessState.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::vector<ProcessStatic*> entries;
    int openScopes = 0;
};

// Built on first use, so statics of any translation unit may register during static
// initialisation; it outlives every entry that registered while it was being built.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

ProcessStatic::ProcessStatic(const char* kind, std::source_location where) : m_kind(kind), m_where(where) {
    TheRegistry().entries.push_back(this);
}

ProcessStatic::~ProcessStatic() {
    auto& entries = TheRegistry().entries;
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

// The source tree's root as the compiler spells it, so declarations are named from it.
std::string_view SourceRoot() {
    constexpr std::string_view self = "src/engine/core/ProcessState.cpp";
    const std::string_view here = std::source_location::current().file_name();
    return here.ends_with(self) ? here.substr(0, here.size() - self.size()) : std::string_view{};
}

std::string ProcessStatic::Where() const {
    std::string_view file = m_where.file_name();
    if (const std::string_view root = SourceRoot(); !root.empty() && file.starts_with(root))
        file.remove_prefix(root.size());
    return std::string(file) + ":" + std::to_string(m_where.line());
}

void ProcessState::ResetAll() {
    // A copy: a reset may destroy a callback that owns a local entry.
    const std::vector<ProcessStatic*> entries = TheRegistry().entries;
    for (ProcessStatic* entry : entries) {
        const auto& live = TheRegistry().entries;
        if (std::find(live.begin(), live.end(), entry) != live.end()) entry->ResetProcessState();
    }
}

void ProcessState::ForEach(const std::function<void(const ProcessStatic&)>& visit) {
    const std::vector<ProcessStatic*> entries = TheRegistry().entries;
    for (const ProcessStatic* entry : entries) visit(*entry);
}

bool ProcessState::ScopeOpen() { return TheRegistry().openScopes > 0; }

ProcessStateScope::ProcessStateScope() {
    if (TheRegistry().openScopes++ != 0) return;
    // State set before the scope opened is lost now; say so, since a caller who did it
    // on purpose (an answer connected before the session) would otherwise hunt for it.
    ProcessState::ForEach([](const ProcessStatic& entry) {
        if (!entry.IsAtReset())
            std::fprintf(stderr, "process state: a session opens and clears the %s declared at %s\n", entry.Kind(),
                         entry.Where().c_str());
    });
    ProcessState::ResetAll();
}

ProcessStateScope::~ProcessStateScope() {
    if (--TheRegistry().openScopes == 0) ProcessState::ResetAll();
}

} // namespace engine
