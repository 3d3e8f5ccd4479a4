#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Signal.h"

#include <functional>
#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class CategoryButtonScript;
class CategoryItemButtonScript;

// The dress-up area's interface: the category bar, the item strip for the category shown,
// the preview button, their button pools and their slides. It answers the wardrobe
// controller's slots (and the tutorial's two lock slots) while enabled, so the controller
// never holds a reference to it.
//
// Pools: category buttons are made once, when the controller starts, and never reused;
// item buttons grow to the largest item count shown so far and hidden ones are reused in
// pool order, never freed. Slides move local positions in 0.35 s, out with an in-back
// ease and back with an out-back ease. A new slide of the bar or the strip replaces the
// one still running; a strip refill still pending from an interrupted slide-out happens
// at once, so the strip never shows the wrong category's items.
class CategoryPanelScript : public engine::Component {
public:
    // --- scene fields ---
    // The node holding the dress-up bars; shown and hidden with BackButton.
    engine::Node* CategoryPanel = nullptr;
    engine::Node* BackButton = nullptr;
    engine::Node* PreviewButton = nullptr;
    // Hidden with the preview button while the look is judged: makeup mid-tally would
    // move the character off the stage.
    engine::Node* MakeupButtonPlace = nullptr;
    // Builds one category button (a node with a CategoryButtonScript).
    engine::TemplateBuilder CategoryButton;
    engine::Node* CategoryButtonParent = nullptr;
    std::vector<CategoryButtonScript*> CategoryButtonStore;
    // Slides the category bar vertically between these local y positions.
    engine::Node* CategoryObject = nullptr;
    float CategoryDefaultPosition = 0;
    float CategoryMovePosition = 0;
    // Builds one item button (a node with a CategoryItemButtonScript).
    engine::TemplateBuilder CategoryItemButton;
    engine::Node* CategoryItemButtonParent = nullptr;
    std::vector<CategoryItemButtonScript*> CategoryItemButtonStore;
    engine::Node* CategoryItemObject = nullptr;
    engine::Vec3 CategoryItemDefaultPosition{};
    engine::Vec3 CategoryItemMovePosition{};
    // The strip's scroll view (may be null): every refill shows the new items from the
    // first one, wherever the player had scrolled the old ones.
    engine::ScrollView* CategoryItemScroll = nullptr;

    // Seconds of every slide.
    static constexpr float SlideTime = 0.35f;

    // --- slot answers ---
    // A new category button under CategoryButtonParent, tick hidden, stored and shown.
    CategoryButtonScript* GetCategoryButton();
    // Null for an index never made.
    CategoryButtonScript* GetSpecificCategoryButton(int32_t index);
    void CategoryMove();
    void CategoryDefault();
    void CategoryButtonTickStatus(int32_t categoryindex, bool status);
    // The first hidden pooled button, else a new one; shown.
    CategoryItemButtonScript* GetCategoryItemButton();
    void AllCategoryItemButtonDisable();
    // Slides the strip out; when it is out, calls `callback` (if given) with the action
    // that slides it back.
    void CategoryItemMove(std::function<void(std::function<void()>)> callback);
    void CategoryItemDefault();
    engine::Node* GetPreviewButtonFunction() { return PreviewButton; }
    void CategoryPanelOpen(bool status);
    void PreviewBack();
    // Click handling of every category button / every pooled item button (the tutorial
    // locks them while it points elsewhere).
    void CategoryButtonStatus(bool status);
    void CategoryItemButtonStatus(bool status);

    // The preview button: hands the look to the judging flow and slides the bars away.
    void PreviewFunction();
    // Back from preview: bars back, preview button shown, character to its place.
    void PreviewBackFunction();

protected:
    // Binds the preview button's click to PreviewFunction.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SlideCategoryBar(float y, bool out);
    void SlideItemStrip(engine::Vec3 to, bool out, std::function<void(std::function<void()>)> callback);
    // Runs a refill left pending by a slide-out that was cut short.
    void FlushPendingFill();
    // Runs a refill, `slideBack` being the action it is handed.
    void RunFill(std::function<void(std::function<void()>)> fill, std::function<void()> slideBack);

    std::function<void(std::function<void()>)> m_pendingFill;
    // False while the tutorial holds the item buttons; new pooled buttons follow it.
    bool m_itemButtonsClickable = true;
    std::vector<engine::Connection> m_answers;
    engine::Connection m_previewClick;
};

} // namespace game
