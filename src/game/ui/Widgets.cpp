/*
 * Builds interface nodes in layers: AddRect creates a child with its position and size, the image
 * and label builders put a component on it, and the button, popup and progress bar builders
 * combine those. Children are created back to front, so the order of the calls decides what covers
 * what. The anchor functions write only anchors, so they can follow a builder without disturbing
 * the reference position and size it set.
 */
#include "game/ui/Widgets.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ui/TextShadowScript.h"

namespace game::widgets {

namespace {
constexpr float ShadowDrop = 5;
// Button labels sit a little above centre: the art's lower lip is its 3D edge.
constexpr float ButtonLabelLift = 6;

// A bar's backing art spans the bar.
void StretchBacking(engine::Node& bar) {
    // Both names are looked up and a missing one is skipped. The lookup happens once, during this
    // call, so a backing child added afterwards is not stretched.
    for (const char* name : {"Bar", "Backing"})
        if (engine::Node* backing = bar.Find(name)) StretchAcross(*backing);
}
} // namespace

// Equal minimum and maximum anchors pin the node to one height instead of stretching it. The x
// anchors are untouched, which lets this combine with StretchAcross in either order.
void AnchorTop(engine::Node& node) { node.anchorMin.y = node.anchorMax.y = 1; }
void AnchorBottom(engine::Node& node) { node.anchorMin.y = node.anchorMax.y = 0; }

void AnchorTopLeft(engine::Node& node) {
    node.anchorMin = node.anchorMax = {0, 1};
}

void AnchorTopRight(engine::Node& node) {
    node.anchorMin = node.anchorMax = {1, 1};
}

void StretchAcross(engine::Node& node) {
    node.anchorMin.x = 0;
    node.anchorMax.x = 1;
}

void StretchFull(engine::Node& node) {
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 1};
}

// Call this after the bar's backing child has been added, since StretchBacking works on the
// children present now.
void AnchorTopBar(engine::Node& node) {
    AnchorTop(node);
    StretchAcross(node);
    StretchBacking(node);
}

void AnchorBottomBar(engine::Node& node) {
    AnchorBottom(node);
    StretchAcross(node);
    StretchBacking(node);
}

engine::Node* AddRect(engine::Node& parent, const std::string& name, engine::Vec2 position,
                      engine::Vec2 size) {
    engine::Node* node = parent.CreateChild(name);
    node->SetLocalPosition(position);
    node->size = size;
    return node;
}

engine::Node* AddCanvas(engine::Node& parent, const std::string& name, int sortingOrder) {
    engine::Node* node =
        AddRect(parent, name, {0, 0}, {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    node->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return node;
}

engine::Image* AddColor(engine::Node& parent, const std::string& name, engine::Color color,
                        engine::Vec2 position, engine::Vec2 size) {
    auto* image = AddRect(parent, name, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// The sprite's natural size goes to spriteSize while the node keeps the drawn size, so a picture
// can be drawn larger or smaller than its art.
engine::Image* AddImage(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                        engine::Vec2 position, engine::Vec2 size) {
    auto* image = AddRect(parent, name, position, size)->AddComponent<engine::Image>();
    image->sprite = sprite.name;
    image->spriteSize = sprite.size;
    return image;
}

engine::Image* AddBackground(engine::Node& parent, const std::string& name, const art::Sprite& sprite) {
    engine::Image* image =
        AddImage(parent, name, sprite, {0, 0}, {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    // The layout size given above is only the reference; these anchors make the node grow with its
    // parent, and envelopeAspect then keeps the picture from being distorted.
    StretchFull(*image->GetNode());
    image->envelopeAspect = true;
    return image;
}

engine::Image* AddScreenColor(engine::Node& parent, const std::string& name, engine::Color color) {
    engine::Image* image =
        AddColor(parent, name, color, {0, 0}, {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    StretchFull(*image->GetNode());
    return image;
}

engine::Image* AddImage(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                        engine::Vec2 position) {
    return AddImage(parent, name, sprite, position, sprite.size);
}

engine::Image* AddSliced(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                         engine::Vec2 position, engine::Vec2 size, float borderScale) {
    auto* image = AddRect(parent, name, position, size)->AddComponent<engine::Image>();
    image->sprite = sprite.name;
    image->spriteSize = sprite.size;
    image->type = engine::ImageType::Sliced;
    // The order is left, bottom, right, top. With a scale of 0.5 the button border {52, 58, 52,
    // 52} becomes {26, 29, 26, 26}; spriteSize stays at the natural size.
    image->border = {sprite.border.left * borderScale, sprite.border.bottom * borderScale,
                     sprite.border.right * borderScale, sprite.border.top * borderScale};
    return image;
}

engine::Text* AddLabel(engine::Node& parent, const std::string& name, std::string text, engine::Vec2 position,
                       engine::Vec2 size, const LabelStyle& style) {
    // Shared by the shadow and the label so that both start with the same text and type settings.
    // The text is copied, not moved, because it may be needed twice; only the colour differs.
    auto configure = [&](engine::Text& label, engine::Color color) {
        label.text = text;
        label.fontSize = style.fontSize;
        label.color = color;
        label.bold = style.bold;
        label.alignment = style.alignment;
        label.raycastTarget = false;
    };
    engine::Text* shadow = nullptr;
    // The shadow node must be created before the label's, or it would be drawn over it. A label at
    // y 6 gets its shadow at y 1.
    if (style.shadow) {
        shadow = AddRect(parent, name + "Shadow", position - engine::Vec2{0, ShadowDrop}, size)
                     ->AddComponent<engine::Text>();
        configure(*shadow, art::colors::Shadow);
    }
    auto* label = AddRect(parent, name, position, size)->AddComponent<engine::Text>();
    configure(*label, style.color);
    // This waits until the label exists to serve as the source. The script sits on the shadow's
    // node because it writes to the Text beside it.
    if (shadow) shadow->GetNode()->AddComponent<TextShadowScript>()->source = label;
    return label;
}

engine::Button* AddTextButton(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                              engine::Vec2 position, engine::Vec2 size, std::string label, float fontSize) {
    // The border scale comes from the height alone: art 140 high drawn at 70 gives 0.5, whatever
    // the button's width.
    engine::Image* image = AddSliced(parent, name, sprite, position, size, size.y / sprite.size.y);
    engine::Node& node = *image->GetNode();
    LabelStyle style;
    style.fontSize = fontSize;
    style.color = art::colors::White;
    style.shadow = true;
    // The label is 40 narrower and 30 lower than the button. With the lift of 6 that leaves 20
    // units at each side, 9 above and 21 below.
    AddLabel(node, "Label", std::move(label), {0, ButtonLabelLift}, {size.x - 40, size.y - 30}, style);
    // The Button shares the node of the background image; the label over it ignores the pointer,
    // so it does not block presses.
    return node.AddComponent<engine::Button>();
}

engine::Button* AddIconButton(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                              engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image = AddImage(parent, name, sprite, position, size);
    return image->GetNode()->AddComponent<engine::Button>();
}

PopupPanel AddPopupPanel(engine::Node& root, const std::string& name, const PopupPanelLayout& layout,
                         std::string title) {
    PopupPanel panel;
    panel.node = AddRect(root, name, layout.position, layout.size);
    AddSliced(*panel.node, "Panel", art::Panel, layout.panelPosition, layout.panelSize);
    // One dimension at or below zero is enough to leave out the ribbon. The title text is then
    // dropped and panel.title stays null, so callers must check it before use.
    if (layout.ribbonSize.x <= 0 || layout.ribbonSize.y <= 0) return panel;
    AddSliced(*panel.node, "Ribbon", art::PanelHeader, layout.ribbonPosition, layout.ribbonSize);
    LabelStyle titleStyle;
    titleStyle.fontSize = layout.titleFontSize;
    titleStyle.color = art::colors::White;
    titleStyle.shadow = true;
    panel.title =
        AddLabel(*panel.node, "Title", std::move(title), layout.titlePosition, layout.titleSize, titleStyle);
    return panel;
}

engine::Image* AddProgressBar(engine::Node& parent, const std::string& name, engine::Vec2 position,
                              float width) {
    const art::SlicedSprite& track = art::ProgressBackground;
    const art::SlicedSprite& fill = art::ProgressFill;
    engine::Image* background = AddSliced(parent, name, track, position, {width, track.size.y});
    // The height difference, halved, becomes the margin on every side: (56 - 44) / 2 = 6, so a bar
    // 600 wide holds a fill 588 wide.
    const float inset = (track.size.y - fill.size.y) / 2;
    engine::Image* bar =
        AddSliced(*background->GetNode(), "Fill", fill, {0, 0}, {width - 2 * inset, fill.size.y});
    // The fill node keeps its full width; progress is shown by changing fillAmount, not by
    // resizing it.
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->fillOrigin = engine::Image::OriginLeft;
    bar->fillAmount = 0;
    return bar;
}

} // namespace game::widgets
