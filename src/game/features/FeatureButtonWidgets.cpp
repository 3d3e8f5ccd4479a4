/*
 * Stacks a menu button and its caption in one group node and returns pointers to the parts a
 * feature script drives later. The group is as tall as both, 150 + 70 = 220, so the button sits 35
 * above its centre and the label 75 below, and the two meet without overlapping.
 */
#include "game/features/FeatureButtonWidgets.h"

#include "game/ui/Widgets.h"

namespace game::features {

namespace {
constexpr engine::Vec2 ButtonSize{150, 150};
// Wide enough for a countdown ("00 : 00 : 00"), still inside the screen's edge column.
constexpr engine::Vec2 LabelSize{180, 70};
constexpr float LabelFontSize = 28;
constexpr art::Sprite Hint{"ui/hint_dot", {64, 64}};
} // namespace

FeatureButton AddFeatureButton(engine::Node& column, const std::string& name, const art::Sprite& icon,
                               engine::Vec2 position, std::string label) {
    FeatureButton b;
    engine::Node* group = widgets::AddRect(column, name + "Group", position, {LabelSize.x, ButtonSize.y + LabelSize.y});
    engine::Button* button =
        widgets::AddIconButton(*group, name, icon, {0, LabelSize.y / 2}, ButtonSize);
    b.node = button->GetNode();
    widgets::LabelStyle style;
    style.fontSize = LabelFontSize;
    style.color = art::colors::White;
    style.shadow = true;
    b.label = widgets::AddLabel(*group, "Label", std::move(label), {0, -ButtonSize.y / 2}, LabelSize, style);
    engine::Image* hint = widgets::AddImage(*b.node, "Hint", Hint, {52, 52}, {56, 56});
    // The marker lies over the button's corner and must not take the clicks meant for the button.
    hint->raycastTarget = false;
    b.hint = hint->GetNode();
    b.hint->SetActive(false);
    return b;
}

} // namespace game::features
