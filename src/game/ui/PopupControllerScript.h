#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StaticInstance.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"
#include "game/ui/PopupPaths.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

class SpinWheelPopup;
class SpinWheelManagerScript;

// The one way popups open, and the owner of the loading screen and the full-screen fade.
// One per scene that opens popups; the entries act on `Instance`, the controller of the
// current scene, and rely on it being set.
//
// Opening is asynchronous: an entry applies the background at once, the popup's template
// is loaded by path and arrives in a later frame (a path with no template never arrives).
// The controller records one popup, the last one opened through an entry that applies the
// background; applying the background for the next one closes the recorded one first.
// When a second entry runs before the first one's popup has arrived, only the second
// popup opens: the first would be shown unrecorded, outlive every later close and come
// back beside the next popup.
//
// Scene arrangement: popups are placed under SpawnPanelParent, which the controller hides
// on its first frame and never shows itself; it shows only BgPanel's node. So the scene
// uses BgPanel's node as SpawnPanelParent: the popups show exactly while the background
// does. Only the background image's alpha is animated, never the popups'.
class PopupControllerScript : public engine::Component {
public:
    // The controller of the current scene; set on wake, cleared when it goes.
    static inline engine::StaticInstance<PopupControllerScript> Instance{
        "the \"PopupController\" node of every scene (scenes::BuildPopupFrame)"};

    // --- scene fields ---
    // Holds the popups and the background; its sorting order is the popup layer (3, 4, 6, 10).
    engine::Canvas* MainCanvas = nullptr;
    engine::Node* SpawnPanelParent = nullptr;
    // The full-screen dimming background; only its alpha is animated.
    engine::Image* BgPanel = nullptr;
    // The full-screen fade canvas's node and its image.
    engine::Node* CanvasObject = nullptr;
    engine::Image* PanelImage = nullptr;
    // The loading screen's node, its group (alpha animated) and its bar (fill 0..1).
    engine::Node* LoadingCanvasObject = nullptr;
    engine::CanvasGroup* LoadingPanel = nullptr;
    engine::Image* FillerBar = nullptr;

    // --- state ---
    // The popup open now, or none (a destroyed popup counts as none).
    engine::Ref<Popup> PreviousPopup;
    // True from DailyRewardShowPanelOpen until DailyRewardPanelClose or a PreviousPanelClose
    // that finds a popup open.
    bool DailyRewardPopupCheck = false;
    // True from VotePanelOpen until a PreviousPanelClose that finds a popup open.
    bool VotePopupPanelOpen = false;

    // Seconds of the background fades and of the loading screen's cover.
    static constexpr float PanelFadeTime = 0.35f;
    // Seconds of each half of the full-screen fades.
    static constexpr float ScreenFadeTime = 0.5f;
    // Alpha of the dimmed background.
    static constexpr float DimAlpha = 0.85f;

    // --- generic opening ---
    // Loads the template at `popupName` and places a new copy under SpawnPanelParent; then
    // calls `onOpened` (if given) with the copy's component of type T (a popup class or
    // a popup's set-up interface). Returns at once; the popup arrives in a later frame.
    // Each call loads afresh. Nothing arrives for a path with no template, or when the
    // copy has no T.
    template <class T> void OpenPopup(std::string popupName, std::function<void(T*)> onOpened) {
        StartRoutine("OpenPopupAsync", OpenPopupAsync(std::move(popupName),
                                                      [onOpened = std::move(onOpened)](engine::Node& copy) {
                                                          T* popup = copy.GetComponent<T>();
                                                          if (onOpened && popup) onOpened(popup);
                                                      }));
    }
    // Sets the popup layer, closes the recorded popup (without its close callback) and
    // fades the background in from 0 to `fadevalue`. A fade-out still under way from the
    // last close stops, so it neither hides nor forgets the popup opening now.
    void BgPanelFunction(float fadevalue, int layerid);
    // Fades the background out; then hides it and records no popup, unless another popup
    // opens first. The close callback of every recorded popup.
    void AgainPanelDisappear();

    // --- typed open entries (the set-up each popup receives is its own Part's) ---
    static void SettingPanelOpen(int layerid);
    static void StorePanelOpen(int layerid);
    static void AlertPanelOpen(std::string title, std::string description, bool storebuttonstatus,
                               bool exitbuttonstatus, int layerid);
    static void NoticePanelOpen(std::string title, std::string description, std::function<void()> okfunction,
                                std::function<void()> submitfunction, std::function<void()> makeupfunction,
                                int layerid);
    static void LevelPanelOpen(int currentlevel, int maxlevel, int layerid);
    static void LevelStartPanelOpen(int currentlevel, std::string cityname, int layerid,
                                    std::function<void()> startlevelfunction,
                                    std::function<void()> multiplayerfunction);
    static void SingleMatchPanelOpen(int currentlevel, int layerid);
    static void MatchMakingPanelOpen(int currentlevel, int layerid);
    static void WinPanelOpen(bool winstatus, int layerid);
    static void SingleWinPanelOpen(bool winstatus, int layerid);
    static void PreviewConfirmPanelOpen(std::function<void()> confirmvallback,
                                        std::function<void()> againcallback);
    static void BuyPanelOpen(int price, std::string currencyicon, ItemButtonCallback buycallback,
                             ItemButtonCallback watchadcallback,
                             CategoryItemButtonScript* categoryitembutton);
    static void MakeupBuyPanelOpen(std::string makeupicon, int buyprice, std::string currencyicon,
                                   ItemButtonCallback buycallback, ItemButtonCallback watchadcallback,
                                   CategoryItemButtonScript* makeupitembutton);
    // The popup gets the spin-wheel manager's reward list (`spinWheelReward` of its
    // `Instance`). A template so that it compiles before the spin wheel exists; callers
    // include the popup's and the manager's headers.
    template <class PopupT = SpinWheelPopup, class ManagerT = SpinWheelManagerScript>
    static void SpinWheelPanelOpen(int layerid) {
        Instance->BgPanelFunction(1.f, layerid);
        Instance->OpenRecorded<PopupT>(popup_paths::SpinWheelPopup, [](PopupT& popup) {
            popup.PanelOpen(ManagerT::Instance->spinWheelReward);
        });
    }
    static void DailyRewardShowPanelOpen(bool buttonstatus, int multiplier, int layerid,
                                         std::function<void(DailyRewardButtonLookup)> dailyrewarddataset,
                                         std::function<void()> paneldatanullfunction);
    static void VotePanelOpen();
    static void TaskPanelOpen();
    // Opens the reward popup over whatever is open: no background, no layer change, no
    // record, no close callback; `layerid` has no effect.
    static void RewardShowPanelOpen(std::string icon, std::string amount,
                                    std::function<void()> afteranimationcomplete, int layerid);

    // --- close entries (each does nothing without a recorded popup) ---
    // Closes the buy popup, slides the category bar back, fades the background 0.2 s later.
    static void BuyPanelClose();
    static void MakeupBuyPanelClose();
    static void VotePanelClose();
    static void DailyRewardPanelClose();
    // Destroys the recorded popup at once (no onClose), hides the background and resets the
    // vote and daily-reward state. The main menu's tabs call it.
    static void PreviousPanelClose();

    // --- scene loading and fades ---
    // Covers the screen with the loading screen, then loads `scenename` behind it.
    static void LoadingPanelOpen(std::string scenename);
    // Fades the screen to opaque in 0.5 s, then calls `funRun`; the fade canvas stays.
    static void FadeOutPanelOpen(std::function<void()> funRun);
    // From opaque to clear in 0.5 s; then hides the fade canvas and calls `funRun`.
    static void FadeInPanelOpen(std::function<void()> funRun);
    // To opaque in 0.5 s, calls `funRun` while the screen is covered, back to clear in
    // 0.5 s, then hides the fade canvas.
    static void FadeInOutPanelOpen(std::function<void()> funRun);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // `wanted`, when given, is asked once the template is loaded: false makes no copy.
    engine::Routine OpenPopupAsync(std::string popupName, std::function<void(engine::Node&)> arrived,
                                   std::function<bool()> wanted = {});
    engine::Routine LoadSceneAsync(std::string sceneName);
    engine::Routine BuyPanelCloseTimeDelay();

    // What every recorded entry does when its popup arrives: record it, call its set-up,
    // give it the close callback.
    template <class T, class SetUp>
    void OpenRecorded(const char* path, SetUp setUp, std::function<void()> afterCallback = {}) {
        engine::Ref<PopupControllerScript> self(this);
        const uint64_t request = ++m_recordedRequests;
        auto arrived = [self, setUp = std::move(setUp), afterCallback = std::move(afterCallback)](engine::Node& copy) {
            PopupControllerScript* controller = self.Get();
            T* popup = copy.GetComponent<T>();
            Popup* base = dynamic_cast<Popup*>(popup);
            if (!controller || !base) return;
            controller->PreviousPopup = base;
            setUp(*popup);
            base->CloseCallBack = [self] {
                if (auto* c = self.Get()) c->AgainPanelDisappear();
            };
            if (afterCallback) afterCallback();
        };
        // A later entry has taken over the background: this popup is no longer wanted.
        auto wanted = [self, request] {
            PopupControllerScript* controller = self.Get();
            return controller && controller->m_recordedRequests == request;
        };
        StartRoutine("OpenPopupAsync", OpenPopupAsync(path, std::move(arrived), std::move(wanted)));
    }
    // Closes the recorded popup with its onClose (the buy and vote close entries).
    static bool ClosePrevious();

    // The background's fade-out of AgainPanelDisappear while it runs; an opening stops it.
    engine::Tween m_fadeOut;
    // Counts the recorded entries; a popup arrives only for the latest.
    uint64_t m_recordedRequests = 0;
};

} // namespace game
