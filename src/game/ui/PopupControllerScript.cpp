/*
 * Opens popups over one shared background and drives the loading screen and the full-screen fades.
 * Except for the reward display, an open entry first calls BgPanelFunction, which closes the
 * recorded popup and sets up the background, then passes on a template path and an action that
 * fills the popup when it arrives. A normal close ends in AgainPanelDisappear, which fades the
 * background out and forgets the popup. The static entries work through Instance, so the
 * controller must be awake before they are called.
 */
#include "game/ui/PopupControllerScript.h"

#include "engine/tween/TweenManager.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "game/shell/MainMenuOtherButtonCanvasScript.h"
#include "game/ui/AlertPopup.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryManagerScript.h"

#include <algorithm>

namespace game {

namespace {
// The engine's scene progress stops at 0.9 until the new scene activates, so the bar is
// full just before the switch.
constexpr float SceneLoadFullProgress = 0.9f;
// Delay between closing the buy popup and fading its background out.
constexpr float BuyCloseBackgroundDelay = 0.2f;
// Wait on the covered loading screen before the scene load begins.
constexpr float LoadingCoverWait = 1.f;
} // namespace

void PopupControllerScript::Awake() {
    Instance = this;
}

void PopupControllerScript::Start() {
    if (SpawnPanelParent) SpawnPanelParent->SetActive(false);
}

void PopupControllerScript::OnDestroy() {
    // Tested before clearing: if another controller has already taken over Instance, the late
    // destruction of this one must not wipe it.
    if (Instance == this) Instance = nullptr;
}

// Loads the template across frames, then makes a copy under SpawnPanelParent and hands it to
// `arrived`. `wanted` is asked after the load, because the answer can change while it runs; an
// empty `wanted` counts as yes. If the load fails, the parent is gone or the popup is no longer
// wanted, no copy is made and `arrived` is not called.
engine::Routine PopupControllerScript::OpenPopupAsync(std::string popupName,
                                                      std::function<void(engine::Node&)> arrived,
                                                      std::function<bool()> wanted) {
    auto& resources = GetEngine().GetResources();
    auto request = resources.LoadAsync(popupName);
    while (!request->isDone)
        co_await engine::NextFrame{};
    if (!request->asset || !SpawnPanelParent || (wanted && !wanted())) co_return;
    if (engine::Node* copy = resources.Instantiate(request->asset, SpawnPanelParent)) arrived(*copy);
}

// Prepares the shared background for the next popup, before that popup's template has arrived.
// `fadevalue` is the alpha the background ends at; with 0 it is active but stays clear.
void PopupControllerScript::BgPanelFunction(float fadevalue, int layerid) {
    // The last popup's fade-out (or the buy popup's delay before it) is not finished yet:
    // it would hide the background under the popup that opens now and forget it, and
    // the forgotten popup would come back beside the next one.
    StopRoutine("BuyPanelCloseTimeDelay");
    m_fadeOut.Kill();
    // The layer belongs to the shared canvas and not to a popup, so the latest opening decides it:
    // an exit alert sets 10, a buy popup after it sets 4.
    MainCanvas->sortingOrder = layerid;
    if (Popup* previous = PreviousPopup.Get()) {
        // Cleared first so that the replaced popup can no longer start AgainPanelDisappear, which
        // would fade out the background that now belongs to its successor.
        previous->CloseCallBack = nullptr;
        previous->Close();
    }
    // Alpha restarts from 0 even when the background was already showing for the popup just
    // replaced.
    BgPanel->color.a = 0;
    BgPanel->GetNode()->SetActive(true);
    GetEngine().Tweens().Fade(*BgPanel, fadevalue, PanelFadeTime);
}

// Recorded popups reach this through CloseCallBack, the two buy popups through
// BuyPanelCloseTimeDelay. PreviousPopup is kept until the fade has ended, so a popup that is still
// shrinking can be closed by an opening that comes in between.
void PopupControllerScript::AgainPanelDisappear() {
    engine::Ref<PopupControllerScript> self(this);
    // Drops an earlier fade-out, so two calls in a row leave one completion pending and not two.
    m_fadeOut.Kill();
    m_fadeOut = GetEngine().Tweens().Fade(*BgPanel, 0.f, PanelFadeTime).OnComplete([self] {
        PopupControllerScript* controller = self.Get();
        if (!controller) return;
        controller->BgPanel->GetNode()->SetActive(false);
        controller->PreviousPopup = {};
    });
}

// --- typed open entries ---

void PopupControllerScript::SettingPanelOpen(int layerid) {
    // The background call has to come first: it closes whatever PreviousPopup holds, which must
    // still be the old popup at that point.
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<ISettingPopup>(popup_paths::SettingPopup,
                                          [](ISettingPopup& popup) { popup.SettingPanelOpen(); });
}

void PopupControllerScript::StorePanelOpen(int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<IStorePopup>(popup_paths::StorePopup,
                                        [](IStorePopup& popup) { popup.PanelAnimateFunction(); });
}

void PopupControllerScript::AlertPanelOpen(std::string title, std::string description, bool storebuttonstatus,
                                           bool exitbuttonstatus, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    // Captures by value, because the popup arrives after an asynchronous load, when this call's
    // parameters are gone.
    Instance->OpenRecorded<AlertPopup>(popup_paths::AlertPopup, [=](AlertPopup& popup) {
        popup.DataSet(title, description, storebuttonstatus, exitbuttonstatus, layerid);
    });
}

void PopupControllerScript::NoticePanelOpen(std::string title, std::string description,
                                            std::function<void()> okfunction,
                                            std::function<void()> submitfunction,
                                            std::function<void()> makeupfunction, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<INoticePopup>(popup_paths::NoticePopup, [=](INoticePopup& popup) {
        popup.PanelOpen(title, description, okfunction, submitfunction, makeupfunction);
    });
}

void PopupControllerScript::LevelPanelOpen(int currentlevel, int maxlevel, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<ILevelPopup>(popup_paths::LevelPopup, [=](ILevelPopup& popup) {
        popup.LevelPanelDataShow(currentlevel, maxlevel);
    });
}

void PopupControllerScript::LevelStartPanelOpen(int currentlevel, std::string cityname, int layerid,
                                                std::function<void()> startlevelfunction,
                                                std::function<void()> multiplayerfunction) {
    // Alpha 0 gives no dimming, yet the call is still needed to set the canvas layer and close the
    // recorded popup.
    Instance->BgPanelFunction(0.f, layerid);
    Instance->OpenRecorded<IStartPopup>(popup_paths::StartPopup, [=](IStartPopup& popup) {
        popup.SetData(currentlevel, cityname, startlevelfunction, multiplayerfunction);
    });
}

void PopupControllerScript::SingleMatchPanelOpen(int currentlevel, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<ISingleMatchPopup>(popup_paths::SingleMatchPopup, [=](ISingleMatchPopup& popup) {
        popup.SingleMatchPanelOpen(currentlevel);
    });
}

void PopupControllerScript::MatchMakingPanelOpen(int currentlevel, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<IMatchPopup>(popup_paths::MatchPopup,
                                        [=](IMatchPopup& popup) { popup.MatchPopupPanelOpen(currentlevel); });
}

void PopupControllerScript::WinPanelOpen(bool winstatus, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<IWinPopup>(popup_paths::WinPopup,
                                      [=](IWinPopup& popup) { popup.MultiplayerPanelDataSet(winstatus); });
}

void PopupControllerScript::SingleWinPanelOpen(bool winstatus, int layerid) {
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<ISingleWinPopup>(popup_paths::SingleWinPopup, [=](ISingleWinPopup& popup) {
        popup.SinglePlayerPanelDataSet(winstatus);
    });
}

void PopupControllerScript::PreviewConfirmPanelOpen(std::function<void()> confirmvallback,
                                                    std::function<void()> againcallback) {
    // Layer 4 has to stay below TutorialCanvasOrder (8), or the tutorial's hint for the confirm
    // button would end up behind this dialog.
    Instance->BgPanelFunction(0.f, 4);
    Instance->OpenRecorded<IConfirmPopup>(popup_paths::ConfirmPopup, [=](IConfirmPopup& popup) {
        popup.PanelAnimate(confirmvallback, againcallback);
    });
}

void PopupControllerScript::BuyPanelOpen(int price, std::string currencyicon, ItemButtonCallback buycallback,
                                         ItemButtonCallback watchadcallback,
                                         CategoryItemButtonScript* categoryitembutton) {
    Instance->BgPanelFunction(0.f, 4);
    // BuyPanelClose answers this with CategoryObjectDefault. The makeup variant makes neither
    // call, so the two popups need separate close entries.
    CategoryManagerScript::CategoryObejctMove();
    Instance->OpenRecorded<IBuyPopup>(popup_paths::BuyPopup, [=](IBuyPopup& popup) {
        popup.BuyDataSet(price, currencyicon, buycallback, watchadcallback, categoryitembutton);
    });
}

void PopupControllerScript::MakeupBuyPanelOpen(std::string makeupicon, int buyprice, std::string currencyicon,
                                               ItemButtonCallback buycallback,
                                               ItemButtonCallback watchadcallback,
                                               CategoryItemButtonScript* makeupitembutton) {
    Instance->BgPanelFunction(DimAlpha, 4);
    Instance->OpenRecorded<IMakeupBuyPopup>(popup_paths::MakeupBuyPopup, [=](IMakeupBuyPopup& popup) {
        popup.PanelDataSet(makeupicon, buyprice, currencyicon, buycallback, watchadcallback,
                           makeupitembutton);
    });
}

void PopupControllerScript::DailyRewardShowPanelOpen(
    bool buttonstatus, int multiplier, int layerid,
    std::function<void(DailyRewardButtonLookup)> dailyrewarddataset,
    std::function<void()> paneldatanullfunction) {
    // Stays set until DailyRewardPanelClose or PreviousPanelClose lowers it. RewardShowPanelOpen
    // passes it on to the reward popup.
    Instance->DailyRewardPopupCheck = true;
    Instance->BgPanelFunction(DimAlpha, layerid);
    Instance->OpenRecorded<IDailyRewardPopup>(popup_paths::DailyRewardPopup, [=](IDailyRewardPopup& popup) {
        popup.PanelOpen(buttonstatus, multiplier, paneldatanullfunction);
        if (!dailyrewarddataset) return;
        // The lookup may be kept: it answers nothing once the popup is gone.
        engine::Ref<Popup> alive(dynamic_cast<Popup*>(&popup));
        // The Ref watches the object as a Popup, while the call goes through this interface
        // pointer, which is used only after the Ref has tested true. Were the object not a Popup,
        // the cast would give null and the lookup would answer null.
        IDailyRewardPopup* target = &popup;
        dailyrewarddataset([alive, target](int index) -> DailyRewardButtonScript* {
            return alive ? target->GetDailyRewardButton(index) : nullptr;
        });
    });
}

void PopupControllerScript::VotePanelOpen() {
    // Tells PreviousPanelClose that it also has to call CharacterDisable and to set
    // MainMenuOtherButtonStatus back to true, against the false in the last argument below.
    Instance->VotePopupPanelOpen = true;
    Instance->BgPanelFunction(0.f, 3);
    Instance->OpenRecorded<IVotePopup>(
        popup_paths::VotePopup, [](IVotePopup& popup) { popup.PanelOpen(); },
        [] { MainMenuOtherButtonCanvasScript::MainMenuOtherButtonStatus(false); });
}

void PopupControllerScript::TaskPanelOpen() {
    TaskManagerScript::ShowTaskIndexRemove();
    Instance->BgPanelFunction(0.f, 3);
    Instance->OpenRecorded<ITaskPopup>(popup_paths::TaskPopup, [](ITaskPopup& popup) { popup.PanelOpen(); });
}

// Does not call BgPanelFunction, so the recorded popup is not closed here and the canvas keeps its
// layer: the reward can show on top of the daily reward popup.
void PopupControllerScript::RewardShowPanelOpen(std::string icon, std::string amount,
                                                std::function<void()> afteranimationcomplete,
                                                int /*layerid*/) {
    engine::Ref<PopupControllerScript> self(Instance);
    Instance->OpenPopup<IRewardShowPopup>(popup_paths::RewardShowPopup, [=](IRewardShowPopup* popup) {
        // DailyRewardPopupCheck is read on arrival and not when the load was requested, so a
        // change made during the load counts.
        if (PopupControllerScript* controller = self.Get())
            popup->RewardClaimPanelOpen(icon, amount, afteranimationcomplete,
                                        controller->DailyRewardPopupCheck);
    });
}

// --- close entries ---

bool PopupControllerScript::ClosePrevious() {
    // Goes through Popup::Close, so the onClose listeners run, and reports whether there was a
    // popup to close. The record itself is left alone; clearing it is the part of
    // AgainPanelDisappear.
    Popup* previous = Instance->PreviousPopup.Get();
    if (!previous) return false;
    previous->Close();
    return true;
}

void PopupControllerScript::BuyPanelClose() {
    // Without a recorded popup there is nothing to undo, so the category objects and the
    // background are left as they are.
    if (!ClosePrevious()) return;
    CategoryManagerScript::CategoryObjectDefault();
    // The name must match the one BgPanelFunction stops. A popup opened 0.1 s after this close,
    // inside the 0.2 s delay, then cancels the pending fade and keeps its background.
    Instance->StartRoutine("BuyPanelCloseTimeDelay", Instance->BuyPanelCloseTimeDelay());
}

void PopupControllerScript::MakeupBuyPanelClose() {
    if (!ClosePrevious()) return;
    // Shares the routine name with BuyPanelClose, so the one StopRoutine call in BgPanelFunction
    // covers both popups.
    Instance->StartRoutine("BuyPanelCloseTimeDelay", Instance->BuyPanelCloseTimeDelay());
}

engine::Routine PopupControllerScript::BuyPanelCloseTimeDelay() {
    co_await engine::Wait{BuyCloseBackgroundDelay};
    AgainPanelDisappear();
}

void PopupControllerScript::VotePanelClose() {
    ClosePrevious();
}

void PopupControllerScript::DailyRewardPanelClose() {
    // Lowers the flag only; neither the popup nor the background is touched here.
    Instance->DailyRewardPopupCheck = false;
}

// Removes the recorded popup without a transition. It bypasses Popup::Close, so onClose does not
// run, and it does directly what the end of the background fade would do: hide the background and
// clear the record. With no recorded popup it returns before it touches the flags.
void PopupControllerScript::PreviousPanelClose() {
    PopupControllerScript* controller = Instance;
    Popup* previous = controller->PreviousPopup.Get();
    if (!previous) return;
    previous->GetNode()->Destroy();
    controller->BgPanel->GetNode()->SetActive(false);
    controller->PreviousPopup = {};
    if (controller->VotePopupPanelOpen) {
        controller->VotePopupPanelOpen = false;
        VoteCharacterScript::CharacterDisable();
        MainMenuOtherButtonCanvasScript::MainMenuOtherButtonStatus(true);
    }
    controller->DailyRewardPopupCheck = false;
}

// --- scene loading and fades ---

void PopupControllerScript::LoadingPanelOpen(std::string scenename) {
    // Empties the bar and shows the canvas at alpha 0, so nothing left from an earlier load
    // flashes up. The scene load is started from the fade's completion, when the loading screen
    // fully covers the old scene.
    PopupControllerScript* controller = Instance;
    controller->FillerBar->fillAmount = 0;
    controller->LoadingCanvasObject->SetActive(true);
    controller->LoadingPanel->alpha = 0;
    engine::Ref<PopupControllerScript> self(controller);
    controller->GetEngine()
        .Tweens()
        .Fade(*controller->LoadingPanel, 1.f, PanelFadeTime)
        .OnComplete([self, scenename = std::move(scenename)] {
            if (PopupControllerScript* c = self.Get())
                c->StartRoutine("LoadSceneAsync", c->LoadSceneAsync(scenename));
        });
}

// Waits on the covered screen, then copies the load's progress to the bar once a frame. Progress
// 0.45 gives 0.45 / 0.9 = 0.5, half a bar; 0.9 fills it, and the clamp holds a progress of 1,
// which would give about 1.11, at 1. If no operation is returned, the routine ends there.
engine::Routine PopupControllerScript::LoadSceneAsync(std::string sceneName) {
    co_await engine::Wait{LoadingCoverWait};
    auto operation = GetEngine().Scenes().LoadSceneAsync(sceneName);
    if (!operation) co_return;
    while (!operation->isDone) {
        FillerBar->fillAmount = std::clamp(operation->progress / SceneLoadFullProgress, 0.f, 1.f);
        co_await engine::NextFrame{};
    }
}

// Covers the screen and leaves it covered: the canvas stays active and opaque until something such
// as FadeInPanelOpen uncovers it. The action runs once the cover is complete.
void PopupControllerScript::FadeOutPanelOpen(std::function<void()> funRun) {
    PopupControllerScript* controller = Instance;
    controller->PanelImage->color.a = 0;
    controller->CanvasObject->SetActive(true);
    controller->GetEngine().Tweens().Fade(*controller->PanelImage, 1.f, ScreenFadeTime).OnComplete([funRun] {
        if (funRun) funRun();
    });
}

// The uncovering half. It sets the cover opaque but does not activate the canvas, which has to be
// active already, as FadeOutPanelOpen leaves it.
void PopupControllerScript::FadeInPanelOpen(std::function<void()> funRun) {
    PopupControllerScript* controller = Instance;
    controller->PanelImage->color.a = 1;
    engine::Ref<engine::Node> canvas(controller->CanvasObject);
    controller->GetEngine()
        .Tweens()
        .Fade(*controller->PanelImage, 0.f, ScreenFadeTime)
        .OnComplete([canvas, funRun] {
            // Hidden before the action runs, so an action that starts a new fade does not have its
            // freshly activated canvas switched off again.
            if (engine::Node* node = canvas.Get()) node->SetActive(false);
            if (funRun) funRun();
        });
}

void PopupControllerScript::FadeInOutPanelOpen(std::function<void()> funRun) {
    PopupControllerScript* controller = Instance;
    controller->PanelImage->color.a = 0;
    controller->CanvasObject->SetActive(true);
    engine::Ref<PopupControllerScript> self(controller);
    controller->GetEngine()
        .Tweens()
        .Fade(*controller->PanelImage, 1.f, ScreenFadeTime)
        .OnComplete([self, funRun] {
            if (funRun) funRun();
            // Looked up only after the action, since the action may have destroyed the controller;
            // in that case no second fade is started.
            PopupControllerScript* c = self.Get();
            if (!c) return;
            engine::Ref<engine::Node> canvas(c->CanvasObject);
            c->GetEngine().Tweens().Fade(*c->PanelImage, 0.f, ScreenFadeTime).OnComplete([canvas] {
                if (engine::Node* node = canvas.Get()) node->SetActive(false);
            });
        });
}

} // namespace game
