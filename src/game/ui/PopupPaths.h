#pragma once

// Where every popup template lives in the resources: "Popups/" followed by the popup's
// class name. The popup controller opens them by these paths and src/game/popups/
// registers the templates under them; nothing else spells a popup path.
namespace game::popup_paths {

inline constexpr const char* SettingPopup = "Popups/SettingPopup";
inline constexpr const char* StorePopup = "Popups/StorePopup";
inline constexpr const char* AlertPopup = "Popups/AlertPopup";
inline constexpr const char* NoticePopup = "Popups/NoticePopup";
inline constexpr const char* LevelPopup = "Popups/LevelPopup";
inline constexpr const char* StartPopup = "Popups/StartPopup";
inline constexpr const char* SingleMatchPopup = "Popups/SingleMatchPopup";
inline constexpr const char* MatchPopup = "Popups/MatchPopup";
inline constexpr const char* WinPopup = "Popups/WinPopup";
inline constexpr const char* SingleWinPopup = "Popups/SingleWinPopup";
inline constexpr const char* ConfirmPopup = "Popups/ConfirmPopup";
inline constexpr const char* BuyPopup = "Popups/BuyPopup";
inline constexpr const char* MakeupBuyPopup = "Popups/MakeupBuyPopup";
inline constexpr const char* SpinWheelPopup = "Popups/SpinWheelPopup";
inline constexpr const char* DailyRewardPopup = "Popups/DailyRewardPopup";
inline constexpr const char* VotePopup = "Popups/VotePopup";
inline constexpr const char* TaskPopup = "Popups/TaskPopup";
inline constexpr const char* RewardShowPopup = "Popups/RewardShowPopup";
// All eighteen, for checks over every template.
inline constexpr const char* All[] = {
    SettingPopup,     StorePopup,     AlertPopup,       NoticePopup,    LevelPopup,   StartPopup,
    SingleMatchPopup, MatchPopup,     WinPopup,         SingleWinPopup, ConfirmPopup, BuyPopup,
    MakeupBuyPopup,   SpinWheelPopup, DailyRewardPopup, VotePopup,      TaskPopup,    RewardShowPopup,
};

} // namespace game::popup_paths
