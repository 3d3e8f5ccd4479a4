#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The fuzz targets: each takes one input of any bytes, runs the code under test on it and
// checks what must hold for every input. They return "" or the property that broke; a
// crash, a sanitizer report or an exception escaping is a finding as well. libFuzzer runs
// them under the fuzz preset (fuzz/FuzzMain.cpp), and the test suite replays each corpus
// through them on every build (tests/fuzz_replay/).
namespace runway::fuzz {

using Input = std::span<const uint8_t>;

// The save store's decoders, each read back through its encoder. First byte: SplitBinary's
// chunk size; the rest: the stored text.
std::string SaveDecoders(Input data);
// Digit-text arithmetic, the reward split and the wallet's amount reading. Two texts, cut
// at the first newline.
std::string DigitText(Input data);
// Every content reader on one text: the parser, a catalogue container (clothing and
// makeup), the rig's and the art's manifests, the notifications, the links, the
// advertisement settings and one file of the level folder.
std::string Content(Input data);
// The scenario-script reader, on the game's real command table; nothing is run.
std::string ScenarioScript(Input data);

struct Target {
    std::string_view name; // as in fuzz/corpus/<name>/ and fuzz/dict/<name>.dict
    std::string (*run)(Input data);
};
inline constexpr Target Targets[] = {
    {"save_decoders", SaveDecoders},
    {"digit_text", DigitText},
    {"content", Content},
    {"scenario_script", ScenarioScript},
};

inline std::string_view Text(Input data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

} // namespace runway::fuzz
