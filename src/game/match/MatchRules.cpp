/*
 * Works out who wins a match, what the rival's tally adds up to and which reward is paid, as
 * functions that keep no state between calls. The counts that CheckLook compares come from
 * CountWorn, RivalTotal rebuilds the sum from SplitRivalScore, and MultiplierAfterSteps replays
 * StepMultiplier before reading the cell through MultiplierAt. Random numbers come in through a
 * drawing function, so a caller decides their source.
 */
#include "game/match/MatchRules.h"

#include "game/wardrobe/WardrobeRules.h"

#include <algorithm>
#include <limits>

namespace game::match_rules {

int32_t CountWorn(const std::vector<int32_t>& entryScores) {
    return int32_t(std::count_if(entryScores.begin(), entryScores.end(),
                                 [](int32_t score) { return score > WornScoreAbove; }));
}

ConfirmOutcome CheckLook(int32_t wornClothing, int32_t wornMakeup, int32_t minClothing, int32_t minMakeup) {
    if (wornClothing < minClothing) return ConfirmOutcome::TooFewClothes;
    if (wornMakeup >= minMakeup) return ConfirmOutcome::Submit;
    return ConfirmOutcome::TooLittleMakeup;
}

int32_t LookScore(const std::vector<CategoryDataStoreList>& clothing, const std::vector<CategoryDataStoreList>& makeup) {
    int32_t total = 0;
    // EntryScores is given the use index as well as the score, so this sum follows a different
    // test from CountWorn's plain threshold.
    for (const auto* entries : {&clothing, &makeup})
        for (const CategoryDataStoreList& entry : *entries)
            if (wardrobe_rules::EntryScores(entry.CategoryUseIndex, entry.Score)) total += entry.Score;
    return total;
}

bool PlayerWins(int32_t playerScore, int32_t target) {
    return playerScore >= target;
}

RivalSplit SplitRivalScore(int32_t total, int32_t startPoints) {
    if (startPoints <= 0 || total <= 0) return {0, total};
    // Integer division drops the fraction: 103 over 5 points gives a share of 20 and a remainder
    // of 3.
    const int32_t share = total / startPoints;
    return {share, total - share * startPoints};
}

int32_t RivalTotal(int32_t total, int32_t startPoints) {
    const RivalSplit split = SplitRivalScore(total, startPoints);
    return split.share * std::max(startPoints, 0) + split.remainder;
}

int32_t OutcomeReward(bool won, int32_t winReward, int32_t loseReward) {
    return won ? winReward : loseReward;
}

MultiplierCursor StepMultiplier(MultiplierCursor cursor, int32_t length) {
    if (cursor.forward) {
        // With 5 cells the counter runs 1, 2, 3, 4, 4, 3, 2, 1, 0 and then repeats, which is the
        // cycle of 9 steps.
        if (cursor.counter + 1 >= length)
            cursor.forward = false; // rest on the last cell once more
        else
            ++cursor.counter;
    } else {
        --cursor.counter;
        // A bar of one cell gets here with the counter at -1, so it is set back to 0 as well as
        // turned round.
        if (cursor.counter <= 0) {
            cursor.forward = true;
            cursor.counter = 0;
        }
    }
    return cursor;
}

int32_t MultiplierAt(const std::vector<int32_t>& values, int32_t counter) {
    return counter >= 0 && size_t(counter) < values.size() ? values[size_t(counter)] : 1;
}

int32_t MultiplierAfterSteps(const std::vector<int32_t>& values, int32_t steps) {
    MultiplierCursor cursor;
    // Zero or negative steps leave the cursor on cell 0. Over {2, 3, 5, 3, 2}, one step gives 3
    // and two give 5.
    for (int32_t i = 0; i < steps; ++i) cursor = StepMultiplier(cursor, int32_t(values.size()));
    return MultiplierAt(values, cursor.counter);
}

int32_t MultiplierCycleSteps(int32_t length) {
    return length <= 1 ? 1 : 2 * length - 1;
}

int32_t RewardPaid(int32_t reward, int32_t multiplier) {
    // Widened before multiplying: 1,000,000,000 times 3 does not fit in int32, but is exact here
    // and then clamps to 2,147,483,647.
    const int64_t product = int64_t(reward) * int64_t(multiplier);
    return int32_t(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

std::string RivalName(const std::string& playerName, const std::function<int(int, int)>& drawNumber) {
    std::string name;
    // The loop ends only when a draw differs from the player's name, so drawNumber must be able to
    // return more than one number.
    do {
        name = RivalNamePrefix + std::to_string(drawNumber(RivalNumberMin, RivalNumberEnd));
    } while (name == playerName);
    return name;
}

std::string PlayerDisplayName(const std::string& profileName) {
    return profileName.empty() ? NamelessPlayer : profileName;
}

int32_t RivalItemPick(int32_t itemCount, const std::function<int(int, int)>& drawNumber) {
    if (itemCount <= 1) return 0;
    return drawNumber(1, itemCount);
}

double PlayerTallySeconds(int32_t scoringEntries) {
    if (scoringEntries <= 0) return PlayerTallyClosingSeconds;
    // The first launch is at 0, so three entries launch last at 0.7 s. The flight of 1.5 s
    // outlasts the step plus the pause (1.35 s), giving 2.2 s.
    const double lastLaunch = TallyStepSeconds * (scoringEntries - 1);
    return lastLaunch + std::max(FlightSeconds, TallyStepSeconds + PlayerTallyClosingSeconds);
}

} // namespace game::match_rules
