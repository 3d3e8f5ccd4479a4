#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "services/ads/AdMediation.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
} // namespace engine

// The local ad network's pictures: what a test advertisement looks like. Built with the
// engine's own interface widgets on the 1080 x 1920 layout: backdrops cover the screen,
// cards stay centred, banners keep to their edge.
namespace services::ads::views {

struct FullScreenView {
    engine::Node* root = nullptr;        // the canvas
    engine::Text* countdown = nullptr;   // "Reward in 5" / "Close in 3"
    engine::Image* progress = nullptr;   // the count-down bar (rewarded formats only)
    engine::Node* picture = nullptr;     // the animated picture
    engine::Button* pictureButton = nullptr;
    engine::Button* closeButton = nullptr;
};
// A full-screen test ad for `format` on a canvas of `sortingOrder`; the close button
// starts hidden.
FullScreenView BuildFullScreenAd(engine::Node& parent, const std::string& name, AdFormat format,
                                 int sortingOrder, const std::string& pictureSprite);

struct BoxView {
    engine::Node* root = nullptr;        // the canvas
    engine::Image* background = nullptr; // the strip behind the creative
    engine::Button* creative = nullptr;  // on the background: a tap is a click on the ad
};
// A banner strip or a medium-rectangle box at one of the nine positions.
BoxView BuildBoxAd(engine::Node& parent, const std::string& name, AdFormat format, AdPosition position,
                   engine::Color background, int sortingOrder);
// Where a banner or a medium rectangle of `format` at `position` lies on the reference
// screen with no inset, in layout space. On other screens it keeps to its edge or corner.
engine::Rect BoxRect(AdFormat format, AdPosition position);
// The strip a box at `position` keeps for itself while shown (layout units): a banner on
// the top or bottom edge adds its height to that edge's safe-area inset, so that the
// game's bars and buttons pinned to the edge move clear of it. 0 for the others.
float ReservedHeight(AdFormat format, AdPosition position);

// The mediation debugger: a list of the units and their states, and a close button.
engine::Button* BuildDebugger(engine::Node& parent, const std::string& name, const std::vector<std::string>& lines,
                              int sortingOrder);

} // namespace services::ads::views
