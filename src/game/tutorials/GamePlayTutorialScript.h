#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/StaticSlot.h"
#include "game/persistence/GameDataSave.h"

#include <string>

namespace engine {
class ScrollView;
}

namespace game {

// The step-by-step guide of the first match in the gameplay scene. Eleven steps, each
// saved as a bool (true once done) under its key field's text, so a finished step never
// shows again:
//
//   1 choose an item            2 scroll the item strip      3 scroll the category bar
//   4 open the makeup area      5 choose a makeup item       6 scroll the makeup items
//   7 scroll the makeup categories                           8 back to the dress-up area
//   9 press preview            10 confirm (then "GamePlay" reloads)   11 the last panel
//
// The chain only moves through the completion functions other components call (or the
// scene binds). A completion function acts only when its step is not done and the step
// before it is done; it saves the step, hides its panel, undoes what the panel locked and
// starts the next step's routine. So steps 2 to 10 start only from the previous step's
// completion in the same run, and a run that ended between steps resumes with no panel
// until such a completion is called again. The scene start shows only step 1 or step 11.
//
// Every scene field may be left null; a null panel or view is skipped.
class GamePlayTutorialScript : public engine::Component {
public:
    // --- signal slots (static); each answer takes the wanted state, true = clickable ---
    using categoryitembuttonstatus = engine::Signal<void(bool status)>;
    using categorybuttonstatus = engine::Signal<void(bool status)>;
    using makeupitembuttonstatuschange = engine::Signal<void(bool status)>;
    using makeupcategorybuttonstatuschange = engine::Signal<void(bool status)>;
    // The wardrobe panel: click handling of the pooled item buttons.
    static inline engine::StaticSlot<categoryitembuttonstatus> CategoryItemButtonStatus;
    // The wardrobe panel: click handling of the category buttons.
    static inline engine::StaticSlot<categorybuttonstatus> CategoryButtonStatus;
    // The makeup panel: click handling of the pooled makeup item buttons.
    static inline engine::StaticSlot<makeupitembuttonstatuschange> MakeupItemButtonStatusChange;
    // The makeup panel: click handling of the makeup category buttons.
    static inline engine::StaticSlot<makeupcategorybuttonstatuschange> MakeUpCategoryButtonStatusChange;

    // The tutorial of the current gameplay scene; set on wake, cleared when it goes.
    static inline engine::StaticInstance<GamePlayTutorialScript> Instance{
        "the \"GamePlayTutorial\" node of GamePlay (tutorials::BuildTutorialPanels)"};
    // Uses the process-wide preferences binding (see BinaryData).
    static inline GameDataSave gameDataSave;

    // --- scene fields ---
    // The canvas node holding every tutorial panel; hidden for good after step 11.
    engine::Node* TutorialCanvas = nullptr;
    // Full-screen blocker shown while a step's panel is about to appear.
    engine::Node* InputBlockPanel = nullptr;
    // The wardrobe item strip's scroll view: disabled until the first item is chosen.
    engine::ScrollView* CategoryItemScrollRect = nullptr;
    // The makeup item strip's scroll view: disabled while step 5's panel shows.
    engine::ScrollView* MakeUpItemScrollRect = nullptr;

    // The hint panel of each step, in step order.
    engine::Node* TutorialStartPanel = nullptr;
    engine::Node* CategoryItemTutorialScrollPanel = nullptr;
    engine::Node* CategoryTutorialScrollPanel = nullptr;
    engine::Node* MakeupButtonPressTutorialPanel = nullptr;
    engine::Node* MakeupItemSelectTutorialPanel = nullptr;
    engine::Node* MakeupItemTutorialScrollPanel = nullptr;
    engine::Node* MakeupCategoryTutorialScrollPanel = nullptr;
    engine::Node* BackToDressUpTutorialPanel = nullptr;
    engine::Node* PreviewTutorialPanel = nullptr;
    engine::Node* ConfirmTutorialPanel = nullptr;
    engine::Node* LastTutorialPanel = nullptr;

    // Steps 2 and 3 start at most once per scene: set when their start routine first runs.
    bool CategoryItemScrollTutorialStartCheck = false;
    bool CategoryScrollTutorialStartCheck = false;

    // --- save keys, one per step ---
    std::string TutorialStartSaveString = "TutorialStartSaveString";
    std::string CategoryItemScrollSaveString = "CategoryItemScrollSaveString";
    std::string CategoryScrollSaveString = "CategoryScrollSaveString";
    std::string MakeupButtonPressSaveString = "MakeupButtonPressSaveString";
    std::string MakeupItemSelectPressSaveString = "MakeupItemSelectPressSaveString";
    std::string MakeupItemScrollSaveString = "MakeupItemScrollSaveString";
    std::string MakeupCateogryScrollSaveString = "MakeupCateogryScrollSaveString";
    std::string BackToDressupAreaSaveString = "BackToDressupAreaSaveString";
    std::string PreviewSaveString = "PreviewSaveString";
    std::string ConfirmSaveString = "ConfirmSaveString";
    // Static: the timed full-screen ads read LastTutorialCheck without a tutorial around.
    static inline std::string LastTutorialSaveString = "LastTutorialSaveString";

    // --- timing (seconds) ---
    // The scene start's blocker time before step 1's panel.
    static constexpr float SceneStartWait = 0.5f;
    // The wait of each start routine: steps 7 and 8 use the short one.
    static constexpr float StepWait = 1.0f;
    static constexpr float ShortStepWait = 0.5f;

    GamePlayTutorialScript() = default;
    ~GamePlayTutorialScript() override;

    // --- step 1: choose an item ---
    bool TutorialStart();  // the step's saved value
    void StartTutorialComplete();
    // Every wardrobe item button calls it when clicked.
    void StartTutorialCompleteFunction();

    // --- steps 2 to 10: Start (the start routine), Check (saved value), Complete (saves
    // true) and CompleteFunction (called from outside) ---
    void CategoryItemScrollTutorialStart();
    bool CategoryItemScrollTutorialCheck();
    void CategoryItemScrollTutorialComplete();
    void CategoryItemScrollTutorialCompleteFunction();  // bound in the scene

    void CategoryScrollTutorialStart();
    bool CategoryScrollTutorialCheck();
    void CategoryScrollTutorialComplete();
    void CategoryScrollTutorialCompleteFunction();  // bound in the scene

    void MakeupButtonPressTutorialStart();
    bool MakeupButtonPressTutorialCheck();
    void MakeupButtonPressTutorialComplete();
    void MakeupButtonPressTutorialCompleteFunction();  // the switch to the makeup area

    void MakeupItemSelectPressTutorialStart();
    bool MakeupItemSelectPressTutorialCheck();
    void MakeupItemSelectPressTutorialComplete();
    void MakeupItemSelectPressTutorialCompleteFunction();  // an unlocked makeup item chosen

    void MakeupItemScrollTutorialStart();
    bool MakeupItemScrollTutorialCheck();
    void MakeupItemScrollTutorialComplete();
    void MakeupItemScrollTutorialCompleteFunction();  // bound in the scene

    void MakeupCateogryScrollTutorialStart();
    bool MakeupCateogryScrollTutorialCheck();
    void MakeupCateogryScrollTutorialComplete();
    void MakeupCateogryScrollTutorialCompleteFunction();  // bound in the scene

    void BackToDressupAreaTutorialStart();
    bool BackToDressupAreaTutorialCheck();
    void BackToDressupAreaTutorialComplete();
    void BackToDressupAreaTutorialCompleteFunction();  // the switch back to dress-up

    void PreviewTutorialStart();
    bool PreviewTutorialCheck();
    void PreviewTutorialComplete();
    void PreviewTutorialCompleteFunction();  // the preview button

    void ConfirmTutorialStart();
    bool ConfirmTutorialCheck();
    void ConfirmTutorialComplete();
    // Bound in the scene (the preview confirmation). Also fades the screen out and
    // reloads "GamePlay", whose scene start then shows the last panel.
    void ConfirmTutorialCompleteFunction();

    // --- step 11: the last panel ---
    // Shows LastTutorialPanel when step 11 is not done.
    void LastTutorialStart();
    // Step 11's saved value; the timed full-screen ads show nothing until it is true.
    static bool LastTutorialCheck();
    void LastTutorialComplete();
    // Bound in the scene: saves step 11, hides the last panel and the tutorial canvas.
    void LastTutorialCompleteFunction();

    // Loads "GamePlay" again (replacing the current scene at the end of the frame).
    void SceneReload();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Steps are numbered 1 to 11 as in the list above.
    const std::string& StepKey(int step) const;
    engine::Node* StepPanel(int step) const;
    bool StepDone(int step);
    void SaveStep(int step);
    // The completion function of every step from 1 to 10.
    void CompleteStep(int step);
    // Steps 2 to 10 share one shape: blocker, wait, lock, panel, blocker off.
    void BeginStep(int step, float wait);
    engine::Routine StepStartRoutine(int step, float wait);
    void ApplyShowEffect(int step);
    engine::Routine SceneStartRoutine();
    // The blocker stays up while any step is still waiting for its panel.
    void ShowBlocker();
    void ReleaseBlocker();

    int m_blockers = 0;
};

} // namespace game
