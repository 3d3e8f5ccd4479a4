#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiArt.h"

#include <string>

// Small builders for the interface nodes the scene and popup builders make. Positions are
// the node's local position (its rectangle's centre, pivot 0.5), sizes in layout units.
namespace game::widgets {

struct LabelStyle {
    float fontSize = 44;
    engine::Color color = art::colors::Ink;
    bool bold = true;
    engine::TextAlign alignment = engine::TextAlign::MiddleCenter;
    // Draws a soft copy 5 units below (node "<name>Shadow", kept in step with the label's
    // text), for labels on bright art.
    bool shadow = false;
};

// --- anchors: how a node follows the screen's edges on screens of other shapes ---
// Builders lay everything out at the 1080 x 1920 reference screen; these only say which
// edge a node keeps to when the screen is taller (9:19.5, 9:20) or wider (3:4). The node's
// position and size stay the reference ones, so tweens between reference positions (a bar
// sliding off the bottom) still end the same distance past the edge. Call them on nodes
// whose parent spans the screen: a canvas, or a full-screen panel that is itself
// StretchFull. A node left alone stays centred, as on the reference screen. The rules
// are in engine/core/RectLayout.h; the safe area insets top- and bottom-pinned nodes.
//
// Pinned to the top (bottom) edge; the horizontal anchor is left as it is.
void AnchorTop(engine::Node& node);
void AnchorBottom(engine::Node& node);
// Pinned to a corner (a back button in the top-left corner, for example).
void AnchorTopLeft(engine::Node& node);
void AnchorTopRight(engine::Node& node);
// The width follows the parent's (a bar spans a wider screen edge to edge).
void StretchAcross(engine::Node& node);
// Covers the parent as it grows: full-screen backgrounds, dims, fades, the containers of
// an area or a popup. Pictures on such a node should also set Image::envelopeAspect, so
// they keep their proportions.
void StretchFull(engine::Node& node);
// A bar along the top (bottom) edge, stretched across with its backing art (its child
// "Bar" or "Backing", when it has one).
void AnchorTopBar(engine::Node& node);
void AnchorBottomBar(engine::Node& node);

// A picture covering its full-screen parent on every screen, its proportions kept (the
// overflow cut off at the sides or the top and bottom).
engine::Image* AddBackground(engine::Node& parent, const std::string& name, const art::Sprite& sprite);
// A plain colour over the whole of its full-screen parent on every screen (dims, fades,
// input blockers).
engine::Image* AddScreenColor(engine::Node& parent, const std::string& name, engine::Color color);

// An empty node with a rectangle.
engine::Node* AddRect(engine::Node& parent, const std::string& name, engine::Vec2 position,
                      engine::Vec2 size);
// A top-level interface canvas over the whole screen.
engine::Node* AddCanvas(engine::Node& parent, const std::string& name, int sortingOrder);
// A plain colour rectangle (colour alpha included).
engine::Image* AddColor(engine::Node& parent, const std::string& name, engine::Color color,
                        engine::Vec2 position, engine::Vec2 size);
engine::Image* AddImage(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                        engine::Vec2 position, engine::Vec2 size);
// Drawn at its natural size.
engine::Image* AddImage(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                        engine::Vec2 position);
// Border scaled by `borderScale` (smaller buttons keep rounder proportions).
engine::Image* AddSliced(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                         engine::Vec2 position, engine::Vec2 size, float borderScale = 1);
// Labels ignore the pointer.
engine::Text* AddLabel(engine::Node& parent, const std::string& name, std::string text, engine::Vec2 position,
                       engine::Vec2 size, const LabelStyle& style = {});
// A 9-slice button with a centred white label (child "Label").
engine::Button* AddTextButton(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                              engine::Vec2 position, engine::Vec2 size, std::string label,
                              float fontSize = 52);
// A round icon button drawn at `size`.
engine::Button* AddIconButton(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                              engine::Vec2 position, engine::Vec2 size);

// Where a popup's panel and its ribbon go (layout units). The panel node is centred on
// `position` in the popup's root; the rest is placed inside it.
struct PopupPanelLayout {
    engine::Vec2 position;
    // Room for the 9-slice panel and for whatever sticks out of it (the ribbon's tails).
    engine::Vec2 size;
    engine::Vec2 panelPosition;
    engine::Vec2 panelSize;
    // A zero size: no ribbon and no title.
    engine::Vec2 ribbonPosition;
    engine::Vec2 ribbonSize;
    // The title sits on the ribbon's band, slightly above the art's centre.
    engine::Vec2 titlePosition;
    engine::Vec2 titleSize;
    float titleFontSize = 60;
};

// The pieces of a popup's panel. `title` is null without a ribbon.
struct PopupPanel {
    engine::Node* node = nullptr;
    engine::Text* title = nullptr;
};

// A popup's centred panel: the node `name` holding the 9-slice "Panel" and, when the
// layout has one, the "Ribbon" across its top with a white, shadowed "Title" on it. The
// caller adds the contents above them.
PopupPanel AddPopupPanel(engine::Node& root, const std::string& name, const PopupPanelLayout& layout,
                         std::string title = "");

// A rounded progress bar of `width`: the track and, inside it, the fill (child "Fill", a
// horizontal fill from the left, starting empty). Returns the fill.
engine::Image* AddProgressBar(engine::Node& parent, const std::string& name, engine::Vec2 position,
                              float width);

} // namespace game::widgets
