#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One button of a category bar (clothing or makeup): the category's icon, a tick mark
// once something is chosen in it, and a highlight while its category is the one shown.
// The category shown is marked by making its button not interactable (so it cannot be
// chosen twice); the button keeps its full colour then and shows `SelectedObject`.
class CategoryButtonScript : public engine::Component {
public:
    // --- layout fields ---
    engine::Button* CategoryButton = nullptr;
    engine::Image* CategoryImage = nullptr;
    engine::Node* TickObject = nullptr;
    // Shown while the button is not interactable (its category is shown). May be null.
    engine::Node* SelectedObject = nullptr;

    // --- state ---
    int32_t CategoryIndex = 0;
    std::function<void(int32_t)> CategorySelectCallBack;

    // Stores the index and callback, shows the icon and shows the tick exactly when
    // `starttickcheck`.
    void SetData(int32_t categoryindex, std::string categoryicon,
                 std::function<void(int32_t)> categoryselectcallback, bool starttickcheck);
    void TickStatus(bool status);
    // The button's click: calls CategorySelectCallBack with CategoryIndex.
    void ButtonClick();
    // Interactable or not; a button that is not interactable is the selected one.
    void CategoryButtonStatus(bool status);

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
