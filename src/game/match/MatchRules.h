#pragma once
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The rules of a match as plain functions: no engine, no scene. The judging flow, the
// tally, the results popups and the balance simulator all call these, so a rule is
// written once.
namespace game::match_rules {

// A look's entry counts as worn when its item scores more than 1 (0 and 1 do not).
inline constexpr int32_t WornScoreAbove = 1;
// Fewest worn entries for a look to pass without a notice (the judging flow's defaults).
inline constexpr int32_t DefaultMinClothing = 5;
inline constexpr int32_t DefaultMinMakeup = 3;

// The number of entries whose score counts as worn.
int32_t CountWorn(const std::vector<int32_t>& entryScores);

// What the confirm check does with a look.
enum class ConfirmOutcome {
    TooFewClothes,  // notice with OK (back to dressing) and Submit
    TooLittleMakeup, // notice with Submit and Makeup
    Submit,          // submitted at once
};
// The clothing count decides first; the makeup count only matters once the clothes pass.
ConfirmOutcome CheckLook(int32_t wornClothing, int32_t wornMakeup, int32_t minClothing = DefaultMinClothing,
                         int32_t minMakeup = DefaultMinMakeup);

// What a look scores in the tally: the sum of its scoring entries, clothing and makeup.
int32_t LookScore(const std::vector<CategoryDataStoreList>& clothing, const std::vector<CategoryDataStoreList>& makeup);

// The decision: the player wins when the score reaches the target (a tie wins). The target
// is ScoreRequired alone, or the rival's total in versus.
bool PlayerWins(int32_t playerScore, int32_t target);

// The rival's tally deals `total` out over `startPoints` equal whole shares and adds the
// remainder without a flight, so share * startPoints + remainder == total. With no start
// points the whole total is the remainder. A negative total deals nothing and keeps it
// all as the remainder (so the sum still holds).
struct RivalSplit {
    int32_t share = 0;
    int32_t remainder = 0;
};
RivalSplit SplitRivalScore(int32_t total, int32_t startPoints);
// What the rival's tally adds up to over `startPoints` (the versus target).
int32_t RivalTotal(int32_t total, int32_t startPoints);
// The rival figure's score start points.
inline constexpr int32_t RivalStartPointCount = 5;

// The reward of the outcome, before any multiplier.
int32_t OutcomeReward(bool won, int32_t winReward, int32_t loseReward);

// One step of the moving multiplier's highlight over `length` cells: forward to the last
// cell (resting there for two steps), back to the first (one step), and forward again.
struct MultiplierCursor {
    int32_t counter = 0;  // the highlighted cell
    bool forward = true;
};
MultiplierCursor StepMultiplier(MultiplierCursor cursor, int32_t length);
// The value under the highlight; 1 when the counter lies outside `values`.
int32_t MultiplierAt(const std::vector<int32_t>& values, int32_t counter);
// The value under the highlight after `steps` steps from a freshly filled bar (the first
// step runs as the popup is filled, so a press at once meets step 1).
int32_t MultiplierAfterSteps(const std::vector<int32_t>& values, int32_t steps);
// Steps before the highlight's walk repeats: 2 * length - 1 (1 for a bar of one cell).
int32_t MultiplierCycleSteps(int32_t length);
// The results popup's bar.
inline constexpr int32_t ResultMultiplierValues[] = {2, 3, 5, 3, 2};

// The coins paid: the outcome's reward times the multiplier, held at the int32 limits
// (the wallet's totals are int32; a wrapped product would pay a debt).
int32_t RewardPaid(int32_t reward, int32_t multiplier);

// The made-up rival's name: "PLAYER_" and a number from 1000 to 9998, drawn again while it
// equals the player's own name. `drawNumber(lo, hiExclusive)` gives a uniform whole number.
std::string RivalName(const std::string& playerName, const std::function<int(int, int)>& drawNumber);
inline constexpr const char* RivalNamePrefix = "PLAYER_";
inline constexpr int RivalNumberMin = 1000;
inline constexpr int RivalNumberEnd = 9999; // excluded

// The player's name as the match shows it: the profile's, or "You" without one.
std::string PlayerDisplayName(const std::string& profileName);
inline constexpr const char* NamelessPlayer = "You";

// The rival's pick in a category of `itemCount` items: uniform among 1 .. itemCount - 1
// (item 0, the default look, is never picked). A category of one item can only give 0.
int32_t RivalItemPick(int32_t itemCount, const std::function<int(int, int)>& drawNumber);

// Seconds of the player's tally with `scoringEntries` flights: 0.35 s between launches,
// each flight 1.5 s, and the 1-s closing pause (which waits for the last landing).
double PlayerTallySeconds(int32_t scoringEntries);
inline constexpr double TallyStepSeconds = 0.35;
inline constexpr double FlightSeconds = 1.5;
inline constexpr double PlayerTallyClosingSeconds = 1.0;
inline constexpr double RivalTallyClosingSeconds = 3.0;

} // namespace game::match_rules
