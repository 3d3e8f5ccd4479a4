/*
 * Adds script commands that claim the daily reward, spin the wheel and cast a vote. Each handler
 * looks up the live game objects when it runs, not when it is added, so its success depends on the
 * scene and popup open at that moment. A handler returns an empty string for success or the reason
 * for a failure, and tests its conditions before it acts on the game.
 */
#include "app/lib/FeatureScriptCommands.h"

#include "app/lib/ScenarioRunner.h"
#include "game/features/daily_reward/DailyRewardScript.h"
#include "game/features/spin_wheel/SpinWheelControllerScript.h"
#include "game/features/spin_wheel/SpinWheelPopup.h"
#include "game/features/vote/VotePopup.h"
#include "game/ui/PopupControllerScript.h"

#include <charconv>

namespace runway {

namespace {

// Takes digits only up to the end of the text: "3a" and "+3" fail, and "-1" is read but then
// refused. Since out may be changed even on failure, use it only after a true result.
bool ParseIndex(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && p == end && out >= 0;
}

// Null covers three cases alike: no controller, no popup, or a popup of another type.
template <class P> P* OpenPopup() {
    game::PopupControllerScript* controller = game::PopupControllerScript::Instance;
    return controller ? dynamic_cast<P*>(controller->PreviousPopup.Get()) : nullptr;
}

} // namespace

void AddFeatureCommands(ScenarioRunner& runner) {
    runner.AddCommand("daily-claim", 1, [](const std::vector<std::string>& a) -> std::string {
        game::DailyRewardScript* daily = game::DailyRewardScript::Instance;
        if (!daily) return "no daily reward in this scene";
        if (a[0] != "plain" && a[0] != "ad") return "expected 'plain' or 'ad', got '" + a[0] + "'";
        if (daily->tempTimeValue > 0) return "no reward is ready (" + std::to_string(daily->tempTimeValue) + " s left)";
        const int32_t day = daily->gameDataSave.GetGameDataSaveInt("DailyRewardCount");
        // The day's number is part of the key: a count of 3 looks up "DailyRewardCollect3".
        if (daily->gameDataSave.GetGameDataSaveBool("DailyRewardCollect" + std::to_string(day)))
            return "today's reward is already claimed";
        daily->ClaimReward(a[0] == "ad" ? daily->Multiplier : 1);
        return "";
    });
    runner.AddCommand("spin", 1, [](const std::vector<std::string>& a) -> std::string {
        auto* popup = OpenPopup<game::SpinWheelPopup>();
        if (!popup || !popup->SpinWheel) return "the spin wheel is not open";
        int sector = 0;
        // With 8 sectors, 0 to 7 pass.
        if (!ParseIndex(a[0], sector) || sector >= popup->SpinWheel->sectorsCount)
            return "expected a sector from 0 to " + std::to_string(popup->SpinWheel->sectorsCount - 1);
        if (popup->SpinWheel->IsSpinning()) return "the wheel is already turning";
        popup->SpinWheel->rand = sector; // the draw this frame's spin takes
        popup->SpinWheel->StartSpin();
        // The wheel's state after the call shows whether the spin really began.
        return popup->SpinWheel->IsSpinning() ? "" : "the spin was not paid (too few gems?)";
    });
    runner.AddCommand("vote", 1, [](const std::vector<std::string>& a) -> std::string {
        auto* popup = OpenPopup<game::VotePopup>();
        if (!popup) return "the vote screen is not open";
        int option = 0;
        // ParseIndex has already refused negative numbers, so the cast can't turn one into a huge
        // index.
        if (!ParseIndex(a[0], option) || size_t(option) >= popup->voteData.size())
            return "expected an option from 0 to " + std::to_string(popup->voteData.size() - 1);
        if (!popup->VoteAllowCheck) return "a vote is running, or both bars are full";
        popup->VoteFunction(option, nullptr);
        return "";
    });
}

} // namespace runway
