/*
 * Fills one category bar button and turns its click into a call of the stored callback with the
 * stored index, so whoever calls SetData decides what a selection does.
 */
#include "game/wardrobe/CategoryButtonScript.h"

namespace game {

void CategoryButtonScript::Awake() {
    if (!CategoryButton) return;
    // The selected category keeps its colours: its highlight says it is chosen.
    CategoryButton->disabledColor = engine::Color::White();
    m_click = CategoryButton->AddListener([this] { ButtonClick(); });
}

void CategoryButtonScript::SetData(int32_t categoryindex, std::string categoryicon,
                                   std::function<void(int32_t)> categoryselectcallback, bool starttickcheck) {
    CategoryIndex = categoryindex;
    CategorySelectCallBack = std::move(categoryselectcallback);
    if (CategoryImage) CategoryImage->sprite = std::move(categoryicon);
    TickStatus(starttickcheck);
}

void CategoryButtonScript::TickStatus(bool status) {
    if (TickObject) TickObject->SetActive(status);
}

void CategoryButtonScript::ButtonClick() {
    // The callback is copied before the call, so it may run SetData on this button and replace the
    // member while the copy is still executing. An empty callback fails the test and the click
    // does nothing.
    if (std::function<void(int32_t)> callback = CategorySelectCallBack) callback(CategoryIndex);
}

void CategoryButtonScript::CategoryButtonStatus(bool status) {
    if (CategoryButton) CategoryButton->interactable = status;
    if (SelectedObject) SelectedObject->SetActive(!status);
}

} // namespace game
