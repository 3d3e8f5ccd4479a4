#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "game/ui/UiArt.h"

#include <string>
#include <utility>

namespace engine {
class ScrollView;
}

// What the dress-up and the makeup areas have in common: a category bar of round tabs over
// a strip of item tiles, both scrolling sideways, fed by a controller that keeps a score
// record. Each area keeps its own layout numbers and look beside its builder and hands
// them in here.
namespace game {

// The texts an area's controller takes with the scene. The score record's title and
// description have no default here: each area sets its own.
struct ItemAreaTexts {
    ItemAreaTexts(std::string recordTitle, std::string recordDescription)
        : title(std::move(recordTitle)), description(std::move(recordDescription)) {}

    // The icon of an item without a CategorySprite: "nothing worn here".
    std::string nullIcon = "ui/close_button";
    // The score record's texts, shown by the judging flow when too little is worn.
    std::string title;
    std::string description;

    // Copies the texts into a controller with CategoryNullIcon and TempCategoryDataStore.
    template <class Manager> void ApplyTo(Manager& manager) const {
        manager.CategoryNullIcon = nullIcon;
        manager.TempCategoryDataStore.Title = title;
        manager.TempCategoryDataStore.Description = description;
    }
};

// The pieces of a built area that other parts of the scene wire to (the tutorial takes the
// two scroll views).
template <class Manager, class Panel> struct ItemAreaParts {
    engine::Node* area = nullptr;
    Manager* manager = nullptr;
    Panel* panel = nullptr;
    engine::ScrollView* categoryScroll = nullptr;
    engine::ScrollView* itemScroll = nullptr;
};

namespace item_strip {

// Where a bar or a strip sits and how its scrolling row is laid out (layout units).
struct RowLayout {
    // Height of the bar's centre in its parent.
    float y = 0;
    engine::Vec2 size;
    // The scrolling view inside the bar; the buttons outside it are clipped.
    engine::Vec2 viewSize;
    // Between two buttons; half of it pads each end of the row.
    float spacing = 0;
};

// A built bar or strip: its node, the row its buttons go in and the row's scroll view.
struct ScrollingRow {
    engine::Node* node = nullptr;
    engine::Node* row = nullptr;
    engine::ScrollView* scroll = nullptr;
};

// The category bar "CategoryBar" in `parent`: the tab-bar backing and the centred,
// scrolling row "View/Buttons".
ScrollingRow AddCategoryBar(engine::Node& parent, const RowLayout& layout);

// The item strip "ItemStrip" in `parent`: a flat backing reaching a little below the
// screen and the scrolling row "View/Items". A left-aligned row keeps its first tile in
// place as it grows (a strip refilled with every category); a centred one puts a short
// row in the middle.
ScrollingRow AddItemStrip(engine::Node& parent, const RowLayout& layout, bool leftAligned);

// The look of a category tab: a round button with the category's icon, a glow and a white
// ring behind it while its category is shown and a tick once something is chosen in it.
struct CategoryTabStyle {
    engine::Vec2 size;
    // Shown until the controller sets the category's own icon.
    art::Sprite placeholderIcon;
    // The glow's and the ring's sides as multiples of `size`.
    float glowScale = 1;
    float ringScale = 1;
    engine::Color glowColor = engine::Color::White();
};

// The look of an item tile: the item's icon and, while it is locked, the price tag (a
// pill with the currency icon and the price) with a lock on the tile's corner.
struct ItemTileStyle {
    engine::Vec2 size;
    // Shown until the controller sets the item's own icon.
    art::Sprite placeholderIcon;
    // Height of the icon's centre above the tile's.
    float iconY = 0;
};

// Templates for a panel's pools: "CategoryButton<n>" with its CategoryButtonScript and
// "ItemButton<n>" with its CategoryItemButtonScript, wired. Every copy is named after its
// place in the bar or strip (n = 0, 1, ...), so each button has its own path.
engine::TemplateBuilder CategoryTabTemplate(const CategoryTabStyle& style);
engine::TemplateBuilder ItemTileTemplate(const ItemTileStyle& style);

} // namespace item_strip
} // namespace game
