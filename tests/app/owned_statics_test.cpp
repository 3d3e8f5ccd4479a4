// Every published Instance and static slot of the game is owned by the session scope, so
// none can outlive a session. A declaration written the plain way is named with its fix.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Scans the game's headers line by line with regular expressions for static declarations that the
// session scope does not own, and pairs each with the declaration to use instead. One test runs
// the scan over the real source tree and fails for each finding; the other runs it over a small
// sample header, to show that the patterns catch the plain forms and pass the owned ones.
struct Finding {
    std::string where;
    std::string fix;
};

// The declarations in one header that the session scope cannot see.
std::vector<Finding> UnownedStatics(const fs::path& file, const std::string& shownAs) {
    static const std::regex instance(R"(static\s+inline\s+(\w+)\s*\*\s*Instance\s*=\s*nullptr\s*;)");
    // Anchored at the line start, so a using line that names a signal type is not a finding.
    // static is optional, which also catches inline signals at namespace level.
    static const std::regex signal(R"(^\s*(static\s+)?inline\s+engine::Signal<)");
    static const std::regex alias(R"(using\s+(\w+)\s*=\s*engine::Signal<)");
    static const std::regex aliased(R"(static\s+inline\s+(\w+)\s+(\w+)\s*;)");
    static const std::regex hook(R"(static\s+inline\s+std::function<)");

    std::ifstream in(file);
    std::vector<std::string> lines;
    std::set<std::string> slotTypes;
    // The first pass gathers the signal aliases of the whole header, so the second knows them
    // wherever they are declared.
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, alias)) slotTypes.insert(m[1]);
        lines.push_back(line);
    }
    std::vector<Finding> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = shownAs + ":" + std::to_string(i + 1);
        std::smatch m;
        if (std::regex_search(line, m, instance))
            found.push_back({where, "static inline engine::StaticInstance<" + m[1].str() +
                                        "> Instance{\"<what builds it>\"};"});
        else if (std::regex_search(line, signal))
            found.push_back({where, "engine::StaticSlot<...> in place of engine::Signal<...>"});
        else if (std::regex_search(line, m, aliased) && slotTypes.count(m[1]))
            found.push_back(
                {where, "static inline engine::StaticSlot<" + m[1].str() + "> " + m[2].str() + ";"});
        else if (std::regex_search(line, hook))
            found.push_back({where, "a static engine::StaticSlot answered through an owned Connection"});
    }
    return found;
}

} // namespace

TEST(OwnedStatics, EveryInstanceAndStaticSlotOfTheGameIsOwnedByTheSession) {
    const fs::path root = RUNWAY_SOURCE_DIR;
    size_t headers = 0;
    std::vector<Finding> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src" / "game")) {
        if (entry.path().extension() != ".h") continue;
        ++headers;
        for (auto& f : UnownedStatics(entry.path(), fs::relative(entry.path(), root).string()))
            found.push_back(f);
    }
    // Without this, a wrong or empty folder would pass with nothing checked.
    ASSERT_GT(headers, 0u) << "no game headers under " << root;
    for (const auto& f : found)
        ADD_FAILURE() << f.where << ": not reset with the session; declare it as " << f.fix;
}

TEST(OwnedStatics, TheCheckFindsEachPlainDeclaration) {
    const fs::path file =
        fs::temp_directory_path() /
        ("runway-owned-statics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".h");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // scan opens the file.
    std::ofstream(file) << R"(class Hub {
    static inline Hub* Instance = nullptr;
    using asked = engine::Signal<int()>;
    static inline asked Ask;
    static inline engine::Signal<void()> Ping;
    static inline std::function<void(std::string)> Hook;
    static inline bool Flag;
    static inline engine::StaticInstance<Hub> Owned{"the hub"};
    static inline engine::StaticSlot<asked> OwnedAsk;
};
inline engine::Signal<void()> Pending;
)";
    std::vector<std::string> where;
    for (const auto& f : UnownedStatics(file, "hub.h"))
        where.push_back(f.where);
    fs::remove(file);
    EXPECT_EQ(where, (std::vector<std::string>{"hub.h:2", "hub.h:4", "hub.h:5", "hub.h:6", "hub.h:11"}));
}
