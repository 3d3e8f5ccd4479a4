// One libFuzzer program per target: RUNWAY_FUZZ_TARGET names it (see targets/FuzzTargets.h).
// A broken property stops the run like a crash, so libFuzzer keeps the input.
#include "fuzz/targets/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr std::string_view Name = RUNWAY_FUZZ_TARGET;

constexpr auto Find() {
    for (const auto& t : runway::fuzz::Targets)
        if (t.name == Name) return t.run;
    return static_cast<std::string (*)(runway::fuzz::Input)>(nullptr);
}
constexpr auto Run = Find();
static_assert(Run != nullptr, "RUNWAY_FUZZ_TARGET names no target of FuzzTargets.h");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = Run({data, size});
    if (!broken.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", int(Name.size()), Name.data(), broken.c_str());
        std::abort();
    }
    return 0;
}
