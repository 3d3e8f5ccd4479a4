/*
 * Answers the wardrobe controller's and the tutorial's slots with the dress-up bars' buttons,
 * slides and click locks. OnEnable connects the answers and OnDisable drops them, so requests
 * reach the panel only in between. Buttons come from two stores, one indexed by category and one
 * pooled by visibility. Strip refills pass through m_pendingFill: CategoryItemMove parks a fill
 * there, and it runs when the strip has slid out, or earlier if a slide back interrupts.
 * PreviewFunction sends both bars away, and PreviewBack returns them.
 */
#include "game/wardrobe/CategoryPanelScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/match/CharacterMoveController.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/CategoryManagerScript.h"

namespace game {

void CategoryPanelScript::Awake() {
    if (auto* button = PreviewButton ? PreviewButton->GetComponent<engine::Button>() : nullptr)
        m_previewClick = button->AddListener([this] { PreviewFunction(); });
}

void CategoryPanelScript::OnEnable() {
    using M = CategoryManagerScript;
    m_answers.push_back(M::GetCategoryButton.Connect([this] { return GetCategoryButton(); }));
    m_answers.push_back(M::GetSpecificCategoryButton.Connect(
        [this](int32_t index) { return GetSpecificCategoryButton(index); }));
    m_answers.push_back(M::CategoryObejctMove.Connect([this] { CategoryMove(); }));
    m_answers.push_back(M::CategoryObjectDefault.Connect([this] { CategoryDefault(); }));
    m_answers.push_back(M::CategoryButtonTickStatus.Connect(
        [this](int32_t index, bool status) { CategoryButtonTickStatus(index, status); }));
    m_answers.push_back(M::GetCateogryItemButton.Connect([this] { return GetCategoryItemButton(); }));
    m_answers.push_back(M::CategoryItemAllButtonDisable.Connect([this] { AllCategoryItemButtonDisable(); }));
    m_answers.push_back(
        M::CategoryItemMove.Connect([this](std::function<void(std::function<void()>)> callback) {
            CategoryItemMove(std::move(callback));
        }));
    m_answers.push_back(M::GetPreviewButton.Connect([this] { return GetPreviewButtonFunction(); }));
    m_answers.push_back(M::CategoryPanelOpen.Connect([this](bool status) { CategoryPanelOpen(status); }));
    m_answers.push_back(M::PreviewBack.Connect([this] { PreviewBack(); }));
    m_answers.push_back(GamePlayTutorialScript::CategoryButtonStatus.Connect(
        [this](bool status) { CategoryButtonStatus(status); }));
    m_answers.push_back(GamePlayTutorialScript::CategoryItemButtonStatus.Connect(
        [this](bool status) { CategoryItemButtonStatus(status); }));
}

void CategoryPanelScript::OnDisable() {
    // Dropping the connections withdraws the answers; the emptied list also keeps a later OnEnable
    // from adding a second set beside the first.
    m_answers.clear();
}

void CategoryPanelScript::Start() {
    CategoryPanelOpen(true);
}

CategoryButtonScript* CategoryPanelScript::GetCategoryButton() {
    if (!CategoryButton || !CategoryButtonParent) return nullptr;
    engine::Node* node = CategoryButtonParent->AddChild(CategoryButton(GetEngine()));
    auto* button = node->GetComponent<CategoryButtonScript>();
    if (!button) return nullptr;
    // The tick is cleared before the button is activated, so a new tab doesn't appear already
    // ticked.
    button->TickStatus(false);
    // The position in this store is the category index the controller uses later, so buttons must
    // be requested in category order and the store must not be reordered.
    CategoryButtonStore.push_back(button);
    node->SetActive(true);
    return button;
}

CategoryButtonScript* CategoryPanelScript::GetSpecificCategoryButton(int32_t index) {
    // Negative indices are rejected here, before the cast to size_t would turn them into huge
    // ones.
    if (index < 0 || index >= int32_t(CategoryButtonStore.size())) return nullptr;
    return CategoryButtonStore[size_t(index)];
}

// Targets x and z of 0, so the bar's node must rest there. With the area builder's values the bar
// heads for {0, -1200, 0} when out and {0, -475, 0} when back.
void CategoryPanelScript::SlideCategoryBar(float y, bool out) {
    if (!CategoryObject) return;
    auto& tweens = GetEngine().Tweens();
    // Without this, a slide still running would go on writing the same position as the new one.
    tweens.Kill(*CategoryObject);
    tweens.LocalMove(*CategoryObject, {0, y, 0}, SlideTime)
        .SetEase(out ? engine::Ease::InBack : engine::Ease::OutBack);
}

void CategoryPanelScript::CategoryMove() {
    SlideCategoryBar(CategoryMovePosition, true);
}

void CategoryPanelScript::CategoryDefault() {
    SlideCategoryBar(CategoryDefaultPosition, false);
}

void CategoryPanelScript::CategoryButtonTickStatus(int32_t categoryindex, bool status) {
    if (CategoryButtonScript* button = GetSpecificCategoryButton(categoryindex)) button->TickStatus(status);
}

CategoryItemButtonScript* CategoryPanelScript::GetCategoryItemButton() {
    // A button's active flag is its only "in use" mark. After AllCategoryItemButtonDisable with 6
    // pooled, asking for 4 reuses the first four and leaves two hidden; asking for 8 reuses all
    // six and builds two.
    for (CategoryItemButtonScript* button : CategoryItemButtonStore)
        if (!button->GetNode()->ActiveSelf()) {
            button->GetNode()->SetActive(true);
            return button;
        }
    if (!CategoryItemButton || !CategoryItemButtonParent) return nullptr;
    engine::Node* node = CategoryItemButtonParent->AddChild(CategoryItemButton(GetEngine()));
    auto* button = node->GetComponent<CategoryItemButtonScript>();
    if (!button) return nullptr;
    // CategoryItemButtonStatus reaches only buttons already pooled, so one built during a lock
    // takes the current state here.
    if (button->CategoryItemButton) button->CategoryItemButton->SetEnabled(m_itemButtonsClickable);
    CategoryItemButtonStore.push_back(button);
    node->SetActive(true);
    return button;
}

void CategoryPanelScript::AllCategoryItemButtonDisable() {
    for (CategoryItemButtonScript* button : CategoryItemButtonStore)
        button->GetNode()->SetActive(false);
}

void CategoryPanelScript::RunFill(std::function<void(std::function<void()>)> fill,
                                  std::function<void()> slideBack) {
    // The fill runs before the scroll reset, so position 0 applies to the refilled row. The fill
    // decides when, or whether, to call the slide-back action.
    fill(std::move(slideBack));
    if (CategoryItemScroll) {
        CategoryItemScroll->StopMovement();
        CategoryItemScroll->normalizedPosition.x = 0;
    }
}

void CategoryPanelScript::FlushPendingFill() {
    if (!m_pendingFill) return;
    // The member is emptied before the fill runs, so a fill that slides the strip back at once
    // finds nothing pending and can't run twice. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    auto fill = std::move(m_pendingFill);
    m_pendingFill = nullptr;
    // The slide that asked for it was cut short: the new slide decides where the strip goes.
    RunFill(std::move(fill), [] {});
}

void CategoryPanelScript::SlideItemStrip(engine::Vec3 to, bool out,
                                         std::function<void(std::function<void()>)> callback) {
    // Without a strip node the callback is dropped and never runs.
    if (!CategoryItemObject) return;
    // Must be read before the callback is moved from below.
    const bool slideBack = bool(callback);
    if (callback) {
        // A fill still waiting is superseded: fills read the category chosen now, so the
        // newest one shows the same items, and only once the strip is out of view.
        m_pendingFill = std::move(callback);
    } else if (!out) {
        // Coming back into view: whatever was waiting must be on the strip first.
        FlushPendingFill();
    }
    // An out-slide with no fill of its own keeps a waiting fill for when it is out.
    auto& tweens = GetEngine().Tweens();
    tweens.Kill(*CategoryItemObject);
    engine::Tween slide = tweens.LocalMove(*CategoryItemObject, to, SlideTime)
                              .SetEase(out ? engine::Ease::InBack : engine::Ease::OutBack);
    if (!m_pendingFill) return;
    // The slide can outlast the panel, so the handler holds a Ref and checks it instead of
    // capturing a bare pointer.
    engine::Ref<CategoryPanelScript> self(this);
    // Example: a refill starts a slide out, and PreviewFunction calls CategoryItemMove(nullptr)
    // 0.1 s later. The second slide keeps the waiting fill but has slideBack false, so the items
    // are refilled out of view and the strip stays away during the preview.
    slide.OnComplete([self, slideBack] {
        CategoryPanelScript* panel = self.Get();
        // Checked again on completion, since the fill may already have run while the slide was
        // under way.
        if (!panel || !panel->m_pendingFill) return;
        auto fill = std::move(panel->m_pendingFill);
        panel->m_pendingFill = nullptr;
        // The slide that asked for the fill brings the strip back; a later slide that
        // replaced it decides where the strip stays.
        panel->RunFill(std::move(fill), [self, slideBack] {
            if (CategoryPanelScript* p = self.Get(); p && slideBack) p->CategoryItemDefault();
        });
    });
}

void CategoryPanelScript::CategoryItemMove(std::function<void(std::function<void()>)> callback) {
    SlideItemStrip(CategoryItemMovePosition, true, std::move(callback));
}

void CategoryPanelScript::CategoryItemDefault() {
    SlideItemStrip(CategoryItemDefaultPosition, false, nullptr);
}

void CategoryPanelScript::CategoryPanelOpen(bool status) {
    if (CategoryPanel) CategoryPanel->SetActive(status);
    if (BackButton) BackButton->SetActive(status);
}

// Undoes the interface half of PreviewFunction; the character's position is left to
// PreviewBackFunction. CategoryItemDefault also runs any fill still waiting, so the strip returns
// with current items.
void CategoryPanelScript::PreviewBack() {
    CategoryDefault();
    CategoryItemDefault();
    if (PreviewButton) PreviewButton->SetActive(true);
    if (MakeupButtonPlace) MakeupButtonPlace->SetActive(true);
}

void CategoryPanelScript::CategoryButtonStatus(bool status) {
    for (CategoryButtonScript* button : CategoryButtonStore)
        if (button->CategoryButton) button->CategoryButton->SetEnabled(status);
}

void CategoryPanelScript::CategoryItemButtonStatus(bool status) {
    m_itemButtonsClickable = status;
    for (CategoryItemButtonScript* button : CategoryItemButtonStore)
        if (button->CategoryItemButton) button->CategoryItemButton->SetEnabled(status);
}

void CategoryPanelScript::PreviewFunction() {
    engine::Ref<CategoryPanelScript> self(this);
    // The judging flow keeps this callback for later, hence the Ref: if the panel is gone by then,
    // the call does nothing.
    wardrobe_slots::PreviewConfirm([self] {
        if (CategoryPanelScript* panel = self.Get()) panel->PreviewBackFunction();
    });
    CategoryMove();
    // No callback means nothing brings the strip back by itself; it stays out until PreviewBack.
    CategoryItemMove(nullptr);
    if (PreviewButton) PreviewButton->SetActive(false);
    if (MakeupButtonPlace) MakeupButtonPlace->SetActive(false);
    CharacterMoveController::MoveToPreviewPosition();
    slots::PlayButtonSound();
    // Instance is null when no tutorial is present, and the preview then goes ahead without
    // reporting the step.
    if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
        tutorial->PreviewTutorialCompleteFunction();
}

void CategoryPanelScript::PreviewBackFunction() {
    PreviewBack();
    CharacterMoveController::MoveToDefaultPosition();
}

} // namespace game
