#include "app/lib/tour/ScreenTour.h"

namespace runway {

// The tour is one player's first session, told as scripts: a fresh save on a fixed day,
// the main menu and every feature behind its buttons, then matches in the dress-up
// scene. Each script ends in its screen's state; the few `expect-` lines make a step
// that no longer reaches its state fail with that screen's name.
namespace {

std::vector<TourScreen> MainMenuScreens() {
    return {
        {"splash", R"(
set-zone +00:00
set-clock 2026-06-01T10:00:00
load Splash
wait 1
)"},
        {"level-start", R"(
wait 7
expect-active PopupCanvas/BgPanel/StartPopup
)"},
        {"world-map", R"(
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/CloseButton
wait 1
)"},
        {"level-list", R"(
tap Canvas/LevelListButton
wait 1
expect-active PopupCanvas/BgPanel/LevelPopup
)"},
        {"settings", R"(
tap PopupCanvas/BgPanel/LevelPopup/InnerPanel/CloseButton
wait 1
tap Canvas/OtherButtons/SettingButton
wait 1
tap PopupCanvas/BgPanel/SettingPopup/InnerPanel/MusicSwitch
wait 0.5
)"},
        {"profile-avatars", R"(
tap PopupCanvas/BgPanel/SettingPopup/InnerPanel/CloseButton
# closing the settings offers the level again
wait 2
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/CloseButton
wait 1
tap Canvas/OtherButtons/Profile/Avatar
wait 1
tap Canvas/OtherButtons/PlayerDataObject/Avatars/Avatar5
wait 0.5
)"},
        {"profile-name", R"(
tap Canvas/OtherButtons/PlayerDataObject/NameButton
wait 1
expect-active Canvas/OtherButtons/NameSetObject/NameField
)"},
        {"store", R"(
tap Canvas/OtherButtons/NameSetObject/CloseButton
wait 1
tap OverlayCanvas/BottomBar/StoreTab
wait 1
)"},
        {"ad-rewarded", R"(
tap PopupCanvas/BgPanel/StorePopup/InnerPanel/FreeCash/FreeButton
wait 2
expect-active DontDestroyOnLoad/ADManager/AdOverlay
)"},
        {"ad-reward-earned", R"(
wait 3.5
)"},
        {"reward-fly-in", R"(
tap DontDestroyOnLoad/ADManager/AdOverlay/CloseButton
wait 0.9
)"},
        {"tasks", R"(
wait 3
tap OverlayCanvas/BottomBar/TasksTab
wait 1
expect-active PopupCanvas/BgPanel/TaskPopup
)"},
        {"vote", R"(
tap OverlayCanvas/BottomBar/VoteTab
wait 1
expect-active PopupCanvas/BgPanel/VotePopup
)"},
        {"vote-looks", R"(
tap PopupCanvas/BgPanel/VotePopup/InnerPanel/VoteMainPanel/VoteButton
wait 1.2
)"},
        {"vote-voted", R"(
vote 1
wait 1
)"},
        {"daily-reward", R"(
wait 3
tap OverlayCanvas/BottomBar/MapTab
wait 1
tap Canvas/OtherButtons/LeftButtons/DailyRewardButtonGroup/DailyRewardButton
wait 1
expect-active PopupCanvas/BgPanel/DailyRewardPopup
)"},
        {"reward-show", R"(
daily-claim plain
wait 0.6
expect-active PopupCanvas/BgPanel/RewardShowPopup
)"},
        {"daily-reward-claimed", R"(
wait 4
expect-active PopupCanvas/BgPanel/DailyRewardPopup/InnerPanel/TimerText
)"},
        {"spin-wheel", R"(
tap PopupCanvas/BgPanel/DailyRewardPopup/InnerPanel/CloseButton
wait 1
set-pref GemsSaveString 1010
tap Canvas/OtherButtons/RightButtons/SpinWheelButtonGroup/SpinWheelButton
wait 1
expect-active PopupCanvas/BgPanel/SpinWheelPopup
)"},
        {"spin-wheel-spinning", R"(
spin 2
wait 1.5
)"},
        {"spin-wheel-won", R"(
wait 4
expect-active PopupCanvas/BgPanel/SpinWheelPopup/InnerPanel/Wheel/Sector2/Highlight
)"},
    };
}

// Layout points for the swipes (origin at the screen's centre, y up): the strips sit at
// the bottom edge, so their height follows the screen's.
std::string Swipe(const char* strip) {
    return std::string("drag-across ") + strip + "\n";
}

// The first match, guided by the dress-up tutorial's eleven panels.
std::vector<TourScreen> FirstMatchScreens() {
    return {
        {"match-solo-roulette", R"(
wait 4
tap PopupCanvas/BgPanel/SpinWheelPopup/InnerPanel/CloseButton
wait 1
tap Canvas/PlayButton
wait 2
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/SinglePlayerButton
wait 2
expect-active PopupCanvas/BgPanel/SingleMatchPopup
)"},
        {"match-solo-theme", R"(
wait 9
)"},
        {"loading", R"(
tap PopupCanvas/BgPanel/SingleMatchPopup/InnerPanel/ModeRoulette/StartButton
wait 0.6
)"},
        {"tutorial-01-tap-item", R"(
wait 3.5
expect-active TutorialCanvas/TutorialStartPanel
)"},
        {"tutorial-02-swipe-items", R"(
tap Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/ItemButton2
wait 1.5
expect-active TutorialCanvas/CategoryItemTutorialScrollPanel
)"},
        {"tutorial-03-swipe-categories", Swipe("Canvas/WardrobeArea/CategoryPanel/ItemStrip") + R"(
wait 2
expect-active TutorialCanvas/CategoryTutorialScrollPanel
)"},
        {"tutorial-04-makeup-button", Swipe("Canvas/WardrobeArea/CategoryPanel/CategoryBar") + R"(
wait 2
expect-active TutorialCanvas/MakeupButtonPressTutorialPanel
)"},
        {"tutorial-05-makeup-item", R"(
tap Canvas/WardrobeArea/CategoryPanel/MakeupButtonPlace/MakeupButton
wait 2
expect-active TutorialCanvas/MakeupItemSelectTutorialPanel
)"},
        {"tutorial-06-swipe-makeup", R"(
tap Canvas/MakeupArea/MakeupPanel/ItemStrip/View/Items/ItemButton1
wait 2
expect-active TutorialCanvas/MakeupItemTutorialScrollPanel
)"},
        {"tutorial-07-makeup-categories", Swipe("Canvas/MakeupArea/MakeupPanel/ItemStrip") + R"(
wait 2
expect-active TutorialCanvas/MakeupCategoryTutorialScrollPanel
)"},
        {"tutorial-08-back", Swipe("Canvas/MakeupArea/MakeupPanel/CategoryBar") + R"(
wait 2
expect-active TutorialCanvas/BackToDressUpTutorialPanel
)"},
        {"tutorial-09-preview", R"(
tap Canvas/MakeupArea/BackButton
wait 2
expect-active TutorialCanvas/PreviewTutorialPanel
)"},
        {"tutorial-10-confirm", R"(
preview
wait 1.5
expect-active TutorialCanvas/ConfirmTutorialPanel
)"},
        {"tutorial-11-last", R"(
confirm
wait 4
expect-active TutorialCanvas/LastTutorialPanel
)"},
    };
}

} // namespace

std::vector<TourScreen> GameTourScreens() {
    std::vector<TourScreen> screens = MainMenuScreens();
    for (auto* part : {&FirstMatchScreens})
        for (TourScreen& screen : part()) screens.push_back(std::move(screen));
    return screens;
}

} // namespace runway
