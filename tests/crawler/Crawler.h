#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace runway::testing {

class WalletLedger;

// What a crawl leaves behind, to compare with a replay of its script: the saved wallet
// and level, the scene, and every button a finger could reach (what the screen offers).
struct PlayState {
    int64_t coins = 0, gems = 0;
    int32_t level = 0;
    std::string scene;
    std::vector<std::string> reachable;
    bool operator==(const PlayState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlayState& state);

// Plays the real game from a fresh save like a restless player: random taps on the buttons
// a finger can reach, a drag now and then, the device clock pushed on by minutes to days.
// After every action it checks that the game is still sound (see `Run`). Everything it did
// is kept as a scenario script, so a failure replays with `runway --headless --seed N
// --script FILE`.
class Crawler {
public:
    explicit Crawler(uint64_t seed);
    ~Crawler();

    struct Result {
        bool ok = true;
        std::string failure;   // what went wrong, and after which action
        std::string script;    // the actions so far, as a scenario script
        double simulatedSeconds = 0;
        int actions = 0;
        int taps = 0;
        int rewardPopups = 0;
        std::vector<std::string> scenesSeen;
        PlayState end;
    };
    // Plays until `seconds` of simulated time have passed or a check fails.
    Result Run(double seconds);

    // Error lines a sound game writes while a player does odd things; anything else on
    // the error level is a fault.
    static bool IsExpectedError(const std::string& line);

    // The state of the game `harness` plays now.
    static PlayState StateOf(Harness& harness);

private:
    void Frames(int count);
    void Line(const std::string& line);
    bool AnyReachable();
    // Some button of the scene's own screen, beneath the popups, can be touched.
    bool ScreenReachable();
    bool TapRandom();
    void DragRandom();
    void MoveClockRandom();
    std::string CheckAfterAction();
    void NoteScene();
    void WatchPopups();

    uint64_t m_seed;
    Harness m_harness;
    std::mt19937_64 m_rng;
    std::unique_ptr<WalletLedger> m_ledger;
    std::vector<std::string> m_lines;
    std::map<std::string, int> m_tapCounts;
    int m_pendingFrames = 0;
    double m_now = 0;
    size_t m_logSeen = 0;
    std::string m_popupFault;
    // The popup seen twice, and since when.
    std::string m_duplicate;
    double m_duplicateSince = 0;
    // When the screen beneath the popups could last be touched.
    double m_screenSeenAt = 0;
    Result m_result;
};

} // namespace runway::testing
