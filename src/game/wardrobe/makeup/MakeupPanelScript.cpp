/*
 * Supplies the makeup area's buttons to the controller through static slots. Category buttons are
 * made once and found by position, while item buttons come from a pool in which an active node
 * means the button is taken, so the controller hides the whole pool before it asks for buttons one
 * by one. Opening the area calls the controller for category 0, which in turn asks for item
 * buttons here. The tutorial's two switches are stored as well as applied, so buttons made later
 * start in the same state.
 */
#include "game/wardrobe/makeup/MakeupPanelScript.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace game {

void MakeupPanelScript::OnEnable() {
    using M = MakeupManagerScript;
    m_answers.push_back(M::GetCategoryButton.Connect([this] { return GetCategoryButton(); }));
    m_answers.push_back(M::GetSpecificCategoryButton.Connect(
        [this](int32_t index) { return GetSpecificCategoryButton(index); }));
    m_answers.push_back(M::MakeupButtonTickStatus.Connect(
        [this](int32_t categoryindex) { MakeupButtonTickStatus(categoryindex); }));
    m_answers.push_back(M::GetMakeupItemButton.Connect([this] { return GetMakeupItemButton(); }));
    m_answers.push_back(M::MakeupItemAllButtonDisable.Connect([this] { AllCategoryItemButtonDisable(); }));
    m_answers.push_back(M::MakeupPanelOpen.Connect([this](bool status) { MakeUpPanel(status); }));
    m_answers.push_back(GamePlayTutorialScript::MakeupItemButtonStatusChange.Connect(
        [this](bool status) { MakeUpItemButtonStatusChange(status); }));
    m_answers.push_back(GamePlayTutorialScript::MakeUpCategoryButtonStatusChange.Connect(
        [this](bool status) { MakeUpCategoryButtonStatusChange(status); }));
}

void MakeupPanelScript::OnDisable() {
    m_answers.clear();
}

CategoryButtonScript* MakeupPanelScript::GetCategoryButton() {
    if (!CategoryButton || !CategoryButtonParent) return nullptr;
    engine::Node* node = CategoryButtonParent->AddChild(CategoryButton(GetEngine()));
    auto* button = node->GetComponent<CategoryButtonScript>();
    // The node is already in the bar at this point, so one without the script is destroyed rather
    // than left behind as a child nobody tracks.
    if (!button) {
        node->Destroy();
        return nullptr;
    }
    button->TickStatus(false);
    if (button->CategoryButton) button->CategoryButton->SetEnabled(m_categoryButtonsClickable);
    // The position in the store serves as the category index, so only a button that is really
    // handed out may be added.
    CategoryButtonStore.push_back(button);
    node->SetActive(true);
    return button;
}

CategoryButtonScript* MakeupPanelScript::GetSpecificCategoryButton(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(CategoryButtonStore.size())) return nullptr;
    return CategoryButtonStore[index];
}

void MakeupPanelScript::MakeupButtonTickStatus(int32_t categoryindex) {
    if (CategoryButtonScript* button = GetSpecificCategoryButton(categoryindex)) button->TickStatus(true);
}

CategoryItemButtonScript* MakeupPanelScript::GetMakeupItemButton() {
    // Once the pool has been hidden, taking the first hidden button keeps strip order equal to
    // item order: item 0 gets button 0, and with a pool of eight a ninth item falls through to a
    // new button.
    for (CategoryItemButtonScript* pooled : CategoryItemButtonStore)
        if (!pooled->GetNode()->ActiveSelf()) {
            pooled->GetNode()->SetActive(true);
            return pooled;
        }
    if (!CategoryItemButton || !CategoryItemButtonParent) return nullptr;
    engine::Node* node = CategoryItemButtonParent->AddChild(CategoryItemButton(GetEngine()));
    auto* button = node->GetComponent<CategoryItemButtonScript>();
    if (!button) {
        node->Destroy();
        return nullptr;
    }
    if (button->CategoryItemButton) button->CategoryItemButton->SetEnabled(m_itemButtonsClickable);
    CategoryItemButtonStore.push_back(button);
    node->SetActive(true);
    return button;
}

void MakeupPanelScript::AllCategoryItemButtonDisable() {
    for (CategoryItemButtonScript* pooled : CategoryItemButtonStore)
        pooled->GetNode()->SetActive(false);
}

void MakeupPanelScript::MakeUpPanel(bool status) {
    if (MakeupPanel) MakeupPanel->SetActive(status);
    if (BackButton) BackButton->GetNode()->SetActive(status);
    // Hiding leaves the strip and the shown category untouched; opening is what refreshes them,
    // starting from category 0 whatever was shown before.
    if (status) MakeupManagerScript::MakeupCategoryItemDataSet(0);
}

void MakeupPanelScript::MakeUpItemButtonStatusChange(bool status) {
    m_itemButtonsClickable = status;
    // Hidden buttons are switched too, because GetMakeupItemButton hands them out again without
    // setting their click state.
    for (CategoryItemButtonScript* pooled : CategoryItemButtonStore)
        if (pooled->CategoryItemButton) pooled->CategoryItemButton->SetEnabled(status);
}

void MakeupPanelScript::MakeUpCategoryButtonStatusChange(bool status) {
    m_categoryButtonsClickable = status;
    for (CategoryButtonScript* button : CategoryButtonStore)
        if (button->CategoryButton) button->CategoryButton->SetEnabled(status);
}

} // namespace game
