#pragma once
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <vector>

namespace game {

class CategoryButtonScript;
class CategoryItemButtonScript;
class MakeUpBackButtonScript;

// The makeup area's interface: its category bar and item strip, built from the wardrobe's
// button classes. It answers the makeup controller's slots (buttons, ticks, showing the
// area) and the tutorial's two switches for the buttons' click handling.
//
// Arrangement: this component must not sit inside MakeupPanel (hiding the area would
// disable it and drop its answers); put it on the area's root, with MakeupPanel and the
// back button below.
class MakeupPanelScript : public engine::Component {
public:
    // --- scene values ---
    // The node holding the makeup area's bars.
    engine::Node* MakeupPanel = nullptr;
    // The back button, shown and hidden with MakeupPanel.
    MakeUpBackButtonScript* BackButton = nullptr;
    // Template of a category button (a root carrying a CategoryButtonScript) and the
    // container new ones go in.
    engine::TemplateBuilder CategoryButton;
    engine::Node* CategoryButtonParent = nullptr;
    // Template of an item button (a root carrying a CategoryItemButtonScript) and the
    // container new ones go in.
    engine::TemplateBuilder CategoryItemButton;
    engine::Node* CategoryItemButtonParent = nullptr;

    // --- state ---
    // Category buttons made so far, in category order (made once, never reused).
    std::vector<CategoryButtonScript*> CategoryButtonStore;
    // The item button pool: grows to the largest item count shown, never shrinks; hidden
    // buttons are reused in pool order.
    std::vector<CategoryItemButtonScript*> CategoryItemButtonStore;

    // --- slot answers ---
    // A new category button from the template, tick hidden, appended and shown. Null when
    // the template or its CategoryButtonScript is missing.
    CategoryButtonScript* GetCategoryButton();
    // CategoryButtonStore[index]; null outside the store.
    CategoryButtonScript* GetSpecificCategoryButton(int32_t index);
    void MakeupButtonTickStatus(int32_t categoryindex);
    // The first hidden pooled item button, else a new one; shown.
    CategoryItemButtonScript* GetMakeupItemButton();
    void AllCategoryItemButtonDisable();
    // Shows or hides MakeupPanel and the back button; showing asks the controller for
    // category 0.
    void MakeUpPanel(bool status);
    // The tutorial's switches: the buttons keep their look, only their clicks stop.
    void MakeUpItemButtonStatusChange(bool status);
    void MakeUpCategoryButtonStatusChange(bool status);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The gameplay scene starts in the dress-up area.
    void Start() override { MakeUpPanel(false); }

private:
    // False while the tutorial holds the buttons; buttons made later follow it.
    bool m_itemButtonsClickable = true;
    bool m_categoryButtonsClickable = true;
    std::vector<engine::Connection> m_answers;
};

} // namespace game
