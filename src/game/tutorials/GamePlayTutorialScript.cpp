/*
 * Leads the player through a saved chain of tutorial steps, 1 to 10, and a closing panel. Each
 * step has a save key and a panel, looked up by number. BeginStep raises the input blocker, waits,
 * applies the step's locks and shows its panel; CompleteStep saves the step, hides the panel,
 * undoes the locks and begins the next one. Step 10 reloads the scene, and SceneStartRoutine then
 * finds from the saved flags that the closing panel is due.
 */
#include "game/tutorials/GamePlayTutorialScript.h"

#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

namespace {
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetScrollable(engine::ScrollView* view, bool scrollable) {
    if (view) view->SetEnabled(scrollable);
}
} // namespace

// Clears the pointer even if the object goes away without OnDestroy. The comparison protects a
// newer tutorial that has already taken Instance, as can happen when the scene reloads.
GamePlayTutorialScript::~GamePlayTutorialScript() {
    if (Instance == this) Instance = nullptr;
}

void GamePlayTutorialScript::Awake() { Instance = this; }

void GamePlayTutorialScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePlayTutorialScript::Start() { StartRoutine("SceneStart", SceneStartRoutine()); }

engine::Routine GamePlayTutorialScript::SceneStartRoutine() {
    // Input stays blocked through the opening wait, so nothing can be tapped before the scroll
    // lock and first panel are in place.
    ShowBlocker();
    co_await engine::Wait{SceneStartWait};
    // The item strip cannot scroll before the first item is chosen.
    SetScrollable(CategoryItemScrollRect, TutorialStart());
    // TutorialStart() is true once step 1 is saved, so the start panel appears for players who
    // have not finished it.
    SetShown(TutorialStartPanel, !TutorialStart());
    ReleaseBlocker();
    // True after the reload that ends step 10, and on later scene starts until the last panel has
    // been completed.
    if (!LastTutorialCheck() && ConfirmTutorialCheck()) LastTutorialStart();
    // With everything done, the whole tutorial canvas is hidden.
    if (LastTutorialCheck()) SetShown(TutorialCanvas, false);
}

// --- the blocker ---

void GamePlayTutorialScript::ShowBlocker() {
    // Counted because waits can overlap: two raise the count to 2, the first release leaves 1 with
    // the panel still up, and the second hides it. Every call needs exactly one ReleaseBlocker.
    ++m_blockers;
    SetShown(InputBlockPanel, true);
}

void GamePlayTutorialScript::ReleaseBlocker() {
    // The count must not drop below zero. From -1, the next show and release would go to 0 and
    // back to -1, and the test for zero would leave the panel up.
    if (m_blockers > 0) --m_blockers;
    // Another step may still be waiting for its panel: it keeps the blocker up.
    if (m_blockers == 0) SetShown(InputBlockPanel, false);
}

// --- the step table ---

const std::string& GamePlayTutorialScript::StepKey(int step) const {
    // The saved progress of step n is the flag under its key. Keep the numbering in line with
    // StepPanel, ApplyShowEffect and CompleteStep, which switch on the same numbers. Any number
    // outside 1 to 10 falls through to the last tutorial's key.
    switch (step) {
    case 1: return TutorialStartSaveString;
    case 2: return CategoryItemScrollSaveString;
    case 3: return CategoryScrollSaveString;
    case 4: return MakeupButtonPressSaveString;
    case 5: return MakeupItemSelectPressSaveString;
    case 6: return MakeupItemScrollSaveString;
    case 7: return MakeupCateogryScrollSaveString;
    case 8: return BackToDressupAreaSaveString;
    case 9: return PreviewSaveString;
    case 10: return ConfirmSaveString;
    default: return LastTutorialSaveString;
    }
}

engine::Node* GamePlayTutorialScript::StepPanel(int step) const {
    // Same numbering as StepKey, and the same fallback to the last tutorial. A panel may be null;
    // SetShown ignores it.
    switch (step) {
    case 1: return TutorialStartPanel;
    case 2: return CategoryItemTutorialScrollPanel;
    case 3: return CategoryTutorialScrollPanel;
    case 4: return MakeupButtonPressTutorialPanel;
    case 5: return MakeupItemSelectTutorialPanel;
    case 6: return MakeupItemTutorialScrollPanel;
    case 7: return MakeupCategoryTutorialScrollPanel;
    case 8: return BackToDressUpTutorialPanel;
    case 9: return PreviewTutorialPanel;
    case 10: return ConfirmTutorialPanel;
    default: return LastTutorialPanel;
    }
}

bool GamePlayTutorialScript::StepDone(int step) { return gameDataSave.GetGameDataSaveBool(StepKey(step)); }

// Writes the flag and nothing else: no panel is hidden and no next step begins. CompleteStep does
// the full job.
void GamePlayTutorialScript::SaveStep(int step) { gameDataSave.SetGameDataSaveBool(StepKey(step), true); }

void GamePlayTutorialScript::BeginStep(int step, float wait) {
    // This has to come before ShowBlocker, because the release is in the routine: without it the
    // blocker would stay up.
    if (!IsActiveAndEnabled()) return;  // a routine could not run: show nothing half-way
    ShowBlocker();
    // The number gives each step its own routine name, such as "StepStart4".
    StartRoutine("StepStart" + std::to_string(step), StepStartRoutine(step, wait));
}

engine::Routine GamePlayTutorialScript::StepStartRoutine(int step, float wait) {
    co_await engine::Wait{wait};
    // The step may have been completed while its panel was on its way (a drag begun just
    // before the blocker came up); showing it now would lock its buttons for good.
    if (!StepDone(step)) {
        ApplyShowEffect(step);
        SetShown(StepPanel(step), true);
    }
    // Runs whether or not the panel was shown, to match the ShowBlocker in BeginStep.
    ReleaseBlocker();
}

void GamePlayTutorialScript::ApplyShowEffect(int step) {
    // Locks what would distract from the gesture being taught: scroll steps 2, 3, 6 and 7 disable
    // the buttons, and step 5, which teaches picking an item, disables scrolling. CompleteStep
    // lifts each lock under the same number, so a lock added here needs its counterpart there.
    // Step 1's scroll lock is set in SceneStartRoutine instead.
    switch (step) {
    case 2: CategoryItemButtonStatus(false); break;
    case 3: CategoryButtonStatus(false); break;
    case 5: SetScrollable(MakeUpItemScrollRect, false); break;
    case 6: MakeupItemButtonStatusChange(false); break;
    case 7: MakeUpCategoryButtonStatusChange(false); break;
    default: break;
    }
}

void GamePlayTutorialScript::CompleteStep(int step) {
    // The game can report the same action many times; after the first, a step is done and repeats
    // change nothing.
    if (StepDone(step)) return;
    // Steps finish strictly in order. Scrolling the makeup items (step 6) before one has been
    // picked (step 5) is ignored and not saved, so the step can still be taught later.
    if (step > 1 && !StepDone(step - 1)) return;
    // Saved before the next step begins, since that step can be completed only once this flag is
    // set. It also stops a StepStartRoutine still waiting for this step from showing its panel.
    SaveStep(step);
    SetShown(StepPanel(step), false);
    switch (step) {
    case 1:
        // Lifts the lock SceneStartRoutine set; step 2 teaches scrolling this same strip.
        SetScrollable(CategoryItemScrollRect, true);
        CategoryItemScrollTutorialStart();
        break;
    case 2:
        CategoryItemButtonStatus(true);
        CategoryScrollTutorialStart();
        break;
    case 3:
        CategoryButtonStatus(true);
        MakeupButtonPressTutorialStart();
        break;
    // Steps 4, 8 and 9 locked nothing, so they just hand over to the next one.
    case 4: MakeupItemSelectPressTutorialStart(); break;
    case 5:
        SetScrollable(MakeUpItemScrollRect, true);
        MakeupItemScrollTutorialStart();
        break;
    case 6:
        MakeupItemButtonStatusChange(true);
        MakeupCateogryScrollTutorialStart();
        break;
    case 7:
        MakeUpCategoryButtonStatusChange(true);
        BackToDressupAreaTutorialStart();
        break;
    case 8: PreviewTutorialStart(); break;
    case 9: ConfirmTutorialStart(); break;
    case 10: {
        // The practice match ends here: the scene starts over and shows the last panel.
        engine::Ref<GamePlayTutorialScript> self(this);
        auto reload = [self] {
            if (auto* tutorial = self.Get()) tutorial->SceneReload();
        };
        if (PopupControllerScript::Instance)
            PopupControllerScript::FadeOutPanelOpen(reload);
        else
            reload();  // no fade in this scene: reload without it rather than never
        break;
    }
    default: break;
    }
}

// Step 10 is already saved by now, so the fresh scene's SceneStartRoutine opens the last panel.
void GamePlayTutorialScript::SceneReload() { GetEngine().Scenes().LoadScene(scene_names::GamePlay); }

// --- step 1 ---

bool GamePlayTutorialScript::TutorialStart() { return StepDone(1); }
// The steps below follow this pattern: the "Complete" method only saves the flag, while
// "CompleteFunction" goes through CompleteStep with its order check, panel change and next step.
void GamePlayTutorialScript::StartTutorialComplete() { SaveStep(1); }
void GamePlayTutorialScript::StartTutorialCompleteFunction() { CompleteStep(1); }

// --- steps 2 to 10 ---

void GamePlayTutorialScript::CategoryItemScrollTutorialStart() {
    if (CategoryItemScrollTutorialCheck() || CategoryItemScrollTutorialStartCheck) return;
    // The saved flag is not set until the step is completed, so this one in memory stops a second
    // call from starting the same wait and panel again.
    CategoryItemScrollTutorialStartCheck = true;
    BeginStep(2, StepWait);
}
bool GamePlayTutorialScript::CategoryItemScrollTutorialCheck() { return StepDone(2); }
void GamePlayTutorialScript::CategoryItemScrollTutorialComplete() { SaveStep(2); }
void GamePlayTutorialScript::CategoryItemScrollTutorialCompleteFunction() { CompleteStep(2); }

void GamePlayTutorialScript::CategoryScrollTutorialStart() {
    if (CategoryScrollTutorialCheck() || CategoryScrollTutorialStartCheck) return;
    // Guards against a repeated start in the same way as step 2.
    CategoryScrollTutorialStartCheck = true;
    BeginStep(3, StepWait);
}
bool GamePlayTutorialScript::CategoryScrollTutorialCheck() { return StepDone(3); }
void GamePlayTutorialScript::CategoryScrollTutorialComplete() { SaveStep(3); }
void GamePlayTutorialScript::CategoryScrollTutorialCompleteFunction() { CompleteStep(3); }

void GamePlayTutorialScript::MakeupButtonPressTutorialStart() {
    // From here on, starts check the saved flag alone. Within the chain that is enough, because
    // CompleteStep gets past its first test once per step and so calls each start once.
    if (!MakeupButtonPressTutorialCheck()) BeginStep(4, StepWait);
}
bool GamePlayTutorialScript::MakeupButtonPressTutorialCheck() { return StepDone(4); }
void GamePlayTutorialScript::MakeupButtonPressTutorialComplete() { SaveStep(4); }
void GamePlayTutorialScript::MakeupButtonPressTutorialCompleteFunction() { CompleteStep(4); }

void GamePlayTutorialScript::MakeupItemSelectPressTutorialStart() {
    if (!MakeupItemSelectPressTutorialCheck()) BeginStep(5, StepWait);
}
bool GamePlayTutorialScript::MakeupItemSelectPressTutorialCheck() { return StepDone(5); }
void GamePlayTutorialScript::MakeupItemSelectPressTutorialComplete() { SaveStep(5); }
void GamePlayTutorialScript::MakeupItemSelectPressTutorialCompleteFunction() { CompleteStep(5); }

void GamePlayTutorialScript::MakeupItemScrollTutorialStart() {
    if (!MakeupItemScrollTutorialCheck()) BeginStep(6, StepWait);
}
bool GamePlayTutorialScript::MakeupItemScrollTutorialCheck() { return StepDone(6); }
void GamePlayTutorialScript::MakeupItemScrollTutorialComplete() { SaveStep(6); }
void GamePlayTutorialScript::MakeupItemScrollTutorialCompleteFunction() { CompleteStep(6); }

void GamePlayTutorialScript::MakeupCateogryScrollTutorialStart() {
    // Steps 7 and 8 wait ShortStepWait before their panel; the others begun this way wait
    // StepWait.
    if (!MakeupCateogryScrollTutorialCheck()) BeginStep(7, ShortStepWait);
}
bool GamePlayTutorialScript::MakeupCateogryScrollTutorialCheck() { return StepDone(7); }
void GamePlayTutorialScript::MakeupCateogryScrollTutorialComplete() { SaveStep(7); }
void GamePlayTutorialScript::MakeupCateogryScrollTutorialCompleteFunction() { CompleteStep(7); }

void GamePlayTutorialScript::BackToDressupAreaTutorialStart() {
    if (!BackToDressupAreaTutorialCheck()) BeginStep(8, ShortStepWait);
}
bool GamePlayTutorialScript::BackToDressupAreaTutorialCheck() { return StepDone(8); }
void GamePlayTutorialScript::BackToDressupAreaTutorialComplete() { SaveStep(8); }
void GamePlayTutorialScript::BackToDressupAreaTutorialCompleteFunction() { CompleteStep(8); }

void GamePlayTutorialScript::PreviewTutorialStart() {
    if (!PreviewTutorialCheck()) BeginStep(9, StepWait);
}
bool GamePlayTutorialScript::PreviewTutorialCheck() { return StepDone(9); }
void GamePlayTutorialScript::PreviewTutorialComplete() { SaveStep(9); }
void GamePlayTutorialScript::PreviewTutorialCompleteFunction() { CompleteStep(9); }

void GamePlayTutorialScript::ConfirmTutorialStart() {
    if (!ConfirmTutorialCheck()) BeginStep(10, StepWait);
}
bool GamePlayTutorialScript::ConfirmTutorialCheck() { return StepDone(10); }
void GamePlayTutorialScript::ConfirmTutorialComplete() { SaveStep(10); }
void GamePlayTutorialScript::ConfirmTutorialCompleteFunction() { CompleteStep(10); }

// --- step 11 ---

void GamePlayTutorialScript::LastTutorialStart() {
    // Shown at once, with no blocker or wait of its own: SceneStartRoutine calls this after its
    // opening wait.
    if (!LastTutorialCheck()) SetShown(LastTutorialPanel, true);
}
// Uses the key directly; StepKey would return the same one for 11 through its default case.
bool GamePlayTutorialScript::LastTutorialCheck() { return gameDataSave.GetGameDataSaveBool(LastTutorialSaveString); }
void GamePlayTutorialScript::LastTutorialComplete() { gameDataSave.SetGameDataSaveBool(LastTutorialSaveString, true); }
void GamePlayTutorialScript::LastTutorialCompleteFunction() {
    // The last step stays outside CompleteStep: it has no lock to lift and no step to begin, so a
    // single early return is enough to ignore repeats.
    if (LastTutorialCheck()) return;
    LastTutorialComplete();
    SetShown(LastTutorialPanel, false);
    // Ends the tutorial in the running scene; later scene starts hide the canvas again from the
    // saved flag.
    SetShown(TutorialCanvas, false);
}

} // namespace game
