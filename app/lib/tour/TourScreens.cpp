/*
 * Builds the full list of screens that RunTour plays, each a name and the script that leads to it
 * from the screen before. GameTourScreens joins the lists of the helper functions in playing order
 * and adds one last screen. Scripts share one running session, so open popups, the wallet, worn
 * items and elapsed time all carry over: a script often starts by closing what the previous one
 * opened. Moving, removing or retiming a screen can therefore break later ones, and the failure
 * may be reported under a later screen's name.
 */
#include "app/lib/tour/ScreenTour.h"

namespace runway {

// The tour is one player's first session, told as scripts: a fresh save on a fixed day,
// the main menu and every feature behind its buttons, then matches in the dress-up
// scene. Each script ends in its screen's state; the few `expect-` lines make a step
// that no longer reaches its state fail with that screen's name.
namespace {

// Only the first script loads a scene; the rest move on by taps and waits. Some screens are just
// later moments of one animation, so their waits add up: "spin 2" is pictured after 1.5 as
// spinning, and after 4 more, 5.5 in all, Sector2 must be highlighted. The closes of the settings
// and of the daily reward are each followed by closing StartPopup too, which would otherwise still
// be open when the next map button is tapped. GemsSaveString is set before the wheel opens, and
// the wheel is left open for FirstMatchScreens to close.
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
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/CloseButton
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

// A player's swipe across a strip or bar, wherever the screen's shape puts it.
std::string Swipe(const char* strip) {
    // Returns a std::string so that callers can append a raw literal with +. The literal opens
    // with its own line break, so the script has a blank line after the swipe. With a node centred
    // at x 540, drag-across moves from 940 to 140, and it fails if the node is missing or
    // inactive.
    return std::string("drag-across ") + strip + "\n";
}

// The first match, guided by the dress-up tutorial's eleven panels.
std::vector<TourScreen> FirstMatchScreens() {
    // From tutorial-02 on, each script does what the panel in the previous picture is waiting for,
    // then expects the next panel. For example, tutorial-02 taps ItemButton2 to bring up the item
    // scroll panel, and tutorial-03 swipes that strip to bring up the category one. Leaving out a
    // step strands all the later panels. The list starts by closing the spin wheel and ends with
    // LastTutorialPanel open, which the first script of MatchScreens closes.
    return {
        {"match-solo-roulette", R"(
wait 4
tap PopupCanvas/BgPanel/SpinWheelPopup/InnerPanel/CloseButton
wait 3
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
expect-active TutorialCanvas/ConfirmTutorialPanel/Pointer
)"},
        {"tutorial-11-last", R"(
confirm
wait 4
expect-active TutorialCanvas/LastTutorialPanel
)"},
    };
}

// After the tutorial: buying, the judges, the results; then a versus match.
std::vector<TourScreen> MatchScreens() {
    // The shopping screens depend on the balance left by earlier ones: it has to cover ItemButton3
    // but fall short for ItemButton5, so a changed reward or price can break them. In the versus
    // match, notice-dialog confirms before anything is worn, which raises NoticePopup; OkButton
    // goes back to dressing, and rival-reveal then picks a full look and confirms again. The
    // pictures after that confirm are timed by added waits of 2.5, 5 and 4.5, so they fall at 2.5,
    // 7.5 and 12; changing one wait shifts the later ones.
    return {
        {"buy-popup", R"(
tap TutorialCanvas/LastTutorialPanel/Card/OkButton
wait 1.5
tap Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/ItemButton3
wait 1
expect-active PopupCanvas/BgPanel/BuyPopup
)"},
        {"item-bought", R"(
tap PopupCanvas/BgPanel/BuyPopup/MovePanel/BuyButton
wait 1.5
expect-inactive Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/ItemButton3/PriceTag
)"},
        {"balance-alert", R"(
scroll Canvas/WardrobeArea/CategoryPanel/ItemStrip/View 1
wait 0.5
tap Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/ItemButton5
wait 1
tap PopupCanvas/BgPanel/BuyPopup/MovePanel/BuyButton
wait 1
expect-active PopupCanvas/BgPanel/AlertPopup
)"},
        {"store-from-alert", R"(
tap PopupCanvas/BgPanel/AlertPopup/InnerPanel/StoreButton
wait 1
expect-active PopupCanvas/BgPanel/StorePopup/InnerPanel/CloseButton
)"},
        {"dressed", R"(
tap PopupCanvas/BgPanel/StorePopup/InnerPanel/CloseButton
wait 1
# the alert took the buy popup's place without bringing the category bar back: the
# buy popup's own close does
tap Canvas/WardrobeArea/CategoryPanel/ItemStrip/View/Items/ItemButton5
wait 1
tap PopupCanvas/BgPanel/BuyPopup/MovePanel/CloseButton
wait 1
wear hair 1
wear top 2
wear bottom 1
wear shoes 2
wear bag 1
wear jewellery 2
wait 0.5
)"},
        {"ad-app-open", R"(
tap Canvas/WardrobeArea/CategoryPanel/MakeupButtonPlace/MakeupButton
wait 6
expect-active DontDestroyOnLoad/ADManager/AdOverlay
)"},
        {"makeup", R"(
tap DontDestroyOnLoad/ADManager/AdOverlay/CloseButton
wait 0.5
makeup lipstick 1
makeup eyeshadow 2
makeup blush 1
wait 0.5
)"},
        {"makeup-buy-popup", R"(
tap Canvas/MakeupArea/MakeupPanel/ItemStrip/View/Items/ItemButton3
wait 1
expect-active PopupCanvas/BgPanel/MakeupBuyPopup
)"},
        {"confirm-dialog", R"(
tap PopupCanvas/BgPanel/MakeupBuyPopup/InnerPanel/CloseButton
wait 1
preview
wait 0.6
expect-active PopupCanvas/BgPanel/ConfirmPopup
)"},
        {"judging-tally", R"(
confirm
wait 4
)"},
        {"results-solo", R"(
expect-result win
wait 1.5
expect-active PopupCanvas/BgPanel/SingleWinPopup
)"},
        {"results-solo-paid", R"(
wait 4
tap PopupCanvas/BgPanel/SingleWinPopup/Content/SkipButton
wait 0.8
)"},
        {"match-versus-search", R"(
wait 6
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/MultiplayerButton
wait 2.5
expect-active PopupCanvas/BgPanel/MatchPopup
)"},
        {"match-versus-found", R"(
wait 8.5
)"},
        {"ad-full-screen", R"(
tap PopupCanvas/BgPanel/MatchPopup/Content/ModeRoulette/StartButton
wait 5
expect-active DontDestroyOnLoad/ADManager/AdOverlay
)"},
        {"exit-alert", R"(
wait 4
tap DontDestroyOnLoad/ADManager/AdOverlay/CloseButton
wait 1
tap Canvas/BackButton
wait 1
expect-active PopupCanvas/BgPanel/AlertPopup
)"},
        {"notice-dialog", R"(
tap PopupCanvas/BgPanel/AlertPopup/InnerPanel/CloseButton
wait 1
preview
confirm
wait 1
expect-active PopupCanvas/BgPanel/NoticePopup
)"},
        {"rival-reveal", R"(
tap PopupCanvas/BgPanel/NoticePopup/InnerPanel/OkButton
wait 1.5
wear hair 2
wear top 1
wear bottom 2
wear shoes 1
wear bag 2
wear jewellery 1
makeup lipstick 2
makeup eyeshadow 1
makeup blush 2
preview
confirm
wait 2.5
)"},
        {"versus-tally", R"(
wait 5
)"},
        {"rival-tally", R"(
wait 4.5
)"},
        {"results-versus", R"(
expect-result win
wait 2
expect-active PopupCanvas/BgPanel/WinPopup
)"},
    };
}

// A third match judged in its default clothes: submitted past the notice, and lost.
std::vector<TourScreen> LostMatchScreens() {
    // One long script, because only its end is pictured; a failure anywhere in it is reported as
    // results-solo-lost. It has no wear or makeup commands, so confirm raises NoticePopup, and
    // SubmitButton goes on to judging where the versus match used OkButton to go back. The wait of
    // 11 matches the 2 and 9 that the first solo match spends between SinglePlayerButton and its
    // theme picture.
    return {
        {"results-solo-lost", R"(
wait 4
tap PopupCanvas/BgPanel/WinPopup/Content/SkipButton
# the way back to the map offers a full-screen ad; its close button comes after a while
wait 6
expect-active DontDestroyOnLoad/ADManager/AdOverlay
tap DontDestroyOnLoad/ADManager/AdOverlay/CloseButton
wait 3
tap PopupCanvas/BgPanel/StartPopup/InnerPanel/SinglePlayerButton
wait 11
tap PopupCanvas/BgPanel/SingleMatchPopup/InnerPanel/ModeRoulette/StartButton
wait 4
preview
confirm
wait 1
tap PopupCanvas/BgPanel/NoticePopup/InnerPanel/SubmitButton
expect-result lose
wait 1.5
expect-active PopupCanvas/BgPanel/SingleWinPopup
)"},
    };
}

// Each theme's catalogue on the dress-up stage.
std::vector<TourScreen> ThemeScreens() {
    std::vector<TourScreen> themes;
    // The position in this array is the number given to set-mode, which accepts 0 to 3, so the
    // order has to match the game's modes.
    const char* names[] = {"casual", "party", "beach", "winter"};
    // Mode 2 gives "dress-up-beach" with the script "set-mode 2", "load GamePlay", "wait 2". The
    // mode is set before the load because it applies to the next dress-up. Loading the scene
    // directly means these screens need no popup or match left by the one before.
    for (int mode = 0; mode < 4; ++mode)
        themes.push_back({std::string("dress-up-") + names[mode],
                          "set-mode " + std::to_string(mode) + "\nload GamePlay\nwait 2\n"});
    return themes;
}

} // namespace

std::vector<TourScreen> GameTourScreens() {
    std::vector<TourScreen> screens = MainMenuScreens();
    // The order here is the playing order, and each list relies on where the one before it
    // stopped: LostMatchScreens, for instance, starts by tapping a button in the WinPopup that
    // MatchScreens leaves open. A new part needs the same signature, no arguments and a vector of
    // TourScreen, to fit in this list of function pointers. The vector returned by part() lives
    // until the inner loop ends, so its screens can be moved out.
    for (auto* part : {&FirstMatchScreens, &MatchScreens, &LostMatchScreens, &ThemeScreens})
        for (TourScreen& screen : part()) screens.push_back(std::move(screen));
    // Last, as it ends saving for the run: another program takes the save's lock, and the
    // next write (the main menu's) tells the player progress is not being kept.
    screens.push_back({"save-warning", R"(
hold-save-lock
load MainMenu
wait 2
expect-active SaveWarningCanvas/Panel
)"});
    // The parts give 21, 14, 21, 1 and 4 screens, so save-warning is the 62nd. File names carry
    // the position, so a screen added early renumbers every later picture.
    return screens;
}

} // namespace runway
